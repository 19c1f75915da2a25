#include "scene/Timeline.h"

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Sounds.h"
#include "engine/Node.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

void hold(Block block, float seconds, bool open) {
    GameManager* game = GameManager::getInstance();
    const bool own = block == Block::OwnInput || block == Block::OwnCutScene;
    if (block != Block::Bars) {
        if (open) {
            game->beginIgnoringInteractionEvents();
        } else if (own) {
            game->createTouchBlockLayer(seconds);
        } else {
            game->beginIgnoringInteractionEvents(seconds);
        }
    }
    if (block == Block::CutScene || block == Block::OwnCutScene || block == Block::Bars) {
        open ? game->hiddenButtons() : game->hiddenButtons(seconds);
    }
}

} // namespace

Timeline::Step::Step(float at, const char* sound, float volume)
    : at(at), call([sound, volume] { playEffect(sound, volume); }) {}

Ticks Timeline::Step::end() const {
    return toTicks(at) + (action ? action->timeline().duration : 0);
}

Timeline& Timeline::add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

Ticks Timeline::duration() const {
    Ticks last = 0;
    for (const Step& step : steps_) {
        last = std::max(last, step.end());
    }
    return last;
}

void Timeline::play(Node& owner, Block block, std::optional<float> seconds) const {
    const bool open = seconds == OPEN;
    const Ticks length = open ? std::numeric_limits<Ticks>::max() : seconds ? toTicks(*seconds) : duration();
    if (block != Block::None) {
        hold(block, static_cast<float>(toSeconds(length)), open);
    }
    if (onPlay) {
        onPlay({*this, block, length});
    }
    for (const Step& step : steps_) {
        const Callback start = step.call ? step.call : [node = step.node, action = *step.action] { node->run(action); };
        if (step.at == 0) {
            start();
        } else {
            owner.after(step.at, start);
        }
    }
}

std::vector<const Timeline::Step*> Timeline::outlasting(Ticks length) const {
    std::vector<const Step*> steps;
    for (const Step& step : steps_) {
        if (step.node && step.end() > length) {
            steps.push_back(&step);
        }
    }
    return steps;
}

Items verbs::selectedItem() {
    return ItemManager::getInstance()->getCurrentItemType();
}

void verbs::give(Items item) {
    ItemManager::getInstance()->addItem(item);
}

void verbs::consume(Items item) {
    ItemManager::getInstance()->removeItem(item);
}

void verbs::release(Block block) {
    GameManager::getInstance()->endIgnoringInteractionEvents();
    if (block == Block::CutScene) {
        GameManager::getInstance()->showButtons();
    }
}
