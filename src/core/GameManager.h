#pragma once

#include "core/KeptState.h"
#include "core/Singleton.h"
#include "engine/Geometry.h"

#include <memory>
#include <string>

class TouchBlock;

/// What is open, where the finger is, and whether input is taken.
class GameManager : public Singleton<GameManager> {
public:
    /// The touch lock: while a wall turns, a layer closes or the memo opens, no tap or swipe acts.
    static inline bool isTouch = false;

    /// Releases the touch lock, so that a game that follows in this process starts clean.
    ~GameManager();

    bool isItemViewLayer() const { return itemViewLayerFlg; }
    void setItemViewLayerFlg(bool open) { itemViewLayerFlg = open; }
    bool isMenuLayer() const { return menuLayerFlg; }
    void setMenuLayerFlg(bool open) { menuLayerFlg = open; }
    bool isTutorialLayer() const { return tutorialFlg; }
    void setTutorialFlg(bool open) { tutorialFlg = open; }
    bool isHintViewLayer() const { return hintViewFlg; }
    void setHintViewFlg(bool open) { hintViewFlg = open; }

    // The shared block. Begins do not stack: the first end, direct or timed, removes it.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    /// A block of its own, which nothing ends early.
    void createTouchBlockLayer(float seconds);

    // These do nothing outside the play scene.
    void setGameSceneTouchEnabled(bool enabled);
    void showButtons();
    void hiddenButtons();
    /// Leaves buttons that are already hidden as they are.
    void hiddenButtons(float seconds);

    void setConcentPlace(const std::string& place);
    std::string getConcentPlace() const;
    /// 1 to 4, or -1.
    int getStage() const;

    bool itemViewLayerFlg = false;
    bool menuLayerFlg = false;
    bool tutorialFlg = false;
    bool hintViewFlg = false;
    std::weak_ptr<TouchBlock> touchBlockLayer;
    bool isTouching = false;
    /// The last touch of the play scene, in design coordinates.
    engine::Vec2 touchPoint;
    bool isButtonsHidden = false;
    /// The kettle stands on the evening's heater: the heater's own state, here under its old name.
    static inline bool& isKettleOnHeater =
        KeptState::keep("IhHeater15", "kettleOnHeater", Lifetime::EveningOrGame, false);
};
