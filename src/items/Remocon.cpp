#include "items/Remocon.h"

#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/Sounds.h"

#include <algorithm>

using namespace engine;

void Remocon::openUp(bool holdsBattery) {
    if (!part("back").isVisible()) {
        part("back").setVisible(getBatteryCount() != 2);
        return;
    }
    part("open").setVisible(true);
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
    consume(selectedItem());
    blockInput(loadingTime);
    GameManager::getInstance()->hiddenButtons(isLoaded() ? loadingTime : 1);
    part("battery1").run(act::fadeIn(1));
    if (isLoaded()) {
        part("battery2").run(act::fadeIn(1));
        after(loadingTime, [this] { shut(); });
        if (model_.loaded) {
            complete(*model_.loaded);
        }
    }
}

void AirconRemocon::shut() {
    part("battery1").setOpacity(0);
    part("battery2").setOpacity(0);
    part("open").setVisible(false);
    part("back").setVisible(false);
    showDisplay();
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}

void AirconRemocon::press() {
    // Until the air conditioner's close-up has gone again, or else until the black has lifted.
    const float duration = *model_.aircon ? 11 : 4;
    GameManager::getInstance()->createTouchBlockLayer(duration);
    GameManager::getInstance()->hiddenButtons(duration);

    part("push").setVisible(true);
    playEffect(Sounds::BTN_PUSH);
    after(0.2f, [this] { part("push").setVisible(false); });

    ImageView& cover = GameScene::current()->whiteImage();
    cover.setColor(BLACK);
    cover.run({act::delay(1), act::fadeIn(1), act::delay(1), act::fadeOut(1), act::tintTo(0, WHITE)});
    after(2.8f, [this] { startAircon(); });
}

// The remote goes in the same save in which the air conditioner starts, so that no stop can fall between them.
void AirconRemocon::startAircon() {
    const CsvManager::Batch oneSave;
    consume(itemType);
    if (const GameScene::LayerFactory& closeUp = *model_.aircon) {
        GameScene::current()->addObjectLayer(closeUp());
    } else {
        complete(model_.started);
    }
    ItemManager::getInstance()->closeItemViewLayer();
}

void Remocon3::tap() {
    if (!isOpen()) {
        openUp(true);
    } else if (itemType == Items::MorningRemote) {
        blockInput(3);
        part("battery1").run(act::fadeOut(0.5f));
        after(1, [this] {
            part("back").run(act::fadeOut(0.5f));
            part("open").run(act::fadeOut(0.5f));
            changeTexture(Items::MorningBattery1, [] {
                consume(Items::MorningRemote);
                give(Items::MorningBattery1);
            });
        });
    }
}
