#include "replay/CarelessPlayer.h"

#include "core/Progress.h"
#include "replay/Screen.h"
#include "replay/Script.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <array>

namespace replay {
namespace {

using engine::director;
using engine::Node;
using engine::Vec2;

constexpr int GESTURES_PER_CHECK = 25;
constexpr int CHECKS_PER_RECOVERY = 8;
constexpr double LOOK_SECONDS = 0.25;
constexpr int LOOKS_BEFORE_POKING = 8;
constexpr int MOST_LOOKS = 480;
constexpr int TRIES = 8;

Place placeAt(Vec2 location) {
    return Place(location - screen::designToWorld({}));
}

bool isReachable(const std::string& path) {
    const Node* node = screen::find(path);
    return node && !screen::obstacleTo(*node);
}

bool isInHeader(const Node& node) {
    const GameScene* scene = GameScene::current();
    return scene && screen::isWithin(&node, scene->header());
}

bool isInRoom() {
    return isReachable("footer/left") || isReachable("footer/right");
}

/// Careless hands can win a stage, and so come to a chapter that has no room yet.
bool isPastLastRoom() {
    return screen::topClass() == "Backdrop";
}

} // namespace

CarelessPlayer::CarelessPlayer(Game& game, Player& player, std::uint32_t seed)
    : game_(game), player_(player), random_(seed) {
    player_.setPatient(false);
    game_.setInBackground(false);
    if (player_.isPressing()) {
        player_.release();
    }
}

void CarelessPlayer::fumble(int gestures) {
    for (int count = 1; count <= gestures; ++count) {
        pause();
        gesture();
        if (count % GESTURES_PER_CHECK == 0 && count < gestures) {
            oneIn(CHECKS_PER_RECOVERY) ? recover() : settle();
        }
    }
}

// The gestures.

void CarelessPlayer::gesture() {
    const int dice = below(100);
    if (dice < 52) {
        tapAt(anyTarget());
    } else if (dice < 60) {
        tapRepeatedly();
    } else if (dice < 72) {
        dragItem();
    } else if (dice < 82) {
        dragOnPicture();
    } else if (dice < 86) {
        holdFinger();
    } else if (dice < 95) {
        swipe();
    } else if (dice < 96) {
        pullMemo();
    } else if (dice < 99) {
        type();
    } else {
        minimise();
    }
}

void CarelessPlayer::tapRepeatedly() {
    const Vec2 target = anyTarget();
    for (int taps = 2 + below(4); taps > 0; --taps) {
        tapAt(target);
        game_.wait(between(0, 0.25f));
    }
}

void CarelessPlayer::dragItem() {
    const Node* slot = anyTouchable([](const Node& node) { return isInHeader(node) && node.name() != "menu"; });
    pressAt(slot ? screen::centerOf(*slot) : anyPoint());
    moveTo(anyTarget());
    player_.release();
}

void CarelessPlayer::dragOnPicture() {
    pressAt(anyTarget());
    for (int legs = 1 + below(3); legs > 0; --legs) {
        moveTo(anyTarget());
    }
    player_.release();
}

// What was pressed may be hidden, covered or gone by the time that it is let go.
void CarelessPlayer::holdFinger() {
    pressAt(anyTarget());
    if (oneIn(2)) {
        moveTo(anyTarget());
    }
    game_.wait(between(0.2f, 4));
    if (oneIn(4)) {
        director().pointerCancel();
    }
    player_.release();
}

void CarelessPlayer::swipe() {
    constexpr std::array<Vec2, 4> WAYS{{{-200, 0}, {200, 0}, {0, -200}, {0, 200}}};
    const Vec2 start = anyTarget();
    pressAt(start);
    moveTo(start + WAYS[below(WAYS.size())]);
    player_.release();
}

void CarelessPlayer::pullMemo() {
    const Vec2 edge{screen::designToWorld({620, 0}).x, anyPoint().y};
    pressAt(edge);
    moveTo(edge - Vec2{150, 0});
    player_.release();
}

void CarelessPlayer::type() {
    constexpr std::array TEXTS{"a", "1234", "two words ", "%s,#|\\n"};
    if (oneIn(3)) {
        player_.pressKey(oneIn(2) ? engine::Key::Enter : engine::Key::Backspace);
    } else {
        player_.type(TEXTS[below(TEXTS.size())]);
    }
}

void CarelessPlayer::minimise() {
    pressAt(anyTarget());
    game_.setInBackground(true);
    player_.release();
    game_.setInBackground(false);
    game_.step();
}

// Some gestures come on the heels of the last, some in the very step in which a block ends, and some at leisure.
void CarelessPlayer::pause() {
    const int dice = below(100);
    if (dice < 30) {
        game_.wait(between(0, 0.1f));
    } else if (dice < 90) {
        const int stride = dice < 45 ? 1 : 15;
        for (int steps = 0; steps < 4 * engine::Director::STEPS_PER_SECOND && screen::inputBlock(); steps += stride) {
            game_.wait(static_cast<double>(stride) / engine::Director::STEPS_PER_SECOND);
        }
    } else {
        game_.wait(between(0, dice < 99 ? 1.5f : 12));
    }
}

// The checks.

void CarelessPlayer::settle() {
    Finding finding;
    for (int looks = 0; looks < MOST_LOOKS; ++looks) {
        if (finding = lookForWayOn(); finding.holds) {
            return;
        }
        // A story or a page of rules waits for a tap. The way out through the menu does not count.
        if (looks >= LOOKS_BEFORE_POKING) {
            if (const Node* node = anyTouchable(std::not_fn(isInHeader))) {
                tapAt(screen::centerOf(*node));
            }
        }
        game_.wait(LOOK_SECONDS);
    }
    throw Failure("expected a way on, found " + finding.found + " for good in " + screen::topClass());
}

Finding CarelessPlayer::lookForWayOn() {
    if (!GameScene::current()) {
        player_.enterPlayScene();
    }
    if (const auto block = screen::inputBlock()) {
        return {false, *block};
    }
    // A chapter whose collectibles are all found leaves its play scene for the clear scene at once.
    if (!GameScene::current()) {
        return {false, "no play scene"};
    }
    const GameScene& scene = *GameScene::current();
    // The offer of the tutorial is the one question that comes before there is a room.
    const bool accepts = !scene.getCurrentObjectLayer() && !oneIn(4);
    if ((!accepts && tapIfReachable("No")) || tapIfReachable("Yes") || tapIfReachable("close")) {
        return {false, "a dialog"};
    }
    if (!scene.header().isShown() || !scene.footer().isShown()) {
        return {false, "the bars hidden"};
    }
    // The tutorial offers only what its step is about.
    if (!done(Conditions::TutorialDone)) {
        return {isReachable("skip"), "the tutorial's Skip dead"};
    }
    return {isReachable("footer/back") || isInRoom() || isPastLastRoom(), "Back dead"};
}

void CarelessPlayer::recover() {
    settle();
    if (isPastLastRoom()) {
        return;
    }
    // Something that is still under way may undo a try.
    const auto insist = [this](const std::string& what, const std::function<bool()>& attempt) {
        for (int tries = 0; tries < 2 * TRIES; ++tries) {
            const bool succeeded = attempt();
            settle();
            if (succeeded) {
                return;
            }
            game_.wait(1);
        }
        throw Failure("expected " + what + ", found it dead for good in " + screen::topClass());
    };
    insist("Skip to end the tutorial", [this] { return done(Conditions::TutorialDone) || !tapIfReachable("skip"); });
    insist("Back to lead to the room", [this] { return !tapIfReachable("footer/back") && isInRoom(); });
    insist("a swipe to turn the room", [this] {
        // The room on top: the evening's dining room stands over the guest room.
        ObjectLayer* room = GameScene::current()->getCurrentObjectLayer();
        const auto before = room->getCurrentDirection();
        player_.swipe(Player::Swipe::Left);
        return room->getCurrentDirection() != before;
    });
    insist("the menu to open", [this] { return tapIfReachable("itemList/menu") && screen::showsClass("MenuLayer"); });
    // Building a frame finds missing and broken pictures.
    director().frame();
}

bool CarelessPlayer::tapIfReachable(const std::string& path) {
    const bool reachable = isReachable(path);
    if (reachable) {
        player_.tap(Place(path));
    }
    return reachable;
}

// The finger.

void CarelessPlayer::tapAt(Vec2 location) {
    pressAt(location);
    player_.release();
}

void CarelessPlayer::pressAt(Vec2 location) {
    player_.press(placeAt(location));
}

void CarelessPlayer::moveTo(Vec2 location) {
    player_.move(placeAt(location), oneIn(3));
}

Vec2 CarelessPlayer::anyPoint() {
    const engine::Rect view = director().visibleRect();
    return {view.x + between(0, view.width), view.y + between(0, view.height)};
}

Vec2 CarelessPlayer::anyTarget() {
    // Left to chance, most of the time would be spent in the menu, and little would be seen through to its end.
    const bool header = oneIn(3);
    const bool leaves = oneIn(12);
    const auto wanted = [&](const Node& node) {
        return (header || !isInHeader(node)) && (leaves || (node.name() != "Yes" && node.name() != "skip"));
    };
    const Node* node = oneIn(6) ? nullptr : anyTouchable(wanted);
    if (!node) {
        return anyPoint();
    }
    const engine::Size size = node->size();
    return node->toWorld().apply({size.width * between(0.25f, 0.75f), size.height * between(0.25f, 0.75f)});
}

const Node* CarelessPlayer::anyTouchable(const std::function<bool(const Node&)>& wanted) {
    std::vector<Node*> nodes = director().shownNodes();
    std::erase_if(nodes, [&](const Node* node) {
        return node->size().width == 0 || !node->hitTest(screen::centerOf(*node)) || !wanted(*node);
    });
    for (int tries = 0; tries < TRIES && !nodes.empty(); ++tries) {
        const auto chosen = nodes.begin() + below(static_cast<int>(nodes.size()));
        const Vec2 center = screen::centerOf(**chosen);
        if (director().visibleRect().contains(center) && std::ranges::count(director().nodesAt(center), *chosen) > 0) {
            return *chosen;
        }
        nodes.erase(chosen);
    }
    return nullptr;
}

} // namespace replay
