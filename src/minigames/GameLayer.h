#pragma once

#include "core/Sentences.h"
#include "scene/CloseUp.h"
#include "scene/MemoManager.h"
#include "scene/SwipeHold.h"

/// The base of the mini-games: the pages of rules, the hint, restart and skip buttons, and the end of a game.
/// A game deals its board and starts its tutorial in build(). Its layout is described in props/minigames.svg.
class GameLayer : public CloseUp {
public:
    GameLayer();
    ~GameLayer() override;

    Role role() const final { return Role::MiniGame; }
    bool canShowHint() const final;
    /// Solves the game once the player has agreed to skip it, and gives its hint until then.
    void incentive() final;
    void close(const engine::Callback& continuation) final;
    void update(float seconds) final;

protected:
    /// How far the buttons lie below the top of the play scene's header.
    static constexpr float BUTTON_DROP = 150;

    void init() final;

    /// Puts the level back to its start. The restart button calls it behind the curtain.
    virtual void restart() = 0;
    virtual void giveHint() = 0;
    /// The level has been won or skipped.
    virtual void clearAnimation() = 0;
    /// Asks whether to skip the game.
    virtual void askToSkip();
    /// Lines the buttons up under the header: before build(), and whenever the window changes shape.
    virtual void placeUI(float headerY);

    /// Writes the pages and lets a tap on the overlay turn them. Reading them to the end completes `seen`.
    void setupTutorial(Conditions seen, Sentences firstPage);
    /// setupTutorial(), and fades the first page in. Whoever has read the pages before may skip them.
    void startTutorial(Conditions seen, Sentences firstPage);

    /// Replaces the board under "base" with this layout, and takes the seal of a won level away.
    engine::Node& loadBoard(std::string_view file);
    /// Stamps the seal on the board, and blocks input and hides the bars for that long.
    void celebrate(float seconds);
    /// Stores at once that a level has been won.
    static void storeResult(std::string_view key);

    engine::Widget& base() const { return node("base"); }
    engine::Widget& hintButton() const { return node("hint"); }
    engine::Widget& restartButton() const { return node("restart"); }
    engine::Widget& gameSkipButton() const { return node("gameSkip"); }

    int level = 1;
    /// The player has agreed to skip the game.
    bool ClearFlg = false;

private:
    void setupUI();
    void localize(Sentences firstPage);
    void offerTutorialSkip();
    /// Turns the page, unless it is still fading.
    void tutorial(Conditions seen);
    void endTutorial(float buttonFade);
    void removeTutorialLayer();

    SwipeHold swipeHold_;
    MemoManager::Hold memoHold_;
    std::vector<engine::Node*> pages_;
    std::size_t pageIndex_ = 0;
    /// The height of the header that the buttons were placed for.
    float headerY_ = 0;
};
