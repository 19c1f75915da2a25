/*
 * Takes the benchmark's figures and prints each beside its target. The measures in a window build
 * a WindowedGame on the data folder, bring it to the screen in question, and time its steps or its
 * processor use there. Where they need a saved game, the replay tool writes it into that same
 * folder first, so the game must not be built before. The first start and the whole replay are
 * timed from outside, as programs of their own. Whatever fails on the way is thrown and ends the
 * measure.
 */
#include "bench/Figures.h"

#include "app/Screens.h"
#include "bench/Measuring.h"
#include "bench/WindowedGame.h"
#include "engine/Files.h"
#include "engine/backend/DesktopLoop.h"
#include "replay/Interpreter.h"
#include "scene/GameScene.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>

namespace bench {
namespace {

using replay::Failure;

constexpr double STEP_MILLISECONDS = 1000.0 / engine::Director::STEPS_PER_SECOND;

// The pointers in arguments lead into command, taken by value because execv wants words that are
// not const. execv searches no PATH, so the first word has to be a path. It returns only when it
// fails; the child then leaves by _exit, without flushing the output buffers that it copied from
// the parent, and awaitSuccess sees a nonzero status.
pid_t spawn(std::vector<std::string> command, int errorOutput = STDERR_FILENO) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errorOutput, STDERR_FILENO);
        ::execv(arguments[0], arguments.data());
        ::_exit(EXIT_FAILURE);
    }
    if (child < 0) {
        throw Failure("cannot start " + command[0]);
    }
    return child;
}

void awaitSuccess(pid_t child) {
    // The status is zero only after a normal exit with code 0. So a game stopped by SIGTERM has to
    // catch the signal and exit with 0 to pass here.
    if (int status = 0; ::waitpid(child, &status, 0) < 0 || status != 0) {
        throw Failure("the measured program failed");
    }
}

double timeToFirstFrame(const Setup& setup, const std::string& dataFolder) {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) {
        throw Failure("cannot open a pipe");
    }
    const Stopwatch watch;
    // The game's error output goes into the pipe. This process has to close its own copy of the
    // writing end afterwards, or the read below would never come to an end.
    const pid_t game = spawn({setup.programs + "/tressolin", "--verbose", "--data-dir", dataFolder}, ends[1]);
    ::close(ends[1]);
    std::optional<double> time;
    std::string log;
    std::array<char, 4096> buffer{};
    // Reading goes on after the first frame, until the game has closed its end, so that a full
    // pipe cannot hold up its exit.
    for (ssize_t count = 0; (count = ::read(ends[0], buffer.data(), buffer.size())) > 0;) {
        log.append(buffer.data(), static_cast<std::size_t>(count));
        // The whole log is searched, since the message may be split between two reads. Once the
        // time is set, the signal is not sent again.
        if (!time && log.find(engine::FIRST_FRAME_LOG) != std::string::npos) {
            time = watch.milliseconds();
            ::kill(game, SIGTERM);
        }
    }
    ::close(ends[0]);
    if (!time) {
        throw Failure("the game showed no frame: " + log);
    }
    awaitSuccess(game);
    return *time;
}

/// In another process, since this one's game has to start afresh.
void prepareSavedGame(const Setup& setup, const std::string& lines) {
    // Each call overwrites the script of the call before, which has run to its end by then,
    // because awaitSuccess waits for it.
    const std::string script = setup.dataFolder + "/prepare.replay";
    engine::Files::write(script, lines);
    awaitSuccess(spawn({setup.programs + "/tressolin-replay", "--data-dir", setup.dataFolder, script}));
}

void skipToFirstRoom(const Setup& setup) {
    prepareSavedGame(setup, "given done TutorialDone Opening1Seen\nresume\n");
}

GameScene& enterFirstRoom(WindowedGame& game) {
    game.launch();
    replay::Player(game).enterPlayScene();
    return *GameScene::current();
}

/// Of one core, with all threads, in the real loop: after a moment to settle, over some seconds.
double processorUse(WindowedGame& game) {
    game.playInRealTime(2);
    const Stopwatch watch;
    const double before = processorMilliseconds();
    game.playInRealTime(5);
    // Processor time over real time: 750 ms used in 5000 ms give 15. Busy threads add up, so the
    // figure can pass 100.
    return 100 * (processorMilliseconds() - before) / watch.milliseconds();
}

void play(WindowedGame& game, const std::vector<std::string>& lines) {
    replay::Interpreter interpreter(game, std::nullopt);
    for (const std::string& line : lines) {
        interpreter.execute(line);
    }
}

/// The evening chapter, its door to the dining room open.
void skipToEvening(const Setup& setup) {
    prepareSavedGame(setup, "given done TutorialDone Opening1Seen Stage1Left Opening2Seen Stage2Left Opening3Seen "
                            "Stage3Left GameCleared HowToMoveShown EveningDoorUnlocked\n");
}

struct Use {
    double percent = 0;
    engine::Size window;
};

/// With its leaves falling, its logo shown and its prompt blinking.
Use titleUse(const Setup& setup) {
    skipToFirstRoom(setup);
    WindowedGame game(setup.dataFolder);
    game.launch();
    constexpr float UNTIL_ALL_SHOWN = 8;
    game.wait(UNTIL_ALL_SHOWN);
    // A braced list is evaluated in order, so the size is read after the real-time loop has run.
    return {processorUse(game), game.windowSize()};
}

