/*
 * Draws a room's four walls and the screens that taps open from them, and writes down which area
 * of which picture leads to which other picture. visit() draws a screen and lists its areas,
 * follow() taps one of them and visits what opens, and the two call each other down to a fixed
 * depth. Each tap is made in a forked copy of the process, so the next area starts from the same
 * untouched game. Memory is kept apart that way but files are not, which is why draw() saves the
 * game's folder and puts it back.
 */
#include "replay/Pairs.h"

#include "app/Screens.h"
#include "engine/Director.h"
#include "replay/Screen.h"
#include "replay/TemporaryFolder.h"
#include "scene/GameScene.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace replay {
namespace {

namespace fs = std::filesystem;

/// A wall, a close-up in it and one in that, and a lock or game in the last.
constexpr int DEEPEST = 3;
constexpr double SETTLE_SECONDS = 0.5;
constexpr double PATIENCE_SECONDS = 10;

const ObjectLayer* topLayer() {
    const auto* scene = GameScene::current();
    if (!scene || scene->getObjectLayers().empty()) {
        throw Failure("expected the play scene, found " + screen::topClass());
    }
    return scene->getObjectLayers().back().get();
}

/// Runs the work in a copy of this process and waits for it, so that what it changes stays in the copy.
void inCopy(const std::string& what, const std::function<void()>& work) {
    // Output still in a buffer would be copied by the fork and then written twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "pairs: %s: %s\n", what.c_str(), error.what());
            status = EXIT_FAILURE;
        }
        // _exit() writes out no buffers, so what the copy has printed would be lost without this.
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) < 0) {
        throw Failure("cannot start a process");
    }
    // A copy that failed has already printed its own message. Neither a failure nor a crash stops
    // the parent, which goes on to the next area.
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "pairs: %s: the game crashed\n", what.c_str());
    }
}

std::string number(float value) {
    return std::to_string(std::lround(value));
}

// The stem "w0.2" and a screen "Desk" give "w0.2-Desk.png".
std::string fileOf(const std::string& stem, const std::string& screen) {
    return stem + '-' + screen + ".png";
}

} // namespace

void putPairsBeforeGoals(Script& script, const std::function<bool(int)>& chosen, const std::string& room, int last) {
    Script out;
    int goal = 0;
    for (auto& line : script) {
        // The count rises at `goal` lines alone, because the second half is not evaluated for
        // others. It includes goals that are not chosen, so folder numbers stay the same whatever
        // the choice.
        if (Words(line.text).take("goal") && chosen(++goal)) {
            char folder[16];
            std::snprintf(folder, sizeof folder, "goal%03d", goal);
            std::printf("%s  %s  %s\n", folder, line.origin.c_str(), line.text.c_str());
            out.push_back({line.origin, std::string("pairs ") + folder + ' ' + room});
            // Leaves before the goal's own line is added, so the script ends with the pairs drawn
            // for it. As the count starts at 1, a `last` of 0 keeps the whole script.
            if (goal == last) {
                break;
            }
        }
        out.push_back(std::move(line));
    }
    script = std::move(out);
}

