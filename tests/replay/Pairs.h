#pragma once

#include "replay/Player.h"
#include "replay/Script.h"

namespace replay {

/// Pictures of each tap area of a room beside the close-up that it opens, for `pairs`.
///
/// It taps every tap area of the four walls, and of the close-ups that they open, each in a copy of the game's
/// process, so that nothing it does reaches the game or its saved files. It writes a picture of each screen and
/// `pairs.txt`: `screen FILE CLASS`, `area FILE X Y W H NAME` in the picture's pixels, `pair FILE X Y W H FILE`.
class Pairs {
public:
    Pairs(Game& game, Player& player, std::string folder) : game_(game), player_(player), folder_(std::move(folder)) {}

    /// In the room on top, or first in that room.
    void draw(const std::string& room);

private:
    struct Area {
        engine::Node* node;
        engine::Rect pixels;
    };

    void visitRoom(const std::string& room);
    /// Writes the screen on top, the last of `classes`, then follows each of its tap areas.
    void visit(const std::string& stem, int depth, const std::vector<std::string>& classes);
    void follow(const std::string& parent, const Area& area, const std::string& file, int depth,
                const std::vector<std::string>& classes);
    std::vector<Area> tapAreas() const;
    void record(const std::string& line) const;

    Game& game_;
    Player& player_;
    std::string folder_;
};

/// Puts `pairs goalN ROOM` before each goal that is chosen, counted from 1 in the order of the lines, and prints which
/// goal each folder stands before. With `last`, the script ends there, before that goal.
void putPairsBeforeGoals(Script& script, const std::function<bool(int)>& chosen, const std::string& room, int last);

} // namespace replay
