/*
 * Builds the play scene's menu over a veil and binds its buttons by name. The two that abandon the
 * game go through confirm(), which puts a question first, and both end in backToTitle().
 * GameManager's menu flag is set for exactly as long as the layer object exists.
 */
#include "scene/MenuLayer.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "host/NativeLauncher.h"
#include "host/Settings.h"
#include "scene/Dialog.h"
#include "scene/FrameLayer.h"
#include "scene/GameScene.h"
#include "scene/SettingLayer.h"

using namespace engine;
namespace Names = Constants::MenuLayer;

namespace {

// Only shows the question and returns. The action is handed to the frame, so a caller must not
// count on its having run.
void confirm(Sentences question, Callback yes) {
    playEffect(Sounds::YES_BTN);
    const auto frame =
        FrameLayer::createWithText(FrameLayer::FrameType::YesNo, sentence(question), FrameLayer::fileName::WARNING);
    frame->setTouchEvent(std::move(yes));
    frame->show();
}

void backToTitle() {
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneType::Title);
}

void restart() {
    // Needs the play scene to be current, so this comes before the change to the title, which is
    // the last step.
    GameScene::current()->resetCounters();
    ProgressManager::getInstance()->resetAllData();
    backToTitle();
}

Callback opening(std::string link) {
    // The handler owns its copy of the link and does not depend on the settings once it is bound.
    return [link = std::move(link)] {
        NativeLauncher::jumpUrl(link);
        playEffect(Sounds::YES_BTN);
    };
}

} // namespace

MenuLayer::MenuLayer() : root_(addLayout(Names::NAME)) {
    // MemoLayer reads this flag to decide whether the header banner comes back when the pad has
    // closed. Setting it here and clearing it in the destructor keeps the pair matched however the
    // menu is removed.
    GameManager::getInstance()->setMenuLayerFlg(true);
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
}

Ref<MenuLayer> MenuLayer::create() {
    return make<MenuLayer>();
}

void MenuLayer::init() {
    setTag(TAG);
    // Only the layout is lifted: the veil has to cover the footer on every screen.
    setSize(root_.size());
    root_.setY(Dialog::lift());
    playEffect(Sounds::YES_BTN);
    run(act::fadeTo(0.5f, Dialog::VEIL_OPACITY));
    setupButtons();
    setupLanguage();
}

void MenuLayer::close() {
    // There is no fade here; the menu flag falls when the last reference to the layer goes.
    removeFromParent();
}

void MenuLayer::setWidgetEvent(std::string_view button, Callback callback) {
    // Goes straight to the widget's onTap() with no look at GameManager::isTouch, which lets the
    // buttons work under the touch lock.
    root_.child<Widget>(button).onTap(std::move(callback));
}

void MenuLayer::setupButtons() {
    setWidgetEvent(Names::CLOSE, [this] {
        playEffect(Sounds::NO_BTN);
        close();
    });
    setWidgetEvent(Names::BACK, [] { confirm(Sentences::BackToTitle, backToTitle); });
    setWidgetEvent(Names::RETRY, [] { confirm(Sentences::RestartWarning, restart); });
    setWidgetEvent(Names::HINT, [] {
        playEffect(Sounds::YES_BTN);
        ProgressManager::getInstance()->provideIncentive();
    });
    setWidgetEvent(Names::SETTING, [] {
        // The settings are attached to SceneManager's current layer, not to the menu itself.
        SceneManager::getInstance()->currentLayer->addChild(SettingLayer::create());
        playEffect(Sounds::YES_BTN);
    });
    setWidgetEvent(Names::MEMO, [] { MemoManager::getInstance()->show(); });

    const host::Settings::Links& links = host::settings().links;
    setWidgetEvent(Names::OTHER_APP, opening(links.otherApp));
    setWidgetEvent(Names::ABOUT_AS, opening(links.otherApp));
    setWidgetEvent(Names::SHARE, opening(links.share));
    setWidgetEvent(Names::REVIEW, opening(links.review));
}

void MenuLayer::setupLanguage() {
    Dialog::setLabel(root_.child(Names::CLOSE), Sentences::Close);
    Dialog::setLabel(root_.child(Names::BACK), Sentences::MenuTitle);
    Dialog::setLabel(root_.child(Names::HINT), Sentences::MenuHint);
    Dialog::setLabel(root_.child(Names::RETRY), Sentences::MenuRestart);
    Dialog::setLabel(root_.child(Names::SETTING), Sentences::MenuSettings);
}
