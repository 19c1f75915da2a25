/*
 * Carries out a script line by line: execute() reads the verb, decides whether the line is to be
 * skipped, and hands the remaining words to the method for it. Before the launch, prepare() takes
 * the commands that set up a saved game; afterwards control() and gesture() share the rest. Two
 * kinds of skipping are kept apart, one for a goal that was already reached and one for an `if`
 * that did not hold. Gestures go through the player, while time and the log belong to the game. A
 * line that cannot be carried out throws a Failure.
 */
#include "replay/Interpreter.h"

#include "app/Screens.h"
#include "core/CsvManager.h"
#include "core/ProgressManager.h"
#include "core/Records.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "replay/CarelessPlayer.h"
#include "replay/Expectations.h"
#include "replay/Pairs.h"
#include "replay/Screen.h"
#include "scene/CloseUp.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace replay {
namespace {

constexpr double SETTLE_SECONDS = 0.5;

GameScene& playScene() {
    auto* scene = GameScene::current();
    if (!scene) {
        throw Failure("expected the play scene, found " + screen::topClass());
    }
    return *scene;
}

Place readPlace(Words& words) {
    return Place(words.next("a place"));
}

engine::Key readButtonKey(const std::string& name) {
    for (const auto& [word, key] : {std::pair{"back", engine::Key::Back},
                                    {"enter", engine::Key::Enter},
                                    {"left", engine::Key::Left},
                                    {"right", engine::Key::Right}}) {
        if (name == word) {
            return key;
        }
    }
    throw Failure("expected back, enter, left or right, found " + name);
}

template <class Id>
std::string rowOf(Id id) {
    return std::to_string(static_cast<int>(id));
}

} // namespace

void Interpreter::execute(std::string_view line) {
    Words words(line);
    // Set anew for each line, so that `now` holds for its own line and no longer.
    player_.setPatient(!words.take("now"));
    const auto verb = words.next("a command");
    // These four verbs are looked at before the skipping, since a goal's stretch ends with
    // `reached` or the next `goal`. Behind the test for a skipped goal they would not be heard,
    // and the rest of the script would be passed over.
    if (verb == "goal") {
        beginGoal(words);
    } else if (verb == "reached") {
        endGoal();
    } else if (verb == "fumble") {
        fumble(words);
    } else if (verb == "pairs") {
        pairs(words);
    } else if (skipping_) {
        // Returns before the words are read to their end, so a skipped line is not checked for
        // mistakes. An `if` and its `end` in a skipped goal are not counted either.
        return;
    } else if (ifSkipping_ && verb == "if") {
        // With an outer `if` that is skipped and one inside it, the inner one raises the count to
        // 1, the first `end` brings it back to 0, and the second ends the skipping.
        ++skippedIfs_;
        return;
    } else if (verb == "end") {
        if (skippedIfs_ > 0) {
            --skippedIfs_;
        } else {
            // The `end` of an `if` that held comes here too and changes nothing.
            ifSkipping_ = false;
        }
    } else if (ifSkipping_) {
        return;
    } else if (verb == "if") {
        beginIf(words);
    } else if (verb == "allow") {
        game_.allowError(words.text());
    } else if (verb == "expect") {
        expect(words);
    } else if (!game_.isLaunched()) {
        if (!prepare(verb, words)) {
            // Gestures and waits also end here before a launch, since they need a running game.
            throw Failure('"' + verb + "\" is no command for a game that is not running");
        }
    } else if (!control(verb, words) && !gesture(verb, words)) {
        throw Failure('"' + verb + "\" is no command for a running game");
    }
    words.expectEnd();
    // Some commands take no step, so an error they log would otherwise go unnoticed until a later
    // line.
    game_.checkLog();
}

// Giving false has to leave the words unread, as the caller may offer them elsewhere. The same
// holds for control(), whose refusal passes them on to gesture().
bool Interpreter::prepare(const std::string& verb, Words& words) {
    if (verb == "given") {
        give(words);
    } else if (verb == "set") {
        set(words);
    } else if (verb == "launch") {
        game_.launch();
    } else if (verb == "resume") {
        game_.launch();
        player_.enterPlayScene();
    } else {
        return false;
    }
    return true;
}

