/*
 * Runs the levels of the sorting game: board_ holds the rules' view of the skewers and bars_ the
 * pictures, and both must keep the same number of dango on each skewer. The first tap lifts a
 * skewer into lifted_, and the next drops its run, puts it back, or lifts another. A successful
 * drop is checked for a win and can be undone once. A win is stored, then leads behind the curtain
 * to the next level, or to close() after the last.
 */
#include "minigames/DangoPuzzle.h"

#include "core/ObjectConstants.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>

using namespace engine;
namespace Name = ObjectConstants::ObjectName;

namespace {

constexpr int LEVEL_COUNT = 3;
constexpr float LIFT = 200;
constexpr Color GRAY{166, 166, 166};
constexpr Color RED{235, 90, 90};
/// Where the skewers stand once the hint has brought in the spare one.
constexpr std::array HINT_X{49.86f, 158.23f, 266.61f, 374.98f, 483.35f, 591.72f};

std::string levelName(int level) {
    return numbered("DangoPuzzle_", level);
}

// Place 0 lies at 628 and place 3, the highest on a full skewer, at 805.3.
float heightOf(int place) {
    return 628 + 59.1f * static_cast<float>(place);
}

/// "dango_sakura 3.png" gives "dango_sakura".
std::string kindOf(const ImageView& dango) {
    const std::string& file = dango.textureName();
    return file.substr(0, file.find_first_of(" ."));
}

void loadTexture(ImageView& dango, int place) {
    // The lowest place has the plain picture, and the others a number: place 2 of dango_sakura
    // loads "dango_sakura 3.png".
    dango.loadTexture(kindOf(dango) + (place > 0 ? numbered(" ", place + 1) : "") + ".png");
}

/// From the bottom up.
std::vector<ImageView*> dangosOn(const Node& layout, int skewerNumber) {
    std::vector<ImageView*> dangos;
    // The search ends at the first missing number, so the names must run without a gap from
    // dango_1.
    for (int number = 1; auto* dango = dynamic_cast<ImageView*>(layout.findChild(numbered("dango_", number)));
         ++number) {
        if (dango->tag() == skewerNumber && dangos.size() < DangoBoard::SKEWER_CAPACITY) {
            dangos.push_back(dango);
        }
    }
    std::ranges::sort(dangos, {}, &Node::y);
    return dangos;
}

} // namespace

void DangoPuzzle::build() {
    // Resumes at the first level without a result, or at the last one if all have theirs.
    while (level < LEVEL_COUNT && store().getBool(levelName(level))) {
        ++level;
    }
    onTap(Name::BACK, [this] { backOnce(); });
    setup();
    setupTutorial(Conditions::DangoRulesSeen, Sentences::DangoRules1);
}

Widget& DangoPuzzle::backButton() const {
    return node(Name::BACK);
}

void DangoPuzzle::placeUI(float headerY) {
    GameLayer::placeUI(headerY);
    backButton().setY(restartButton().y());
}

void DangoPuzzle::setup() {
    store().setBool(numbered("Hint_", level), false);
    const Node& layout = loadBoard(levelName(level) + ".csb");
    lifted_.reset();
    setUndo({});
    bars_.clear();
    std::vector<DangoBoard::Skewer> skewers;
    for (int skewer = 0; auto* image = dynamic_cast<Widget*>(layout.findChild(std::to_string(skewer + 1))); ++skewer) {
        bars_.push_back({image, dangosOn(layout, skewer + 1)});
        skewers.emplace_back();
        for (const ImageView* dango : bar(skewer).dangos) {
            skewers.back().push_back(kindOf(*dango));
        }
        arrange(skewer);
        setupButton(skewer);
    }
    board_ = DangoBoard(std::move(skewers));
    // Measured while the skewers rest; raise() adds its height to this.
    skewerY_ = bar(0).image->y();
    bars_.back().image->setColor(level == LEVEL_COUNT ? RED : WHITE);
}

void DangoPuzzle::setupButton(int skewer) {
    bar(skewer).image->onTouch([this, skewer](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) {
            touchSkewer(skewer);
        }
    });
}

void DangoPuzzle::touchSkewer(int skewer) {
    if (!lifted_) {
        if (board_.count(skewer) > 0) {
            up(skewer);
        }
    } else if (const int from = *lifted_; from == skewer) {
        cancel();
    } else if (!board_.canPut(from, skewer)) {
        // A skewer that cannot take the run is lifted itself, in place of the first.
        cancel();
        up(skewer);
    } else if (put(skewer)) {
        // Kept as the way back: from is where the run lies now, and to is where it came from.
        setUndo(Move{skewer, from});
    }
}

