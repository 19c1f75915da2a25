#pragma once

#include "replay/Goal.h"
#include "replay/Player.h"
#include "replay/Script.h"

namespace replay {

/// Where `shot` puts its pictures; none to take no pictures.
using ShotFolder = std::optional<std::string>;

/// Carries out the lines of a script on one game.
class Interpreter {
public:
    Interpreter(Game& game, ShotFolder shots) : game_(game), player_(game), shots_(std::move(shots)) {}

    void execute(std::string_view line);

private:
    // Each gives false when the verb is not one of its own.
    bool prepare(const std::string& verb, Words& words);
    bool control(const std::string& verb, Words& words);
    bool gesture(const std::string& verb, Words& words);

    void fumble(Words& words);
    void pairs(Words& words);
    void beginGoal(Words& words);
    void endGoal();
    void expectHint();
    void face(const std::string& wall);
    void give(Words& words);
    void set(Words& words);
    void expect(Words& words);
    void beginIf(Words& words);
    void open(const std::string& name);
    void tour(const std::string& what);
    void visitScreen(const std::string& name);
    void checkDropTargets();
    void checkTappable(const engine::Node& place) const;
    void visitHint(const std::string& id);
    void shoot(const std::string& file);
    void swipe(const std::string& way);

    Game& game_;
    Player player_;
    ShotFolder shots_;
    std::size_t firstSound_ = 0;
    std::optional<Goal> goal_;
    /// The goal had been reached before its stretch began.
    bool skipping_ = false;
    /// Inside an `if` whose expectation did not hold.
    bool ifSkipping_ = false;
    /// The if-blocks begun inside the one that is skipped: their ends do not end it.
    int skippedIfs_ = 0;
};

} // namespace replay
