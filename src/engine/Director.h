#pragma once

#include "engine/Backend.h"
#include "engine/Files.h"
#include "engine/InputDispatcher.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/TextureCache.h"

namespace engine {

/// What the engine asks of the game.
class Application {
public:
    virtual ~Application() = default;
    virtual void applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

enum class ResolutionPolicy {
    NoBorder, ///< The design area fills the view, and what overflows is cropped.
    ShowAll,  ///< All of the design area is shown.
};

/// Runs the game, one step at a time. The host makes one, feeds it input and shows its frames.
class Director {
public:
    static constexpr int STEPS_PER_SECOND = 60;

    struct Setup {
        std::string contentRoot;
        std::string writableFolder;
        std::uint32_t seed = 0;
    };

    Director(Backend& backend, const Setup& setup);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    /// Destroys the scenes while every service still works, then flushes the store.
    ~Director();

    // For the game.

    void setDesignResolution(Size size, ResolutionPolicy policy);
    Size designSize() const;
    void setDefaultFont(std::string_view file);
    /// Layouts loaded from now on place and scale a node as its entry of this name says, where it has one: the
    /// shape of the device, say.
    void setLayoutVariant(std::string_view name);
    /// The scene takes over at the end of the step.
    void runScene(Ref<Scene> scene);
    /// Fades the running scene to the colour and the colour to the new scene, `seconds` in all. No input is
    /// delivered meanwhile. The new scene is running from the start of the fade, and the old one until its end.
    void replaceScene(Ref<Scene> scene, float seconds, Color through);
    /// While stopped, step() does nothing.
    void stopAnimation();
    void startAnimation();
    /// Uniform 32-bit numbers, from the seed.
    std::uint32_t random();

    // For the host. Points are in world coordinates, and input is delivered in the next step.

    void pointerDown(Vec2 location);
    void pointerMove(Vec2 location);
    void pointerUp(Vec2 location);
    void pointerCancel();
    void typeText(std::string_view text);
    /// What an input method has not yet committed.
    void composeText(std::string_view text);
    /// A key that stands for a button taps it, in this step and the next, unless a tap could not reach it.
    void pressKey(Key key);
    /// For the game: which buttons Back, Left and Right stand for.
    void setKeyButtons(InputDispatcher::ButtonFinder finder);

    void step();
    /// Game time since the start.
    double seconds() const;
    /// The part of the world that the view shows.
    Rect visibleRect() const;
    DrawList frame() const;
    /// Drawn over every scene and asked first for touches: the place for the host's own controls.
    Node& overlay();
    Scene* runningScene() const;
    bool isChangingScene() const;
    /// The nodes that would claim a touch here, in the order in which they would get it.
    std::vector<Node*> nodesAt(Vec2 location) const;
    /// Every shown node of the running scene and the overlay, back to front.
    std::vector<Node*> shownNodes() const;

private:
    struct State;

    void takeOverScene();
    void advanceFade();
    void dismiss(Ref<Scene> scene);

    std::unique_ptr<State> state_;
};

/// The living director and its services.
Director& director();
Backend& backend();
Audio& audio();
Files& files();
Store& store();
TextureCache& textures();

} // namespace engine
