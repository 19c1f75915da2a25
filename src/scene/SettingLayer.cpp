/*
 * Shows three switches, for music, effects and vibration, whose state lives in DataManager. The
 * widget's name is the key that links a switch to its setting in getFlg() and setFlg().
 * setupButton() draws the stored state at once, while toggle() saves the opposite first and then
 * slides the knob to match.
 */
#include "scene/SettingLayer.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/Languages.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "host/NativeLauncher.h"
#include "scene/Dialog.h"

using namespace engine;
namespace Names = Constants::SettingLayer;

namespace {

constexpr const char* VIB = "vib";
constexpr int FULL_VOLUME = 100;
constexpr float SLIDE_SECONDS = 0.2f;

constexpr Vec2 knobPosition(bool on) {
    return {on ? 143.0f : 55.0f, 61.5f};
}

// Only full volume counts as on, yet anything above zero flips to zero: a stored 40 reads as off
// and becomes 0.
constexpr int flipped(int volume) {
    return volume == 0 ? FULL_VOLUME : 0;
}

} // namespace

Ref<SettingLayer> SettingLayer::create() {
    return make<SettingLayer>();
}

void SettingLayer::init() {
    Node& root = addLayout(Names::NAME);
    root.setY(Dialog::lift());

    auto& close = root.child<Widget>(Names::CLOSE);
    Dialog::setLabel(close, Sentences::Close);
    setWidgetEvent(close, [this] {
        playEffect(Sounds::NO_BTN);
        // Stays last, since the layer may be gone afterwards.
        removeFromParent();
    });

    Node& panel = root.child("panel");
    setupButton(panel.child<Widget>(Names::BGM), Sentences::Music);
    setupButton(panel.child<Widget>(Names::SE), Sentences::Effects);
    setupButton(panel.child<Widget>(VIB), Sentences::Vibration);
}

void SettingLayer::setupButton(Widget& widget, Sentences label) {
    const bool on = getFlg(widget.name());
    widget.child("on").setVisible(on);
    widget.child("button").setPosition(knobPosition(on));
    widget.child("image").setVisible(LanguageRow::device().letteringArt);
    widget.child("label").setVisible(!LanguageRow::device().letteringArt);
    Dialog::setLabel(widget, label);
    setWidgetEvent(widget, [&widget] { toggle(widget); });
}

void SettingLayer::toggle(Widget& widget) {
    setFlg(widget.name());
    NativeLauncher::vibration();
    // Read back after saving, so that the sound and the knob follow what was stored.
    const bool on = getFlg(widget.name());
    playEffect(on ? Sounds::SE_ON : Sounds::SE_OFF, 0.5f);
    Dialog::rest(widget, SLIDE_SECONDS);
    widget.child("on").setVisible(on);
    widget.child("button").run(act::easeInOut(act::moveTo(SLIDE_SECONDS, knobPosition(on))));
}

// Expects one of the three names. Any other would read the effects volume here but change the
// music in setFlg().
bool SettingLayer::getFlg(std::string_view name) {
    const DataManager* data = DataManager::getInstance();
    if (name == VIB) {
        return data->isVib();
    }
    return (name == Names::BGM ? data->getBgmVolume() : data->getSeVolume()) == FULL_VOLUME;
}

void SettingLayer::setFlg(std::string_view name) {
    DataManager* data = DataManager::getInstance();
    if (name == VIB) {
        data->saveVibFlg(!data->isVib());
    } else if (name == Names::SE) {
        data->saveSeVolume(flipped(data->getSeVolume()));
        engine::log("%d", data->getSeVolume());
    } else {
        data->saveBgmVolume(flipped(data->getBgmVolume()));
        // The new volume is already saved, so this tells whether the music has just been switched
        // on.
        if (getFlg(name)) {
            SoundManager::getInstance()->play(Sounds::BGM_GAME1, SoundManager::BGM_GAME1_VOLUME);
        } else {
            SoundManager::getInstance()->pauseMusic();
        }
    }
}
