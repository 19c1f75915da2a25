/*
 * Shows one hint in a window and works out the text that the player reads. init() counts the
 * viewing, resumes the music, fills in the number and text and connects the close button. textOf()
 * follows a reference to another hint, adds the kettle's prefix if it applies and prepares the
 * result for display. The game's hint flag is set for as long as the layer lives.
 */
#include "items/HintViewLayer.h"

#include "core/Common.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "host/NativeLauncher.h"

using namespace engine;

namespace {

std::string hintText(int id) {
    return Hint::createWithId(std::to_string(id)).getHintText();
}

bool concernsKettle(const Hint& hint) {
    return hint.getHintId() == 3282 || hint.getHintId() == 3283;
}

} // namespace

HintViewLayer::HintViewLayer(const Hint& hint) : hint_(hint) {
    GameManager::getInstance()->setHintViewFlg(true);
}

HintViewLayer::~HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(false);
}

std::string HintViewLayer::textOf(const Hint& hint) {
    std::string text = hint.getHintText();
    // A short cell holds the number of another hint, counted from 1.
    if (text.size() <= 4) {
        // Hint 1 has the id 3000, so a cell with "12" leads to 3011. Only one step is followed:
        // the text found there is not tested again.
        text = hintText(Ombrik::Common::stoi(text) + 2999);
    }
    // The id tested is that of the hint itself, not of the one its cell refers to.
    if (GameManager::getInstance()->isKettleOnHeater && concernsKettle(hint)) {
        text = hintText(Hint::KETTLE_PREFIX_ID) + "%" + text;
    }
    return SentenceManager::displayText(text);
}

void HintViewLayer::init() {
    namespace Name = Constants::HintViewLayer;
    // Centres the layout, which is as high as a 9:16 screen.
    constexpr float lift = 124.5f;
    // Counts each opening, also when the same hint is opened again.
    DataManager::getInstance()->saveHintCount(DataManager::getInstance()->getHintCount() + 1);
    SoundManager::getInstance()->resumeMusci();

    Node& root = addLayout(Name::NAME);
    root.setY(lift);
    Node& panel = root.child(Name::TEXTURE);
    auto& number = root.child<Text>("no");
    number.setText(std::to_string(hint_.getHintId()));
    if (NativeLauncher::isTablet()) {
        // On a tablet this cancels the rise of the root for the number and for the panel's
        // children, while the panel itself stays raised.
        number.setY(number.y() - lift);
        for (const Ref<Node>& part : panel.children()) {
            part->setY(part->y() - lift);
        }
    }

    auto& text = panel.child<Text>(Name::TEXT);
    text.setFont(SentenceManager::getInstance()->getFontName());
    text.setText(textOf(hint_));

    auto& closeButton = panel.child<Widget>(Name::CLOSE);
    localize(closeButton.child<Text>("label"), Sentences::Close);
    setWidgetEvent(closeButton, [this] { close(); });
}

void HintViewLayer::close() {
    removeFromParent();
    playEffect(Sounds::NO_BTN);
}