bool Interpreter::control(const std::string& verb, Words& words) {
    if (verb == "wait") {
        game_.wait(words.nextNumber("seconds"));
    } else if (verb == "shot") {
        shoot(words.text());
    } else if (verb == "tree") {
        screen::printTree(std::cout);
    } else if (verb == "where") {
        // The world position of the design's origin is taken off, so the numbers printed are
        // relative to that origin.
        const engine::Vec2 point =
            player_.locate(words.take("slot") ? Place(readItem(words)) : readPlace(words)) - screen::designToWorld({});
        std::cout << std::lround(point.x) << ' ' << std::lround(point.y) << std::endl;
    } else if (verb == "open") {
        open(words.next("a class"));
    } else if (verb == "tour") {
        tour(words.next("screens or hints"));
    } else if (verb == "escape") {
        SceneManager::getInstance()->sceneWithFade(SceneType::Clear);
    } else if (verb == "listen") {
        // Remembers how many sounds there have been. Expectations on later lines then hear what is
        // played from here on, until the next `listen`.
        firstSound_ = game_.headless().audio().played().size();
    } else if (verb == "background" || verb == "foreground") {
        // The desktop breaks off a finger that is down when its window is minimised.
        if (verb == "background" && player_.isPressing()) {
            player_.cancel();
        }
        game_.setInBackground(verb == "background");
    } else {
        return false;
    }
    return true;
}

bool Interpreter::gesture(const std::string& verb, Words& words) {
    if (verb == "tap") {
        const auto place = readPlace(words);
        // Without a count it taps once; with a count of 0 it does not tap.
        for (int times = words.empty() ? 1 : static_cast<int>(words.nextNumber("a count")); times > 0; --times) {
            player_.tap(place);
        }
    } else if (verb == "select") {
        player_.tap(Place(readItem(words)));
    } else if (verb == "drag" || verb == "drop") {
        // `drag` starts at a place and `drop` at an item; both then need at least one place to
        // move to. Further places are passed in turn before the finger is lifted.
        player_.press(verb == "drag" ? readPlace(words) : Place(readItem(words)));
        do {
            const Place place = readPlace(words);
            // On the way to a goal every use is one that a player makes, who may tap instead.
            if (verb == "drop" && words.empty() && goal_ && player_.patience() > 0 && place.isNode() && place.node()) {
                checkTappable(*place.node());
            }
            player_.move(place);
        } while (!words.empty());
        player_.release();
    } else if (verb == "swipe") {
        swipe(words.next("left, right or down"));
    } else if (verb == "home") {
        player_.goHome();
    } else if (verb == "face") {
        face(words.next("a wall"));
    } else if (verb == "press") {
        player_.press(readPlace(words));
    } else if (verb == "move") {
        player_.move(readPlace(words));
    } else if (verb == "flick") {
        player_.move(readPlace(words), true);
    } else if (verb == "release") {
        player_.release();
    } else if (verb == "type") {
        player_.type(words.text());
    } else if (verb == "enter" || verb == "backspace") {
        player_.pressKey(verb == "enter" ? engine::Key::Enter : engine::Key::Backspace);
    } else if (verb == "key") {
        player_.pressButtonKey(readButtonKey(words.next("back, enter, left or right")));
    } else {
        return false;
    }
    return true;
}

// It may break into a goal, which is then given up.
void Interpreter::fumble(Words& words) {
    goal_.reset();
    skipping_ = false;
    const auto gestures = static_cast<int>(words.nextNumber("a count"));
    // Count and seed are read in separate statements, which fixes their order in the script: the
    // count comes first.
    CarelessPlayer careless(game_, player_, static_cast<std::uint32_t>(words.nextNumber("a seed")));
    careless.fumble(gestures);
    if (words.take("recover")) {
        careless.recover();
    }
}

// Also where a goal is skipped, since it is put before goals. It changes nothing, and without pictures it does nothing.
void Interpreter::pairs(Words& words) {
    const auto folder = words.next("a folder");
    const auto room = words.empty() ? std::string() : words.next("a room");
    if (!game_.isLaunched()) {
        throw Failure("expected a running game for pairs");
    }
    // The folder and the room are read even when no pictures are wanted, so that the line still
    // ends where execute() expects it to.
    if (shots_) {
        Pairs(game_, player_, (std::filesystem::path(*shots_) / folder).string()).draw(room);
    }
}

