/*
 * Leads from a fading cover to the start of play. showLogo brings in the logo and perhaps the
 * invitation, and only then does awaitTap open the cover to taps. A tap goes straight to
 * sceneTransition or, after a clear, through showSelect and perhaps showRestart, each panel fading
 * out before the next step runs. Touch blocks bridge those fades, so their lengths belong
 * together.
 */
#include "frontend/TitleScene.h"

#include "core/Animator.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Languages.h"
#include "core/ObjectConstants.h"
#include "core/Progress.h"
#include "core/ProgressManager.h"
#include "core/SoundManager.h"
#include "engine/Director.h"
#include "frontend/Lettering.h"
#include "frontend/LineAt.h"
#include "host/NativeLauncher.h"
#include "scene/MemoManager.h"
#include "scene/Timeline.h"

#include <algorithm>

using namespace engine;
namespace Names = Constants::TitleScene;

namespace {

// placeSkipButton counts from the same 1385, so the two change together.
constexpr float DESIGN_HEIGHT = 1385;
// This times both the movie and the departure 0.5 s after it.
constexpr float MOVIE_SECONDS = 30;

void fadeOutThen(Node& panel, Callback next) {
    panel.run({act::fadeOut(1), act::call([&panel] { panel.setVisible(false); }), act::call(std::move(next))});
}

} // namespace

TitleScene::TitleScene()
    : FrontEndScene(Names::NAME), logo_(node<ImageView>(Names::TITLE_NAME)), prompt_(node<ImageView>("start")),
      cover_(node(Names::FADE)), select_(node<Node>("select")), restart_(node<Node>("restart")) {}

void TitleScene::init() {
    MemoManager::getInstance()->enabled = false;
    createButtons();
    SoundManager::getInstance()->stopMusic();

    const float cropped = NativeLauncher::getFrameOutHeight();
    // With 100 cropped this gives (1385 - 200) / 1385, a scale of about 0.86, and the logo moves
    // down by 100; uncropped, it keeps scale 1.
    logo_.setScale(std::min(1.0f, (DESIGN_HEIGHT - 2 * cropped) / DESIGN_HEIGHT));
    logo_.setY(logo_.y() - cropped);
}

void TitleScene::createButtons() {
    for (const char* name : {Names::CHALLENGE, Names::TITLE_CHANGE, ObjectConstants::ObjectName::OBJ}) {
        node(name).setVisible(done(Conditions::GameCleared));
    }
    letter(logo_, "title");
    letter(prompt_, "text_title_start_");
    fadeImages();
}

void TitleScene::fadeImages() {
    setWidgetEvent(cover_, [this] {
        hidePrompt();
        if (done(Conditions::GameCleared)) {
            showSelect();
        } else {
            sceneTransition(SceneType::Play);
        }
    });
    // The cover stays for as long as the scene before this one takes to fade.
    const float hold = SceneManager::getInstance()->currentLayer ? 2 : 0;
    cover_.run({act::delay(hold), act::fadeOut(2), act::call([this] { showLogo(); })});
}

void TitleScene::showLogo() {
    const bool invites = !DataManager::getInstance()->isShowLineAt();
    const auto invite = [this, invites] {
        if (invites && LanguageRow::device().invitesToFollow) {
            addChild(LineAt::create());
        }
    };
    node(Names::CHALLENGE).run({act::delay(1), act::fadeIn(2)});
    // Taps are awaited from 3.2 s, or from 3.4 s as long as the invitation has not been put away,
    // since the extra 0.2 s hangs on that flag and not on the language.
    logo_.run({act::delay(1), act::easeInOut(act::fadeIn(2)), act::delay(invites ? 0.2f : 0), act::call(invite),
               act::delay(0.2f), act::call([this] { awaitTap(); })});
}

void TitleScene::awaitTap() {
    cover_.setTouchEnabled(true);
    prompt_.run(
        act::forever({act::easeInOut(act::fadeIn(0.8f)), act::delay(0.8f), act::easeInOut(act::fadeTo(1, 190))}));
}

