/*
 * Plays a timeline: works out its length from the ends of its steps, takes the block for that
 * long, then turns each step into a callback and starts it, at once or after its delay. Delays run
 * on the owner, except for a release, which runs on the scene. An open block has no length and
 * waits for verbs::release.
 */
#include "scene/Timeline.h"

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/SceneManager.h"
#include "core/Sounds.h"
#include "engine/Node.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

// Input and bars are held apart: Bars takes only the second, Input and OwnInput only the first,
// the cut-scenes both. With `open`, `seconds` is not used.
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

// Does nothing unless the owner is on top, so a late step cannot pop a layer that has opened
// since.
void leave(const Node& owner, int below) {
    GameScene* scene = GameScene::current();
    if (scene && scene->getCurrentObjectLayer() == &owner) {
        scene->removeObjectLayer(1 + below);
    }
}

// Refers to the owner, so it may run only while that lives; the curtain checks this before it
// calls.
Callback leaving(Node& owner, const char* sound, float volume) {
    return [&owner, sound, volume] {
        if (sound) {
            playEffect(sound, volume);
        }
        leave(owner, 0);
    };
}

/// What the step does once its time has come.
Callback starter(const Timeline::Step& step, Node& owner) {
    using Kind = Timeline::Step::Kind;
    switch (step.kind) {
    case Kind::Act:
        // The action is copied, as the timeline may be a temporary that is gone before the delay
        // is over.
        return [node = step.node, action = *step.action] { node->run(action); };
    case Kind::Call:
        return step.call;
    case Kind::Curtain:
        // Timers go on while the next scene fades in, and the curtain is not for that one.
        return [self = owner.weak_from_this(),
                inTheDark = step.leaves ? leaving(owner, step.sound, step.volume) : step.call] {
            if (!GameScene::current()) {
                return;
            }
            // The owner may go between the start of the fade and the dark; the fade then passes
            // with nothing done.
            SceneManager::getInstance()->fade([self, inTheDark] {
                if (self.lock() && inTheDark) {
                    inTheDark();
                }
            });
        };
    case Kind::Dark:
        // Unlike the curtain, this asks neither for the play scene nor for the owner when it
        // fades.
        return [fade = step.seconds, inTheDark = step.call] { SceneManager::getInstance()->fade(inTheDark, fade); };
    case Kind::Leave:
        return [&owner, below = step.below] { leave(owner, below); };
    case Kind::Release:
        return [block = step.released] { verbs::release(block); };
    // These only shape the block. Their empty callback makes play pass over them.
    case Kind::Hold:
    case Kind::HandDown:
        break;
    }
    return {};
}

} // namespace

// Keeps the pointer, not the text, so the name must last until the step runs, as a literal does.
Timeline::Step::Step(float at, const char* sound, float volume)
    : kind(Kind::Call), at(at), call([sound, volume] { playEffect(sound, volume); }) {}

Timeline::Step Timeline::Step::curtain(float at, Callback inTheDark) {
    Step step(at, std::move(inTheDark));
    step.kind = Kind::Curtain;
    // Counted only in the timeline's length, so that the block covers the fade; the fade itself is
    // not given it.
    step.seconds = CURTAIN;
    return step;
}

Timeline::Step Timeline::Step::dark(float at, float fade, Callback inTheDark) {
    Step step(at, std::move(inTheDark));
    step.kind = Kind::Dark;
    // To black, black and back take a third each: a `fade` of 0.5 makes 1.5 s.
    step.seconds = 3 * fade;
    return step;
}

Timeline::Step Timeline::Step::leaveBehindCurtain(float at, const char* sound, float volume) {
    Step step = curtain(at);
    step.leaves = true;
    step.sound = sound;
    step.volume = volume;
    return step;
}

Timeline::Step Timeline::Step::leave(float at, int below) {
    Step step = of(at, Kind::Leave);
    step.below = below;
    return step;
}

Timeline::Step Timeline::Step::hold(float at, float seconds) {
    Step step = of(at, Kind::Hold);
    step.seconds = seconds;
    return step;
}

Timeline::Step Timeline::Step::handDown() {
    return of(0, Kind::HandDown);
}

Timeline::Step Timeline::Step::release(float at, Block block) {
    Step step = of(at, Kind::Release);
    step.released = block;
    return step;
}

Timeline::Step Timeline::Step::of(float at, Kind kind) {
    Step step(at, Callback{});
    step.kind = kind;
    return step;
}

Ticks Timeline::Step::end() const {
    // An action of 1.5 s that starts at 2 ends at 3.5 s. A plain call has no length and ends as it
    // runs.
    return toTicks(at) + (action ? action->timeline().duration : toTicks(seconds));
}

Timeline& Timeline::add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

Ticks Timeline::duration() const {
    if (handsDown()) {
        return std::numeric_limits<Ticks>::max();
    }
    Ticks last = 0;
    for (const Step& step : steps_) {
        last = std::max(last, step.end());
    }
    return last;
}

Ticks Timeline::changing() const {
    Ticks last = 0;
    for (const Step& step : steps_) {
        if (step.kind != Step::Kind::Hold && step.kind != Step::Kind::HandDown) {
            last = std::max(last, step.end());
        }
    }
    return last;
}

bool Timeline::handsDown() const {
    return std::ranges::any_of(steps_, [](const Step& step) { return step.kind == Step::Kind::HandDown; });
}

void Timeline::play(Node& owner, Block block, std::optional<float> seconds) const {
    const bool open = handsDown();
    // A written length is passed over for an open block, whose end is not a matter of time.
    const Ticks length = seconds && !open ? toTicks(*seconds) : duration();
    if (block != Block::None) {
        // Taken before the steps start, so that a release at 0 finds the block that it is to end.
        hold(block, static_cast<float>(toSeconds(length)), open);
    }
    if (onPlay) {
        onPlay({*this, block, length});
    }
    for (const Step& step : steps_) {
        const Callback start = starter(step, owner);
        if (!start) {
            continue;
        }
        if (step.at == 0) {
            start();
        } else if (step.kind == Step::Kind::Release) {
            // The owner may have left by then.
            if (GameScene* scene = GameScene::current()) {
                scene->after(step.at, start);
            }
        } else {
            owner.after(step.at, start);
        }
    }
}

std::vector<const Timeline::Step*> Timeline::outlasting(Ticks length) const {
    std::vector<const Step*> steps;
    for (const Step& step : steps_) {
        if (step.node && step.end() > length) {
            // Points into steps_, so the result is good only until the timeline goes or add()
            // moves its steps.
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
