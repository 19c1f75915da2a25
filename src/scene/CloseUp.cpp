/*
 * Runs what can be done in a close-up. A subclass registers taps and item uses in build(), and
 * both share one handler per widget, which looks for a fitting use before it falls back to the
 * plain tap. The chosen effect waits in a member between chooseUse() and mix(), whether a tap or a
 * call of canMix() found it.
 */
#include "scene/CloseUp.h"

#include "core/GameManager.h"
#include "scene/GameScene.h"
#include "scene/MemoManager.h"

using namespace engine;

void CloseUp::init() {
    loadViews({"front"});
    // The views must be loaded before build() can look up nodes in them, and loadLayer() follows
    // so that the saved progress has the last word on what shows.
    build();
    loadLayer();
    show();
    fitStrips();
}

void CloseUp::onTap(std::string_view path, Callback callback) {
    Widget& widget = node(path);
    // A second callback for the same widget replaces the first, whereas the uses in accepts() add
    // up.
    taps_[&widget] = std::move(callback);
    bindTap(widget);
}

void CloseUp::onTapResting(std::string_view path, float rest, Callback callback) {
    // The path is copied, since the text behind the view may be gone by the time of the tap.
    onTap(path, [this, path = std::string(path), rest, callback = std::move(callback)] {
        callback();
        hide(path);
        after(rest, [this, path] { reveal(path); });
    });
}

void CloseUp::accepts(Items item, std::string_view target, Callback use, Test when) {
    Widget& widget = node(target);
    uses_.push_back({item, &widget, std::move(use), std::move(when)});
    bindTap(widget);
}

void CloseUp::bindTap(Widget& widget) {
    setWidgetEvent(widget, [this, &widget] {
        if (chooseUse(&widget)) {
            mix();
        } else if (const Callback tap = taps_[&widget]) {
            tap();
        }
    });
}

bool CloseUp::chooseUse(const Widget* target) {
    // The first fitting use wins, in the order of registration. Without a target all are tried,
    // but the finger must still be on the use's own widget.
    for (const Use& use : uses_) {
        if ((!target || use.target == target) && selected(use.item) && (!use.when || use.when()) &&
            isFingerOnTarget(*use.target)) {
            chosenUse_ = use.effect;
            return true;
        }
    }
    return false;
}

std::vector<const Widget*> CloseUp::dropTargets() const {
    std::vector<const Widget*> targets;
    for (const Use& use : uses_) {
        targets.push_back(use.target);
    }
    return targets;
}

bool CloseUp::canMix() {
    return chooseUse(nullptr);
}

void CloseUp::mix() {
    // The choice is cleared before it runs, so each one takes effect once, and a call without a
    // choice does nothing.
    if (const Callback use = std::exchange(chosenUse_, nullptr)) {
        const CsvManager::Batch oneSave;
        use();
    }
}

void CloseUp::curtain(Callback behind) {
    play(Block::None, {Step::curtain(0, std::move(behind))});
}

Action CloseUp::glimpse(float stay) {
    return {act::fadeIn(1), act::delay(stay), act::fadeOut(1)};
}

void CloseUp::close() {
    after(1, [this] { leave(); });
}

bool CloseUp::isOnTop() const {
    const GameScene* scene = GameScene::current();
    return scene && scene->getCurrentObjectLayer() == this;
}

void CloseUp::leave(int below) {
    // A timer that fires under a deeper layer must not pop that one instead. When on top, leave(1)
    // removes two layers: this one and the next below.
    if (isOnTop()) {
        GameScene::current()->removeObjectLayer(1 + below);
    }
}

void CloseUp::leaveBehindCurtain(float delay, const char* sound) {
    after(delay, [this, sound] { play(Block::None, {Step::leaveBehindCurtain(0, sound)}); });
}

Timeline CloseUp::endingCutScene(const char* sound, float volume) {
    return {Step::leaveBehindCurtain(0, sound, volume), Step::release(Timeline::CURTAIN, Block::CutScene)};
}

bool CloseUp::isCovered() {
    const GameManager* game = GameManager::getInstance();
    return MemoManager::getInstance()->opened || game->isItemViewLayer() || game->isMenuLayer() ||
           game->isHintViewLayer();
}
