#include "rooms/views13_16/Cartoon.h"

#include "engine/Action.h"

#include <Answers.h>

using namespace engine;

void cartoon::play(Node& clock, Draw draw, Callback start) {
    if (start) {
        start();
    }
    const auto& buttons = Answers::BedTabletDisp15;
    for (std::size_t step = 0; step < buttons.size(); ++step) {
        clock.after(static_cast<float>(step + 1), [draw, button = buttons.at(step)] { draw(button); });
    }
    clock.after(static_cast<float>(buttons.size() + 1), [draw] { draw(0); });
    clock.run({act::delay(ROUND), act::call([&clock, draw, start] { play(clock, draw, start); })});
}