void Pairs::draw(const std::string& room) {
    // The copies write the saved game as they play: it is put back as it was.
    const fs::path saved = engine::files().writablePath();
    const TemporaryFolder kept;
    fs::copy(saved, kept.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(folder_);
    // Even the way home happens in a copy, so the script goes on from where the game stood.
    inCopy(folder_, [&] { visitRoom(room); });
    // Emptied first, since copying back would leave files in place that the copies had added.
    for (const auto& entry : fs::directory_iterator(saved)) {
        fs::remove_all(entry.path());
    }
    fs::copy(kept.path(), saved, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Pairs::visitRoom(const std::string& room) {
    player_.goHome();
    // Without a room it draws the one the game is in.
    if (!room.empty() && screen::topClass() != room) {
        if (!Screens::create(room)) {
            throw Failure("no screen is named " + room);
        }
        GameScene::current()->changeRoom([room] { return Screens::create(room); });
        game_.waitUntil("to be in " + room, [&] { return Finding{screen::topClass() == room, screen::topClass()}; });
        player_.goHome();
    }
    for (int wall = 0; wall < 4; ++wall) {
        player_.face(wall);
        visit("w" + std::to_string(wall), 0, {screen::topClass()});
    }
}

void Pairs::visit(const std::string& stem, int depth, const std::vector<std::string>& classes) {
    const auto file = fileOf(stem, classes.back());
    auto& director = engine::director();
    game_.headless().screenshot(director.frame(), director.visibleRect(), (fs::path(folder_) / file).string());
    // Recorded before the areas are followed, so a screen stands in the list ahead of those it
    // opens.
    record("screen " + file + ' ' + classes.back());
    const auto areas = tapAreas();
    for (const auto& area : areas) {
        record("area " + file + ' ' + number(area.pixels.x) + ' ' + number(area.pixels.y) + ' ' +
               number(area.pixels.width) + ' ' + number(area.pixels.height) + ' ' + screen::describe(*area.node));
    }
    // Walls have depth 0. A screen at depth 3 is still drawn and its areas are listed, but they
    // are not tapped.
    if (depth == DEEPEST) {
        return;
    }
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const auto next = stem + '.' + std::to_string(index);
        // The nodes in the list stay valid in the copy, which has the same memory at the same
        // addresses.
        inCopy(next, [&] { follow(file, areas[index], next, depth, classes); });
    }
}

// The tap waits for the screen to take it, and what it opens is looked at once it has come to rest.
void Pairs::follow(const std::string& parent, const Area& area, const std::string& stem, int depth,
                   const std::vector<std::string>& classes) {
    const ObjectLayer* before = topLayer();
    player_.tap(Place(screen::centerOf(*area.node) - screen::designToWorld({})));
    game_.wait(SETTLE_SECONDS);
    game_.waitUntil(
        "to come to rest",
        [] {
            const auto block = screen::inputBlock();
            return Finding{!block, block.value_or("")};
        },
        PATIENCE_SECONDS);
    game_.wait(SETTLE_SECONDS);
    const ObjectLayer* after = topLayer();
    const auto name = screen::topClass();
    // Nothing opened, the tap led to a room, or this kind of screen is already on the path. The
    // last case keeps two screens that open each other from going round in circles.
    if (after == before || after->role() == ObjectLayer::Role::Room ||
        std::ranges::find(classes, name) != classes.end()) {
        return;
    }
    record("pair " + parent + ' ' + number(area.pixels.x) + ' ' + number(area.pixels.y) + ' ' +
           number(area.pixels.width) + ' ' + number(area.pixels.height) + ' ' + fileOf(stem, name));
    auto deeper = classes;
    deeper.push_back(name);
    visit(stem, depth + 1, deeper);
}

// What a tap at its centre reaches; a view as big as the screen only takes the swipes.
std::vector<Pairs::Area> Pairs::tapAreas() const {
    const ObjectLayer* layer = topLayer();
    const engine::Rect view = engine::director().visibleRect();
    std::vector<Area> areas;
    for (engine::Node* node : engine::director().shownNodes()) {
        const auto* widget = dynamic_cast<const engine::Widget*>(node);
        // The layer itself is left out, as are widgets outside it, those that take no touch and
        // those covered at their centre.
        if (node == layer || !widget || !widget->isTouchEnabled() || !screen::isWithin(node, *layer) ||
            !node->hitTest(screen::centerOf(*node)) || screen::obstacleTo(*node)) {
            continue;
        }
        const auto box = node->toWorld().bounds({0, 0, node->size().width, node->size().height});
        if (box.width >= view.width && box.height >= view.height / 2) {
            continue;
        }
        // Pictures count from the top left and the world from the bottom: in a view whose top is
        // 1000, a box with its top at 900 gets y = 100.
        areas.push_back({node, {box.x - view.x, view.top() - box.top(), box.width, box.height}});
    }
    return areas;
}

void Pairs::record(const std::string& line) const {
    // Parent and copies append to the same file. Their lines do not mix, because the parent waits
    // for a copy to end before it writes again.
    std::ofstream(fs::path(folder_) / "pairs.txt", std::ios::app) << line << '\n';
}

} // namespace replay