void Interpreter::beginGoal(Words& words) {
    // A new goal closes the one before it, so a script needs `reached` only where no other goal
    // follows.
    endGoal();
    // An `if` left open in the last stretch must not swallow the lines of this one.
    ifSkipping_ = false;
    skippedIfs_ = 0;
    // Taken off before the goal is read, since the goal would find it where its flag should be.
    const bool hinted = !words.take("unhinted");
    skipping_ = goal_.emplace(words).isReached();
    if (hinted && !skipping_) {
        expectHint();
    }
}

void Interpreter::endGoal() {
    if (goal_) {
        // A skipped goal is already reached, so this returns at the first look.
        game_.waitUntil(goal_->name(), [&] { return Finding{goal_->isReached(), "it still open"}; });
    }
    goal_.reset();
    skipping_ = false;
}

// What was under way may reach the goal by itself, on the way home.
void Interpreter::expectHint() {
    player_.goHome();
    // Asked again, because going home lets the game run on. A goal reached on the way needs no
    // hint, and its stretch is skipped.
    skipping_ = goal_->isReached();
    const auto hint = ProgressManager::getInstance()->getHint();
    if (!skipping_ && !(hint && goal_->isSubjectOf(*hint))) {
        throw Failure("expected a hint on " + goal_->name() + ", found " + (hint ? hint->getHintText() : "none"));
    }
}

void Interpreter::face(const std::string& wall) {
    const std::vector<std::string> walls{"front", "right", "back", "left"};
    const auto found = std::ranges::find(walls, wall);
    if (found == walls.end()) {
        throw Failure("expected front, right, back or left, found \"" + wall + '"');
    }
    // The position in the list is the wall's number: "back" gives 2.
    player_.face(static_cast<int>(found - walls.begin()));
}

void Interpreter::give(Words& words) {
    const auto flag = words.next("got, used or done");
    if (flag != "got" && flag != "used" && flag != "done") {
        throw Failure("expected got, used or done, found \"" + flag + '"');
    }
    do {
        if (flag == "done") {
            Condition::createWithId(rowOf(readCondition(words))).complate();
            // In a do-while loop this goes on to the condition, so the loop still ends when the
            // words run out.
            continue;
        }
        auto item = Item::createWithId(rowOf(readItem(words)));
        // An item that is to be used is obtained first, so `used` leaves both marks on it.
        item.obtainItem();
        if (flag == "used") {
            item.use();
        }
    } while (!words.empty());
    CsvManager::getInstance()->saveAll();
}

void Interpreter::set(Words& words) {
    auto& store = engine::store();
    const auto key = words.next("a key");
    // Looks at the first word in a copy, as it decides the type: `true` is stored as a boolean,
    // `-12` as a number, and `1.5` as text because of its point. Text takes the whole rest of the
    // line, not just this word.
    const auto first = Words(words).next("a value");
    if (first == "true" || first == "false") {
        store.setBool(key, words.next("a value") == "true");
    } else if (first.find_first_not_of("-0123456789") == std::string::npos) {
        store.setInt(key, std::stoi(words.next("a value")));
    } else {
        store.setString(key, words.text());
    }
    store.flush();
}

void Interpreter::expect(Words& words) {
    // Copied before `not` is taken, so that a failure repeats the expectation as the script has
    // it.
    const auto expected = Words(words).text();
    const bool negated = words.take("not");
    const auto look = readExpectation(words, game_, firstSound_);
    // Checked before the waiting starts, so a line with words too many fails at once and not after
    // a minute.
    words.expectEnd();
    const auto asExpected = [&] {
        auto finding = look();
        // Turns the answer round for `not`: something found gives true, true differs from negated
        // no more, and the expectation fails.
        finding.holds = finding.holds != negated;
        return finding;
    };
    // With `not` there is a single look. Waiting would let something pass that is there now and
    // goes away later.
    game_.waitUntil(expected, asExpected, negated ? 0 : player_.patience());
}

// It looks once, as `expect not` does, so that a walk can take another way from where it stands.
void Interpreter::beginIf(Words& words) {
    const bool negated = words.take("not");
    const auto look = readExpectation(words, game_, firstSound_);
    // `if not` with something that does hold compares true with true, so the block is skipped.
    ifSkipping_ = look().holds == negated;
}

void Interpreter::open(const std::string& name) {
    auto layer = Screens::create(name);
    if (!layer) {
        throw Failure("no screen is named " + name);
    }
    playScene().addObjectLayer(std::move(layer));
    // The step comes before the caller goes on to look at the screen, and it also brings up errors
    // logged while opening it.
    game_.step();
}

