/*
 * Calls the exported tressolin_ functions directly, as a host would, and looks for their effects
 * in the log, the message boxes, the saved data and the scene on show. Tests that need a layer
 * call enterSplash() first; without it no scene runs, a state the functions must also bear. A
 * restart switches the language where the outcome depends on it.
 */
#include "app/EntryPoints.h"

#include "core/DataManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "scene/FrameLayer.h"
#include "scene/ScriptChooser.h"
#include "support/GameTest.h"

#include <dlfcn.h>

namespace {

class EntryPoints : public GameTest {
protected:
    void enterSplash() {
        // Title is registered too, though only Splash is run, because answering the script
        // question moves on to it.
        for (const SceneType type : {SceneType::Splash, SceneType::Title}) {
            SceneManager::registerScene(type, [] { return engine::make<Ombrik::Scene>(); });
        }
        engine::director().runScene(SceneManager::getInstance()->scene(SceneType::Splash));
        wait(0.1f);
    }

    // Takes the last child of the current layer, so it is valid only while a FrameLayer is the
    // newest one there; the reference cast throws on any other type.
    static FrameLayer& frame() {
        const auto& children = SceneManager::getInstance()->currentLayer->children();
        return dynamic_cast<FrameLayer&>(*children.at(children.size() - 1));
    }
};

using ScriptChooser = EntryPoints;

} // namespace

TEST_F(EntryPoints, AreExported) {
    for (const std::string name :
         {"AppActivity_executeCpp", "AppActivity_provideIncentive", "AppActivity_showFrameLayer",
          "AppActivity_stopVideo", "AppActivity_showAlert", "AppActivity_isJapan", "AdManager_finishPersonalized"}) {
        // Finds the function by its plain name at run time, which works only if it has C linkage
        // and stays in the dynamic symbol table.
        EXPECT_TRUE(dlsym(RTLD_DEFAULT, ("tressolin_" + name).c_str())) << name;
    }
}

TEST_F(EntryPoints, AreHarmlessBeforeTheFirstScene) {
    tressolin_AppActivity_provideIncentive();
    tressolin_AppActivity_showFrameLayer();
    tressolin_AppActivity_stopVideo();
    tressolin_AppActivity_executeCpp(nullptr);
    tressolin_AppActivity_showAlert(nullptr);
    EXPECT_TRUE(backend().messageBoxes().empty());
}

TEST_F(EntryPoints, ReachTheirServices) {
    EXPECT_FALSE(tressolin_AppActivity_isJapan());
    restart(engine::Language::Japanese);
    EXPECT_TRUE(tressolin_AppActivity_isJapan());

    // The percent sign shows that the text is logged as it stands and not taken as a format.
    tressolin_AppActivity_executeCpp("100%s");
    EXPECT_TRUE(logged("100%s"));
    tressolin_AppActivity_showAlert("Hello");
    EXPECT_EQ(backend().messageBoxes().at(0).title, "Hello");
    tressolin_AdManager_finishPersonalized();
    EXPECT_TRUE(DataManager::getInstance()->isFinishPersonalized);

    enterSplash();
    tressolin_AppActivity_showFrameLayer();
    EXPECT_TRUE(frame().frameNode->child("movie").isShown());
}

TEST_F(ScriptChooser, StoresTheChoiceAndGoesOnToTheTitle) {
    for (const auto& [button, script] : {std::pair{"Yes", "Simplified"}, {"No", "Traditional"}}) {
        // Starts afresh for each answer, so the second round does not see the script stored by the
        // first.
        restart(engine::Language::Chinese);
        enterSplash();
        showScriptChooser();
        wait(1);
        // There is no way out of the window except by answering.
        EXPECT_FALSE(frame().closeButton->isShown());
        const engine::Node& answer = frame().frameNode->child(button);
        tap(answer.toWorld().apply(answer.size().center()));
        EXPECT_EQ(engine::store().getString(SentenceManager::LANGUAGE), script);
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::Title);
    }
}
