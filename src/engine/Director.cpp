/*
 * Keeps the engine's services for one living director and drives the game step by step. A step
 * polls the host, delivers queued input, advances the scheduler, ends a finished fade and then
 * lets a queued scene take over. Free functions such as backend() and store() reach the services
 * through one record, which the constructor fills and the destructor clears. A scene on its way
 * out is told to leave and is then handed to the scheduler, whose collect() runs at set points of
 * the step. Drawing and the node queries share one choice of the scene that shows during a fade.
 */
#include "engine/Director.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneWalk.h"

#include <random>

namespace engine {

// Sixty steps have to make exactly one second of ticks, or game time would drift from the step
// count.
static_assert(TICKS_PER_STEP * Director::STEPS_PER_SECOND == TICKS_PER_SECOND);

namespace {

// Plain pointers, null while there is no director. The backend belongs to the caller; the other
// services live in the director's State.
struct Living {
    Director* director = nullptr;
    Backend* backend = nullptr;
    Files* files = nullptr;
    Store* store = nullptr;
    TextureCache* textures = nullptr;
    Runtime* runtime = nullptr;
} living;

template <class T>
T& alive(T* service) {
    if (!service) {
        throw Error("the engine is used without a director");
    }
    return *service;
}

// The incoming scene is not kept here, as it is already State::scene. The first half shows the
// outgoing scene and the second half the incoming one.
struct Fade {
    Ref<Scene> outgoing;
    Color color;
    Ticks start = 0;
    // At least 1, because progress() divides by it.
    Ticks duration = 1;

    // With start 100 and duration 60, tick 115 gives progress 0.25 and cover 0.5 with the outgoing
    // scene showing. Tick 130 gives progress 0.5 and cover 1, and there the scenes change behind
    // the full colour.
    float progress(Ticks now) const {
        return std::min(1.0f, static_cast<float>(now - start) / static_cast<float>(duration));
    }
    bool showsOutgoing(Ticks now) const { return progress(now) < 0.5f; }
    /// How much of the scene the colour hides, from 0 to 1.
    float cover(Ticks now) const { return 1 - std::abs(2 * progress(now) - 1); }
};

} // namespace

struct Director::State {
    explicit State(const Setup& setup)
        : files(setup.contentRoot, setup.writableFolder), store(files.writablePath() + Store::FILE_NAME),
          random(setup.seed) {}

    Ticks now() const { return runtime.scheduler.now(); }
    Rect designRect() const { return {0, 0, designSize.width, designSize.height}; }

    SceneWalk walkScene() const {
        Scene* shown = fade && fade->showsOutgoing(now()) ? fade->outgoing.get() : scene.get();
        return SceneWalk(shown, policy == ResolutionPolicy::ShowAll ? std::optional(designRect()) : std::nullopt);
    }