void Interpreter::tour(const std::string& what) {
    if (what != "screens" && what != "hints") {
        throw Failure("expected screens or hints, found \"" + what + '"');
    }
    if (!SentenceManager::getInstance()->haveFont()) {
        throw Failure("expected the device's language, found English standing in");
    }
    const bool hints = what == "hints";
    for (const auto& name :
         hints ? CsvManager::getInstance()->getCsvData(Hint::fileName())->getValues("id") : Screens::names()) {
        try {
            hints ? visitHint(name) : visitScreen(name);
        } catch (const std::exception& error) {
            // Puts the screen's name or the hint's id in front, since the message alone would not
            // tell where the tour stopped.
            throw Failure(name + ": " + error.what());
        }
    }
}

// The screen comes to rest before it is checked and drawn, and it is gone again before the next
// one opens. The targets are checked first, so a screen that fails leaves no picture.
void Interpreter::visitScreen(const std::string& name) {
    open(name);
    game_.wait(SETTLE_SECONDS);
    checkDropTargets();
    shoot(name + ".png");
    playScene().removeObjectLayer(static_cast<int>(playScene().getObjectLayers().size()));
    game_.wait(SETTLE_SECONDS);
}

// A release over the bar sends the item home; a target under it would take the item instead. An item is also used
// by a tap on its slot and one on its place, so a shown place takes a tap at its centre.
void Interpreter::checkDropTargets() {
    const auto* closeUp = dynamic_cast<const CloseUp*>(playScene().getObjectLayers().back().get());
    const engine::Node* bar = screen::find("itemList/board");
    // Layers other than close-ups have no drop targets, and without the bar on screen there is
    // nothing to compare them with.
    if (!closeUp || !bar) {
        return;
    }
    // Heights grow upwards here: with the bar's lower edge at 1000, a target may reach up to 1000
    // but not to 1001. Both are measured in the play scene, which makes them comparable.
    const float barBottom = bar->boundsIn(playScene()).y;
    const auto shown = engine::director().shownNodes();
    for (const engine::Widget* target : closeUp->dropTargets()) {
        if (target->boundsIn(playScene()).top() > barBottom) {
            throw Failure("the drop target " + screen::describe(*target) + " reaches under the inventory bar");
        }
        // A hidden target is excused from the tap, but not from the test against the bar, as it
        // may be shown later.
        if (std::ranges::find(shown, target) != shown.end()) {
            checkTappable(*target);
        }
    }
}

// Where a script drops an item, a tap with the item selected would have to reach the same place.
void Interpreter::checkTappable(const engine::Node& place) const {
    const auto* closeUp = dynamic_cast<const CloseUp*>(playScene().getObjectLayers().back().get());
    if (!closeUp) {
        return;
    }
    const auto targets = closeUp->dropTargets();
    // Scripts may also end a drop on a node that is no drop target; such a node is not judged
    // here.
    if (std::ranges::find(targets, &place) == targets.end()) {
        return;
    }
    if (const auto obstacle = screen::obstacleTo(place)) {
        throw Failure("the drop target " + screen::describe(place) + " takes no tap, for " + *obstacle);
    }
}

void Interpreter::visitHint(const std::string& id) {
    playScene().showHint(Hint::createWithId(id));
    game_.step();
    shoot("hint" + id + ".png");
    // Closes the hint as a player would, which also proves that its close button can be tapped.
    player_.tap(Place(std::string("hintTexture/close")));
}

void Interpreter::shoot(const std::string& file) {
    // Also without a picture, since building the frame finds missing and broken ones.
    const auto frame = engine::director().frame();
    if (shots_) {
        const auto path = std::filesystem::absolute(std::filesystem::path(*shots_) / file);
        // The name may contain folders of its own, so the folder is made from the full path and
        // not from the shot folder alone.
        engine::Files::createFolder(path.parent_path());
        game_.headless().screenshot(frame, engine::director().visibleRect(), path);
    }
}

void Interpreter::swipe(const std::string& way) {
    if (way == "left" || way == "right") {
        player_.swipe(way == "left" ? Player::Swipe::Left : Player::Swipe::Right);
    } else if (way == "down") {
        player_.swipe(Player::Swipe::Down);
    } else {
        throw Failure("expected left, right or down, found \"" + way + '"');
    }
}

} // namespace replay