/// From the step that takes the tap until the close-up is in the window.
double timeToOpen(WindowedGame& game, GameScene& scene, const std::string& name) {
    const Stopwatch watch;
    scene.addObjectLayer(Screens::create(name));
    // This one step also draws, as WindowedGame::step presents the frame. The waits further down
    // stay out of the time.
    game.step();
    const double time = watch.milliseconds();
    game.wait(0.2);
    scene.removeObjectLayer(static_cast<int>(scene.getObjectLayers().size()));
    game.wait(0.2);
    return time;
}

} // namespace

void measureStart(const Setup& setup) {
    constexpr int STARTS = 7;
    std::vector<double> times;
    for (int start = 0; start < STARTS; ++start) {
        // A folder of its own for each start, from 0 to 6, keeps a later one from finding what an
        // earlier one saved.
        times.push_back(timeToFirstFrame(setup, setup.dataFolder + "/" + std::to_string(start)));
    }
    printFigure("start to the first frame, median of " + std::to_string(STARTS) + " first starts", quantile(times, 0.5),
                400, "ms");
}

void measureCloseUps(const Setup& setup) {
    skipToFirstRoom(setup);
    WindowedGame game(setup.dataFolder);
    GameScene& scene = enterFirstRoom(game);
    const std::vector<std::string> names = Screens::names();
    const auto openAll = [&] {
        // The times come in the order of the names, so the position of the worst time also finds
        // its name.
        std::vector<double> times;
        for (const std::string& name : names) {
            times.push_back(timeToOpen(game, scene, name));
        }
        return times;
    };

    // A tap waits for the next step: half a step as a rule, and a whole one at worst.
    const std::vector<double> times = openAll();
    const auto worst = std::ranges::max_element(times);
    // With steps of 10 ms, a median of 12 ms would be printed as 17, and a worst time of 30 ms as
    // 40.
    printFigure("opening a close-up, tap to frame, median of " + std::to_string(names.size()),
                quantile(times, 0.5) + STEP_MILLISECONDS / 2, 25, "ms");
    printFigure("    the worst, " + names[worst - times.begin()], *worst + STEP_MILLISECONDS, 80, "ms");

    // What the heap keeps free for the next picture, it gives back only now and then: so count what is in use.
    const auto inUse = [] {
        ::malloc_trim(0);
        return residentMegabytes();
    };
    // The baseline is taken after the first round, so what is loaded once and kept does not count
    // as a gain, only what two further rounds add.
    const double before = inUse();
    openAll();
    openAll();
    printFigure("    memory gained by opening them all twice more", inUse() - before, 5, "MB");
    printFigure("    peak memory meanwhile", peakMegabytes(), 300, "MB");
}

void measureStillScreen(const Setup& setup) {
    skipToFirstRoom(setup);
    WindowedGame game(setup.dataFolder);
    enterFirstRoom(game);
    printFigure("processor use on a still screen, of one core", processorUse(game), 3, "%");
}

void measureTitle(const Setup& setup) {
    printFigure("processor use on an animated screen: the title", titleUse(setup).percent, TITLE_USE, "%");
}

void measureSteamingPot(const Setup& setup) {
    skipToEvening(setup);
    WindowedGame game(setup.dataFolder);
    play(game, {"resume", "face left", "tap left/coriddor", "tap door", "tap touch", "expect visible open", "tap touch",
                "expect top View17_20", "open TablePot17"});
    printFigure("    the dining room's steaming pot", processorUse(game), ROOM_USE, "%");
}

void measureTurningFan(const Setup& setup) {
    skipToEvening(setup);
    WindowedGame game(setup.dataFolder);
    play(game, {"resume", "face front", "expect shown front/fan1"});
    printFigure("    the guest room's turning fan", processorUse(game), ROOM_USE, "%");
}

void measureFullscreenTitle(const Setup& setup) {
    // As large as a fullscreen window, which a display without a window manager would leave at its first size.
    engine::Files::write(setup.dataFolder + "/window.txt", "3840 2160 0\n");
    const Use use = titleUse(setup);
    printFigure("    the title in a window of " + std::to_string(std::lround(use.window.width)) + " by " +
                    std::to_string(std::lround(use.window.height)),
                use.percent, 2 * TITLE_USE, "%");
}

void measureWalkthrough(const Setup& setup) {
    replay::Script script = replay::readScript(setup.walkthrough);
    // The leading given lines run in the replay tool, one by one, before this process builds its
    // game. A given further down goes to the interpreter like the other lines.
    while (!script.empty() && script.front().text.starts_with("given")) {
        prepareSavedGame(setup, script.front().text);
        script.erase(script.begin());
    }
    WindowedGame game(setup.dataFolder);
    replay::Interpreter interpreter(game, std::nullopt);
    for (const replay::Line& line : script) {
        try {
            interpreter.execute(line.text);
        } catch (const Failure& failure) {
            throw Failure(line.origin + ": " + failure.what());
        }
    }
    // Only steps that changed the picture are in here, so still moments do not pull the median
    // down.
    const std::vector<double>& times = game.frameTimes();
    printFigure("a moving frame, median of the walkthrough's " + std::to_string(times.size()), quantile(times, 0.5), 4,
                "ms");
    printFigure("    99 in 100 within", quantile(times, 0.99), 16, "ms");
    printFigure("peak memory over the walkthrough", peakMegabytes(), 300, "MB");
}

void measureReplay(const Setup& setup) {
    const Stopwatch watch;
    awaitSuccess(
        spawn({setup.programs + "/tressolin-replay", "--no-shots", "--data-dir", setup.dataFolder, setup.walkthrough}));
    printFigure("the walkthrough replayed without a window", watch.milliseconds() / 1000, 10, "s");
}

} // namespace bench