    // Has to stay above the store, whose path is built from it. Members are destroyed from the
    // bottom up, so the scene references go before the runtime and the textures.
    Files files;
    Store store;
    TextureCache textures;
    Runtime runtime;
    std::mt19937 random;
    Size designSize;
    ResolutionPolicy policy = ResolutionPolicy::NoBorder;
    Ref<Node> overlay = make<Node>();
    Ref<Scene> scene;
    Ref<Scene> nextScene;
    std::optional<Fade> fade;
    bool animating = true;
};

Director::Director(Backend& backend, const Setup& setup) : state_(std::make_unique<State>(setup)) {
    // A second director throws before it touches the record, and its destructor does not run, so
    // the first one keeps its services.
    if (living.director) {
        throw Error("there is a director already");
    }
    // Filled before the overlay enters, so that code run by entering can already reach the
    // services.
    living = {this, &backend, &state_->files, &state_->store, &state_->textures, &state_->runtime};
    state_->designSize = backend.viewSize();
    state_->overlay->enter();
}

Director::~Director() {
    living.backend->stopLongWork();
    State& state = *state_;
    do {
        // The fade is emptied before its scene leaves, so code run by leave() no longer sees it.
        if (state.fade) {
            dismiss(std::exchange(state.fade, {})->outgoing);
        }
        dismiss(std::move(state.nextScene));
        dismiss(std::move(state.scene));
        state.overlay->removeAllChildren();
        state.overlay->leave();
        state.runtime.scheduler.collect();
    } while (state.scene || state.nextScene); // A destructor may have asked for another.
    // Saved after the scenes are gone, to include what they store on leaving. The record is
    // cleared last, because their code may still call the free functions.
    state.store.save();
    living = {};
}

void Director::setDesignResolution(Size size, ResolutionPolicy policy) {
    state_->designSize = size;
    state_->policy = policy;
}

Size Director::designSize() const {
    return state_->designSize;
}

void Director::setLayoutVariant(std::string_view name) {
    state_->runtime.layoutVariant = name;
}

void Director::setDefaultFont(std::string_view file) {
    // If the file is missing, the former default font stays.
    if (const auto path = state_->files.find(file)) {
        state_->runtime.defaultFontPath = *path;
    } else {
        logError("missing font %s", std::string(file).c_str());
    }
}

void Director::runScene(Ref<Scene> scene) {
    // A scene queued earlier and not yet taken over is dismissed without having run.
    dismiss(std::exchange(state_->nextScene, std::move(scene)));
}

void Director::replaceScene(Ref<Scene> scene, float seconds, Color through) {
    // A scene still queued takes over first and becomes the outgoing one. Left in the queue, it
    // would push out the new scene at the end of the step.
    takeOverScene();
    State& state = *state_;
    Fade fade{std::exchange(state.scene, std::move(scene)), through, state.now(), std::max<Ticks>(toTicks(seconds), 1)};
    if (state.fade) {
        // Goes on from what is on the screen: the scene that shows stays, as covered as it is.
        if (state.fade->showsOutgoing(state.now())) {
            // The scene that was coming in has not shown yet, so it is the one dismissed below.
            std::swap(fade.outgoing, state.fade->outgoing);
        }
        // Starts the new fade part of the way in, so that the cover does not jump. With a cover of
        // 0.5 and a duration of 60, the start moves back 15 ticks: progress is 0.25, and the cover
        // is again 0.5.
        fade.start -= std::llround(state.fade->cover(state.now()) * static_cast<float>(fade.duration) / 2);
        dismiss(std::move(state.fade->outgoing));
    }
    state.fade = std::move(fade);
    // Entered last, so its code already finds itself running and the fade under way. The scene
    // must not be null here.
    state.scene->enter();
}

void Director::takeOverScene() {
    State& state = *state_;
    if (!state.nextScene) {
        return;
    }
    if (state.fade) {
        dismiss(std::exchange(state.fade, {})->outgoing);
    }
    // The old scene leaves before the new one enters. A scene queued by either call waits for the
    // next step, as the queue was emptied before them.
    dismiss(std::exchange(state.scene, std::move(state.nextScene)));
    state.scene->enter();
}

void Director::advanceFade() {
    std::optional<Fade>& fade = state_->fade;
    // The cover is back to 0 at this tick, so dropping the fade changes nothing on the screen.
    if (fade && state_->now() >= fade->start + fade->duration) {
        dismiss(std::exchange(fade, {})->outgoing);
    }
}

// Hands the reference to the scheduler instead of dropping it here, since a scene can be dismissed
// from its own code. Null is ignored, so callers need not check.
void Director::dismiss(Ref<Scene> scene) {
    if (scene) {
        scene->leave();
        state_->runtime.scheduler.retire(std::move(scene));
    }
}

void Director::stopAnimation() {
    state_->animating = false;
}

void Director::startAnimation() {
    state_->animating = true;
}

std::uint32_t Director::random() {
    return static_cast<std::uint32_t>(state_->random());
}

void Director::pointerDown(Vec2 location) {
    state_->runtime.input.post({InputEvent::Kind::Down, location});
}

void Director::pointerMove(Vec2 location) {
    state_->runtime.input.post({InputEvent::Kind::Move, location});
}

void Director::pointerUp(Vec2 location) {
    state_->runtime.input.post({InputEvent::Kind::Up, location});
}

void Director::pointerCancel() {
    state_->runtime.input.post({InputEvent::Kind::Cancel});
}

void Director::typeText(std::string_view text) {
    state_->runtime.input.post({.kind = InputEvent::Kind::Type, .text = std::string(text)});
}

void Director::composeText(std::string_view text) {
    state_->runtime.input.post({.kind = InputEvent::Kind::Compose, .text = std::string(text)});
}

void Director::pressKey(Key key) {
    using Kind = InputEvent::Kind;
    // Every key but Enter and Backspace goes out as a button press, with the key itself alongside.
    const Kind kind = key == Key::Enter ? Kind::Enter : key == Key::Backspace ? Kind::Backspace : Kind::Button;
    state_->runtime.input.post({.kind = kind, .key = key});
}

void Director::setKeyButtons(InputDispatcher::ButtonFinder finder) {
    state_->runtime.input.setButtonFinder(std::move(finder));
}

void Director::step() {
    State& state = *state_;
    if (!state.animating) {
        return;
    }
    Scheduler& scheduler = state.runtime.scheduler;
    backend().poll();
    scheduler.collect();
    state.runtime.input.deliver();
    scheduler.step();
    // This reference keeps the scene alive while contacts are reported, even if a handler replaces
    // it. It is null before the first scene.
    if (const Ref<Scene> scene = state.scene) {
        scene->reportContacts();
    }
    advanceFade();
    takeOverScene();
    // Collects again for the scenes dismissed just above, so they need not wait for the next step.
    scheduler.collect();
    state.runtime.checkTexts();
    state.store.flush();
}

double Director::seconds() const {
    return state_->runtime.seconds();
}

Rect Director::visibleRect() const {
    const Size design = state_->designSize;
    const Size view = backend().viewSize();
    // A view without area would make the divisions below divide by zero.
    if (view.width <= 0 || view.height <= 0) {
        return state_->designRect();
    }
    const bool viewIsWider = view.width * design.height > design.width * view.height;
    // Take a design of 960 by 640 and a view of 1280 by 720, which is wider. NoBorder keeps the
    // width and shows 960 by 540 from (0, 50), cropping 50 at the top and bottom. ShowAll keeps
    // the height and shows about 1138 by 640, starting near x = -89.
    const Size visible = viewIsWider == (state_->policy == ResolutionPolicy::NoBorder)
                             ? Size{design.width, design.width * view.height / view.width}
                             : Size{design.height * view.width / view.height, design.height};
    const Vec2 origin = design.center() - visible.center();
    return {origin.x, origin.y, visible.width, visible.height};
}

DrawList Director::frame() const {
    DrawList list;
    state_->walkScene().paint(list);
    if (const std::optional<Fade>& fade = state_->fade) {
        const Opacity opacity = mix(Opacity{0}, Opacity{255}, fade->cover(state_->now()));
        // Painted after the scene and before the overlay, so the overlay is not faded.
        Painter(list, {.opacity = opacity}).fill(state_->designRect(), fade->color);
    }
    SceneWalk(state_->overlay.get()).paint(list);
    return list;
}

Node& Director::overlay() {
    return *state_->overlay;
}

Scene* Director::runningScene() const {
    return state_->scene.get();
}

bool Director::isChangingScene() const {
    return state_->fade || state_->nextScene;
}

std::vector<Node*> Director::nodesAt(Vec2 location) const {
    std::vector<Node*> nodes;
    // Empty during a change of scene, when no input is delivered. The scene is asked only if the
    // overlay lets the touch through.
    if (!isChangingScene() && !SceneWalk(state_->overlay.get()).appendClaimants(location, nodes)) {
        state_->walkScene().appendClaimants(location, nodes);
    }
    return nodes;
}

std::vector<Node*> Director::shownNodes() const {
    std::vector<Node*> nodes;
    state_->walkScene().appendNodes(nodes);
    SceneWalk(state_->overlay.get()).appendNodes(nodes);
    return nodes;
}

// The way to ask without an exception, for code that may run after the director has gone.
Runtime* Runtime::current() {
    return living.runtime;
}

Runtime& runtime() {
    return alive(living.runtime);
}

Director& director() {
    return alive(living.director);
}

Backend& backend() {
    return alive(living.backend);
}

Audio& audio() {
    return backend().audio();
}

Files& files() {
    return alive(living.files);
}

Store& store() {
    return alive(living.store);
}

TextureCache& textures() {
    return alive(living.textures);
}

} // namespace engine
