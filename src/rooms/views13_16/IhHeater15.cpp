/*
 * Puts a kettle on the heater and takes it off again. The filled kettle's place follows from the
 * used and taken items, the empty one's from the flag in GameManager, and showsKettle() joins the
 * two for this screen and the mini-bar views. putOn() and takeOff() change that state inside their
 * cut scenes, once the kettle's fade is done.
 */
#include "rooms/views13_16/IhHeater15.h"

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "rooms/views13_16/Bookshelf15.h"

using namespace engine;

bool IhHeater15::showsKettle() {
    // The filled kettle stands here from its use until the boiled one is taken. The empty one is
    // not consumed when put down, so it needs the flag.
    return GameManager::getInstance()->isKettleOnHeater || (used(Items::FilledKettle) && !got(Items::BoiledKettle));
}

bool IhHeater15::holdsOnHeater(Items item) {
    return item == Items::EmptyKettle && GameManager::getInstance()->isKettleOnHeater;
}

void IhHeater15::build() {
    accepts(Items::FilledKettle, "touch", [this] { putOn(Items::FilledKettle); });
    accepts(Items::EmptyKettle, "touch", [this] { putOn(Items::EmptyKettle); });
    onTap("touch", [this] {
        if (showsKettle()) {
            takeOff();
        }
    });
}

void IhHeater15::loadLayer() {
    opaqueIf("kettle", showsKettle());
    showIf("books", used(Items::BookStand));
    Bookshelf15::standBooksIn(node<Node>("books"));
    // Steam belongs to the filled kettle alone, so this leaves out the flag that showsKettle()
    // also reads.
    if (used(Items::FilledKettle) && !got(Items::BoiledKettle)) {
        particles("steam").resetSystem();
    } else {
        particles("steam").stopSystem();
    }
}

void IhHeater15::putOn(Items kettle) {
    const bool filled = kettle == Items::FilledKettle;
    play(Block::CutScene, {{node<Node>("kettle"), act::fadeIn(1)},
                           {1,
                            [this, filled] {
                                if (filled) {
                                    consume(Items::FilledKettle);
                                    particles("steam").resetSystem();
                                    playEffect(Sounds::POT);
                                } else {
                                    GameManager::getInstance()->isKettleOnHeater = true;
                                    // The empty kettle is only hidden from the item bar; takeOff()
                                    // makes it visible again.
                                    ItemManager::getInstance()->setVisible(Items::EmptyKettle, false);
                                }
                            }},
                           // The game's rule: a filled kettle keeps input away for 2 s.
                           Step::hold(0, filled ? 2.0f : 0)});
    // The empty kettle stands on the heater and so leaves the hand at once: a tap on a faucet must not fill it.
    if (!filled) {
        ItemManager::getInstance()->resetCurrentItemType();
    }
}

void IhHeater15::takeOff() {
    particles("steam").stopSystem();
    // If the filled kettle was used, the player gets the boiled one; otherwise the empty one comes
    // back.
    const bool boiled = used(Items::FilledKettle);
    play(Block::CutScene, {{node<Node>("kettle"), act::fadeOut(0.2f)},
                           {0.2f,
                            [boiled] {
                                // Cleared in both cases, or showsKettle() would go on reporting a
                                // kettle.
                                GameManager::getInstance()->isKettleOnHeater = false;
                                if (boiled) {
                                    give(Items::BoiledKettle);
                                } else {
                                    // There is no give() here, as the empty kettle was never
                                    // consumed; its view and sound are therefore started by hand.
                                    ItemManager::getInstance()->setVisible(Items::EmptyKettle, true);
                                    ItemManager::getInstance()->showItemViewLayer(Items::EmptyKettle);
                                    playEffect(Sounds::ITEM_GET);
                                }
                            }},
                           // The game's rule: the kettle is taken in 0.4 s.
                           Step::hold(0, 0.4f)});
}
