#include "rooms/views01_04/Sofa1.h"

#include "rooms/views01_04/Window1.h"

using namespace engine;

namespace {
constexpr int CUSHION_COUNT = 4;
constexpr int REMOTE_CUSHION = 1;
constexpr float CUSHION_REST_Y = -253;
} // namespace

void Sofa1::build() {
    offers(Items::Remote, "remocon");
    for (int number = 1; number <= CUSHION_COUNT; ++number) {
        onTap(numbered("touch_", number), [this, number] { lift(number); });
    }
    opens<Window1>("touch");
}

void Sofa1::loadLayer() {
    showIf("dirt", !used(Items::Wiper));
    showIf("man", !used(Items::Match));
    touchableIf("remocon", false);
    for (int number = 1; number <= CUSHION_COUNT; ++number) {
        showIf(numbered("touch_", number), number != REMOTE_CUSHION || used(Items::Match));
        Widget& cushion = node(numbered("sofa_", number));
        cushion.stopAllActions();
        cushion.setY(CUSHION_REST_Y);
    }
}

void Sofa1::lift(int number) {
    hide(numbered("touch_", number));
    playEffect(Sounds::CUSHION, 0.5f);
    const auto uncover = [this, number] {
        if (number == REMOTE_CUSHION) {
            touchableIf("remocon", !got(Items::Remote));
        }
    };
    animate(numbered("sofa_", number), {act::easeInOut(act::moveBy(0.2f, {0, 100})), act::call(uncover)});
}
