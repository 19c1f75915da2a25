/*
 * Turns SDL's events and the steady clock into calls on the director, the backend and the
 * application. Each round empties the event queue, then takes the steps that have come due and
 * presents the result. In the background no step is taken, and the loop sleeps until an event
 * arrives. Closing the window leads through the same switch to the background as minimising, which
 * is where the store is saved.
 */
#include "engine/backend/DesktopLoop.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/backend/DesktopBackend.h"
#include "engine/backend/Handle.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Whole clock ticks, rounded down: 60 steps a second would make 16,666,666 ticks of a nanosecond.
constexpr auto STEP = Clock::duration(1s) / Director::STEPS_PER_SECOND;
/// After a longer stall the game goes on where it was, and does not race to catch up.
constexpr auto LONGEST_CATCH_UP = 5 * STEP;
/// A step that is nearly due is taken now, which keeps the steps in time with a 60 Hz display.
constexpr auto SLACK = 1ms;

class Loop {
public:
    Loop(DesktopBackend& backend, Director& director, Application& application)
        : backend_(backend), director_(director), application_(application) {}

    void run(const std::function<bool()>& until) {
        while (!closed_) {
            // Returning here leaves the game in the foreground, so nothing is suspended or saved.
            // In the background this is asked again only after an event.
            if (until && until()) {
                return;
            }
            SDL_Event event;
            // Without this wait a minimised game would spin. It takes one event off the queue, so
            // that one is handled here.
            if (inBackground_ && SDL_WaitEvent(&event) != 0) {
                handle(event);
            }
            while (SDL_PollEvent(&event) != 0) {
                handle(event);
            }
            if (!inBackground_) {
                advance();
            }
        }
        // Does nothing when the window was closed while minimised, so the game is not saved twice.
        setInBackground(true);
    }

private:
    void advance() {
        const auto now = Clock::now();
        // Both cases make exactly one step due. If the display woke the loop 0.4 ms early, the
        // step would otherwise slip to the next frame, which would then take two.
        if (now - nextStep_ > LONGEST_CATCH_UP || (waitedForDisplay_ && std::chrono::abs(now - nextStep_) < SLACK)) {
            nextStep_ = now;
        }
        // With steps of 16.7 ms and a lag of 40 ms this runs three times, and leaves the next step
        // in the future.
        for (; nextStep_ <= now; nextStep_ += STEP) {
            director_.step();
        }
        backend_.present(director_.frame(), director_.visibleRect());
        if (!std::exchange(hasShown_, true)) {
            log("%s", FIRST_FRAME_LOG);
        }
        // When presenting has blocked until the next step is nearly due, the display sets the
        // pace. Otherwise, as when nothing was drawn, the loop has to sleep by itself.
        waitedForDisplay_ = Clock::now() + SLACK > nextStep_;
        if (!waitedForDisplay_) {
            std::this_thread::sleep_until(nextStep_);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        // The kept frame is gone.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            backend_.invalidate();
            break;
        // A finger on a touch screen arrives as the mouse, too.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) {
                director_.pointerMove(toWorld(event.motion.x, event.motion.y));
            }
            break;
        case SDL_KEYDOWN:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            // Finished text takes the place of the word being composed, which therefore goes
            // first.
            compose("");
            director_.typeText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            compose(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            // SDL leaves freeing this text to the receiver; the handle does so once compose() has
            // returned.
            compose(Handle<char, SDL_free>(event.editExt.text).get());
            break;
        default:
            break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        // Whatever happened to the window, the next present() must draw, even if the frame is the
        // same.
        backend_.invalidate();
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
            setInBackground(true);
        } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
            setInBackground(false);
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        // The order matters: other buttons and clicks in the background must not change
        // `pressed_`. A release without a known press ends here, too.
        if (event.button != SDL_BUTTON_LEFT || inBackground_ || std::exchange(pressed_, down) == down) {
            return;
        }
        const Vec2 location = toWorld(event.x, event.y);
        if (!down) {
            director_.pointerUp(location);
        } else if (director_.visibleRect().contains(location)) {
            director_.pointerDown(location);
        } else {
            // A press on the bars is forgotten, so its moves and its release are ignored as well.
            pressed_ = false;
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        // As the window's close button, so it saves alike; also while a word is being composed.
        if (key == SDLK_q && (event.keysym.mod & KMOD_CTRL) != 0) {
            closed_ = true;
            return;
        }
        if (key == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT) != 0)) {
            if (event.repeat == 0) {
                backend_.toggleFullscreen();
            }
            return;
        }
        // These keys now belong to the input method, which uses them to edit or accept the word.
        if (composing_) {
            return;
        }
        // Enter may also stand for a button, which a held key must not tap again and again.
        if (enter && event.repeat == 0) {
            director_.pressKey(Key::Enter);
        } else if (key == SDLK_BACKSPACE) {
            director_.pressKey(Key::Backspace);
        } else if (const auto button = buttonKey(key); button && event.repeat == 0) {
            director_.pressKey(*button);
        }
    }

    /// Escape is the desktop's back key.
    static std::optional<Key> buttonKey(SDL_Keycode key) {
        switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
        }
    }

    void compose(std::string_view text) {
        // Of "", "k", "" with no word begun, the first is dropped and the other two are passed on.
        if (composing_ || !text.empty()) {
            director_.composeText(text);
        }
        composing_ = !text.empty();
    }

    void setInBackground(bool inBackground) {
        if (std::exchange(inBackground_, inBackground) == inBackground) {
            return;
        }
        backend_.setSoundSuspended(inBackground);
        if (!inBackground) {
            application_.applicationWillEnterForeground();
            return;
        }
        // The release would be ignored in the background, so the press is called off now.
        if (std::exchange(pressed_, false)) {
            director_.pointerCancel();
        }
        application_.applicationDidEnterBackground();
        // Comes last, so that it includes what the application has just put into the store.
        store().save();
    }

    Vec2 toWorld(int x, int y) const {
        // The middle of the pixel: 10 becomes 10.5.
        return backend_.toWorld({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }

    DesktopBackend& backend_;
    Director& director_;
    Application& application_;
    Clock::time_point nextStep_ = Clock::now();
    bool waitedForDisplay_ = false;
    bool hasShown_ = false;
    bool closed_ = false;
    bool inBackground_ = false;
    bool pressed_ = false;
    bool composing_ = false;
};

} // namespace

void runDesktopLoop(DesktopBackend& backend, Director& director, Application& application,
                    const std::function<bool()>& until) {
    Loop(backend, director, application).run(until);
}

} // namespace engine