void TitleScene::hidePrompt() {
    // The pulse has no end of its own and would go on changing the opacity against the fade-out.
    prompt_.stopAllActions();
    prompt_.run(act::fadeOut(0.2f));
}

void TitleScene::showSelect() {
    // From here the panels take the taps; another tap on the cover would run its callback and this
    // method again.
    cover_.setTouchEnabled(false);
    select_.setVisible(true);
    Timeline{{select_, act::fadeIn(1)}, {logo_, act::fadeOut(1)}, {node<Node>("titleBack"), act::fadeIn(1)}}.play(
        *this, Block::Input);

    const auto offer = [this](const std::string& name, const Callback& next) {
        auto& button = select_.child<Button>(name);
        letter(button, "text_title_select" + name + "_");
        // The callback outlives the call to offer, so it holds its own copy of next.
        setWidgetEvent(button, [this, next] {
            Timeline{{0, Sounds::YES_BTN_TITLE}, Timeline::Step::hold(0, 1)}.play(*this, Block::OwnInput);
            fadeOutThen(select_, next);
        });
    };
    offer("1", [this] { showRestart(); });
    offer("2", [this] { sceneTransition(SceneType::Play); });
}

void TitleScene::showRestart() {
    restart_.setVisible(true);
    Timeline{{restart_, act::fadeIn(1)}}.play(*this, Block::Input);
    letter(restart_.child<Button>(Names::TITLE), "texi_title_restart_");

    const auto offer = [this](const std::string& name, const char* sound, float blocked, const Callback& next) {
        auto& button = restart_.child<Button>(name);
        letter(button, "text_" + name + "_");
        setWidgetEvent(button, [=, this] {
            // Not the shared block, whose timed end would also end the one that guards the leaving.
            Timeline{{0, sound}, Timeline::Step::hold(0, blocked)}.play(*this, Block::OwnInput);
            fadeOutThen(restart_, next);
        });
    };
    // The panel's fade takes the first second of the block. Here the remaining 2 s overlap the
    // block that sceneTransition sets; for "no", the remaining second covers the select panel's
    // fade-in.
    offer("yes", Sounds::YES_BTN_TITLE, 3, [this] {
        // The reset waits for the panel to fade and comes before the change to the play scene is
        // asked for.
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneType::Play);
    });
    offer("no", Sounds::NO_BTN_TITLE, 2, [this] { showSelect(); });
}

void TitleScene::sceneTransition(SceneType type) {
    // Until the scene goes.
    Timeline{Timeline::Step::handDown()}.play(*this, Block::Input);
    auto& veil = addChild(BaseLayer::create(WHITE, 0));
    veil.setScale(2);
    // Gives the scene change the veil's own colour, so that one fade runs on into the other, and
    // lifts the input block just before. Both values are captured by copy, as the action runs
    // after sceneTransition has returned.
    const auto leaveThrough = [type](Color color) {
        return act::call([type, color] {
            verbs::release(Block::Input);
            SceneManager::getInstance()->sceneWithFade(type, 2, color);
        });
    };

    Animator* animator = Animator::getInstance();
    if (!animator->canShow(Animator::TITLE_MOVIE)) {
        veil.run({act::fadeIn(2), leaveThrough(WHITE)});
        return;
    }
    animator->showMovie(Animator::TITLE_MOVIE, MOVIE_SECONDS);
    logo_.run(act::fadeOut(0.2f));
    // The logo is gone after 0.2 s; at 0.5 s the veil turns from clear white to solid black in one
    // step, to match the black departure at 30.5 s.
    veil.after(0.5f, [&veil] {
        veil.setFill(BLACK);
        veil.setOpacity(255);
    });
    // On the scene itself, where skipping the movie cancels it.
    run({act::delay(MOVIE_SECONDS + 0.5f), leaveThrough(BLACK)});
}