void DangoPuzzle::up(int skewer) {
    // Any lift, even one that is cancelled, gives up the undo.
    setUndo({});
    lifted_ = skewer;
    const std::vector<ImageView*>& dangos = bar(skewer).dangos;
    for (auto dango = dangos.rbegin(); dango != dangos.rend(); ++dango) {
        // The top one, the rest of its run, and those that stay.
        const auto depth = dango - dangos.rbegin();
        // With a run of 2 on a skewer of 3, the log numbers them 1, 2, 3 from the top.
        const int group = depth < board_.runLength(skewer) ? 2 : 3;
        log("%d %s", depth == 0 ? 1 : group, (*dango)->name().c_str());
    }
    play(Block::Input, raise(skewer, LIFT));
}

void DangoPuzzle::cancel() {
    if (const std::optional<int> from = std::exchange(lifted_, {})) {
        play(Block::Input, raise(*from, 0));
    }
}

bool DangoPuzzle::put(int skewer) {
    const int from = lifted_.value();
    if (!board_.fits(from, skewer)) {
        cancel();
        return false;
    }
    playEffect(Sounds::WATER_DROP);
    board_.moveRun(from, skewer);
    // The pictures follow the counts that moveRun() has just set. They arrive in reverse order,
    // which does not matter, as a run is of one kind and arrange() sets place and texture.
    while (std::ssize(bar(from).dangos) > board_.count(from)) {
        bar(skewer).dangos.push_back(bar(from).dangos.back());
        bar(from).dangos.pop_back();
    }
    arrange(skewer);
    lifted_.reset();
    Timeline dropping = raise(from, 0);
    // The game's rule: a drop keeps input away for two moves' time.
    dropping.add(Step::hold(0, 2 * moveTime));
    play(Block::Input, dropping);
    if (isClear()) {
        clearAnimation();
    }
    return true;
}

bool DangoPuzzle::isClear() const {
    log("クリア判定");
    for (int skewer = 0; skewer < board_.skewerCount(); ++skewer) {
        log("i = %d", skewer);
        log("n = %d", board_.count(skewer));
    }
    return board_.isCorrect();
}

void DangoPuzzle::backOnce() {
    // A copy, because up() clears undo_. The drop waits for the time of the lift, and goes through
    // put() without canPut(). Nothing sets a new undo.
    if (const std::optional<Move> move = undo_) {
        up(move->from);
        play(Block::OwnInput, {{moveTime, [this, to = move->to] { put(to); }}, Step::hold(0, 2 * moveTime)});
    }
}

void DangoPuzzle::setUndo(std::optional<Move> move) {
    undo_ = move;
    backButton().setTouchEnabled(move.has_value());
    backButton().setColor(move ? WHITE : GRAY);
}

Timeline DangoPuzzle::raise(int skewer, float height) {
    Timeline glides;
    const auto glide = [&glides, height](Node& part, float y) {
        // Ends an earlier glide first. The target heights are absolute, so repeated lifts do not
        // add up.
        part.stopAllActions();
        glides.add({part, act::easeInOut(act::moveTo(moveTime, {part.x(), y + height}))});
    };
    glide(*bar(skewer).image, skewerY_);
    int place = 0;
    for (ImageView* dango : bar(skewer).dangos) {
        glide(*dango, heightOf(place++));
    }
    return glides;
}

void DangoPuzzle::arrange(int skewer) {
    int place = 0;
    for (ImageView* dango : bar(skewer).dangos) {
        dango->stopAllActions();
        dango->setPosition({bar(skewer).image->x(), heightOf(place)});
        dango->setLocalZ(1 + place);
        loadTexture(*dango, place++);
    }
}

void DangoPuzzle::giveHint() {
    store().setBool(numbered("Hint_", level), true);
    lifted_.reset();
    int skewer = 0;
    // Each x is set before arrange(), which reads it. bar() throws if the board has fewer than six
    // skewers.
    for (const float x : HINT_X) {
        bar(skewer).image->stopAllActions();
        bar(skewer).image->setPosition({x, skewerY_});
        arrange(skewer++);
    }
}

void DangoPuzzle::askToSkip() {
    playEffect(Sounds::YES_BTN, 0.7f);
    GameLayer::askToSkip();
}

void DangoPuzzle::clearAnimation() {
    // A skip ends the whole game, and counts for none of its levels.
    if (std::exchange(ClearFlg, false)) {
        // Level 4 stores its result under a key of its own, and still passes the test for closing
        // below.
        level = LEVEL_COUNT + 1;
    }
    storeResult(levelName(level));
    // The drop's shared block would end the celebration's early.
    const float seconds = level == LEVEL_COUNT ? 4 : 1;
    play(Block::OwnInput, {Step::hold(0, seconds)});
    celebrate(seconds);
    after(1, [this] {
        if (level >= LEVEL_COUNT) {
            close();
            return;
        }
        curtain([this] {
            ++level;
            restart();
        });
    });
}

void DangoPuzzle::close() {
    curtain([this] {
        playEffect(Sounds::GLASS);
        // Once the game has been cleared, a replay completes no condition here.
        if (!done(Conditions::GameCleared)) {
            complete(Conditions::DangoSolved);
            warnIfInventoryFull();
        }
        leave();
    });
}
