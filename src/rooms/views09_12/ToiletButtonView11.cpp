/*
 * Takes the clock through its stages from one touch area: the first tap shows the lid, the second
 * the open compartment, and then the batteries can go in. Once both are used, the same tap pushes
 * ToiletButton11 instead. BatteryList is filled in build(), updated by insert() and read when the
 * compartment opens.
 */
#include "rooms/views09_12/ToiletButtonView11.h"

#include "rooms/views09_12/ToiletButton11.h"
#include "rooms/views09_12/ToiletHolder11.h"

using namespace engine;

namespace {
constexpr std::array BATTERIES{Items::MorningBattery1, Items::MorningBattery2};
constexpr std::array BATTERY_NODES{"battery1", "battery2"};
} // namespace

void ToiletButtonView11::build() {
    opens<ToiletHolder11>("paper");
    onTap("close", [this] { closeClock(); });
    setupClock();
}

void ToiletButtonView11::setupClock() {
    for (std::size_t slot = 0; slot < BATTERIES.size(); ++slot) {
        BatteryList[slot] = used(BATTERIES[slot]);
        // The last argument ties acceptance to the open compartment, so a battery cannot be put in
        // through a closed lid.
        accepts(
            BATTERIES[slot], "touch", [this, slot] { insert(slot, BATTERIES[slot]); },
            [this] { return node("open").isVisible(); });
    }
    onTap("touch", [this] { tapClock(); });
}

void ToiletButtonView11::loadLayer() {
    showIf("paper", !got(Items::PaperCore));
    showIf("empty", got(Items::PaperCore));
}

void ToiletButtonView11::tapClock() {
    // Tested first because closeClock() hides the lid and the compartment again; a powered clock
    // would otherwise go back to its first stage.
    if (used(Items::MorningBattery1) && used(Items::MorningBattery2)) {
        push<ToiletButton11>();
    } else if (!node("lid").isVisible()) {
        reveal("lid");
        reveal("close");
        hide("paper");
        playEffect(Sounds::DOOR_CLOSE_LIGHT);
    } else if (!node("open").isVisible()) {
        playEffect(Sounds::DOOR_CLOSE_LIGHT);
        reveal("open");
        for (std::size_t slot = 0; slot < BATTERIES.size(); ++slot) {
            // A battery from an earlier visit shows at once; a new one is faded in by insert().
            opaqueIf(BATTERY_NODES[slot], BatteryList[slot]);
        }
    }
}

void ToiletButtonView11::closeClock() {
    showIf("paper", !got(Items::PaperCore));
    for (const auto* name : {"close", "lid", "open"}) {
        hide(name);
    }
    for (const auto* name : BATTERY_NODES) {
        // The batteries are hidden by opacity, not visibility, because insert() brings them in
        // with a fade.
        opaqueIf(name, false);
    }
    playEffect(Sounds::DOOR_CLOSE_LIGHT, 0.5f);
}

void ToiletButtonView11::insert(std::size_t slot, Items battery) {
    BatteryList[slot] = true;
    consume(battery);
    const bool both = BatteryList[0] && BatteryList[1];
    Timeline inserting{{node<Node>(BATTERY_NODES[slot]), act::fadeIn(1)}};
    if (both) {
        // Only the battery that fills the second slot gets this step. It comes at 2, after the
        // fade of length 1 has ended, so the battery is seen in place before the clock closes.
        inserting.add({2, [this] {
                           complete(Conditions::MorningClockPowered);
                           closeClock();
                       }});
    }
    play(Block::CutScene, inserting);
}
