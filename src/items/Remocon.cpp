/*
 * Drives remotes that are turned over and opened by taps. The air conditioner's remote takes
 * batteries through canMix() and mix(); once loaded, a tap runs press(), whose timeline ends in
 * startAircon(), which spends the remote and closes the window. The other kind gives up its
 * battery instead. The number of batteries is derived from the items used, so it needs no field of
 * its own.
 */
#include "items/Remocon.h"

#include "core/CsvManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/Sounds.h"
#include "scene/GameScene.h"

#include <algorithm>

using namespace engine;

void Remocon::openUp(bool holdsBattery) {
    if (!part("back").isVisible()) {
        // The first tap only turns the remote over and the next one opens it. With two batteries
        // used, the back stays hidden.
        part("back").setVisible(getBatteryCount() != 2);
        return;
    }
    part("open").setVisible(true);
    // The battery is hidden by opacity and not by visibility, so that mix() can fade it in.
    part("battery1").setOpacity(holdsBattery ? 255 : 0);
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}

std::size_t Remocon::getBatteryCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(batteries, used));
}

void AirconRemocon::build() {
    Remocon::build();
    showDisplay();
}

void AirconRemocon::showDisplay() {
    part("empty").setVisible(!isLoaded());
    part("lit").setVisible(isLoaded());
}

void AirconRemocon::tap() {
    if (isLoaded()) {
        press();
    } else if (!isOpen()) {
        openUp(getBatteryCount() > 0);
    } else {
        ItemLayer::tap();
    }
}

bool AirconRemocon::canMix() const {
    return isOpen() && std::ranges::count(batteries, selectedItem()) > 0;
}

void AirconRemocon::mix() {
    constexpr float loadingTime = 1.5f;
    const CsvManager::Batch oneSave;
    // The battery is spent before isLoaded() is asked, so that the one just put in is counted.
    consume(selectedItem());
    if (isLoaded()) {
        play(Block::CutScene, {{part("battery1"), act::fadeIn(1)},
                               {part("battery2"), act::fadeIn(1)},
                               {loadingTime, [this] { shut(); }}});
        if (model_.loaded) {
            complete(*model_.loaded);
        }
    } else {
        // The bars come back before the remote takes input again.
        play(Block::Input, {Step::hold(0, loadingTime)});
        play(Block::Bars, {{part("battery1"), act::fadeIn(1)}});
    }
}

void AirconRemocon::shut() {
    part("battery1").setOpacity(0);
    part("battery2").setOpacity(0);
    part("open").setVisible(false);
    // Hiding the back as well returns the remote to its front, where showDisplay() now shows it
    // lit.
    part("back").setVisible(false);
    showDisplay();
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}

void AirconRemocon::press() {
    // Until the air conditioner's close-up has gone again, or else until the black has lifted.
    part("push").setVisible(true);
    ImageView& cover = GameScene::current()->whiteImage();
    cover.setColor(BLACK);
    // The cover is fully black from second 2 to second 3, so startAircon() at 2.8 changes the
    // scene unseen. The last tint gives the shared cover its white back for its next user.
    Timeline pressing{{0, Sounds::BTN_PUSH},
                      {0.2f, [this] { part("push").setVisible(false); }},
                      {cover, {act::delay(1), act::fadeIn(1), act::delay(1), act::fadeOut(1), act::tintTo(0, WHITE)}},
                      {2.8f, [this] { startAircon(); }}};
    if (airconCutIn()) {
        pressing.add(Step::hold(0, 11));
    }
    play(Block::OwnCutScene, pressing);
}

// The air conditioner of the remote's own chapter, wherever the remote is used.
GameScene::LayerFactory AirconRemocon::airconCutIn() const {
    // The chapter comes from the item's stage and not from where the player is. Without a chapter
    // the factory is empty, which callers test as false.
    const GameScene::Chapter* chapter = GameScene::current()->chapterOf(stageOf(itemType));
    return chapter ? chapter->airconCutIn : GameScene::LayerFactory();
}

// The remote goes in the same save in which the air conditioner starts, so that no stop can fall between them.
void AirconRemocon::startAircon() {
    const CsvManager::Batch oneSave;
    consume(itemType);
    if (const GameScene::LayerFactory closeUp = airconCutIn()) {
        GameScene::current()->addObjectLayer(closeUp());
    } else {
        // This is completed here only when there is no close-up; otherwise the close-up is added
        // in its place.
        complete(model_.started);
    }
    ItemManager::getInstance()->closeItemViewLayer();
}

void Remocon3::tap() {
    // Types other than MorningRemote only open, and further taps on them do nothing.
    if (!isOpen()) {
        openUp(true);
    } else if (itemType == Items::MorningRemote) {
        // The change of picture ends the shared block with its own, a second early.
        play(Block::Input, {{part("battery1"), act::fadeOut(0.5f)},
                            {1, part("back"), act::fadeOut(0.5f)},
                            {1, part("open"), act::fadeOut(0.5f)},
                            {1,
                             [this] {
                                 changeTexture(Items::MorningBattery1, [] {
                                     // The swap waits for the picture change, so the remote is
                                     // spent and the battery given together.
                                     consume(Items::MorningRemote);
                                     give(Items::MorningBattery1);
                                 });
                             }},
                            Step::hold(0, 3)});
    }
}
