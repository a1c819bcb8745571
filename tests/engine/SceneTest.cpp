/*
 * Registers scenes as builder callbacks, requests changes between them and compares the log of
 * builds and lifecycle calls with an expected list. SceneManager::LoadScene only records a request
 * that is carried out at the end of the frame, while the harness's LoadScene changes the scene at
 * once. In both cases the old scene is torn down before the new builder runs. A "|" entry marks
 * the start of a frame run through the stage, which shows on which side of a frame something
 * happened.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LifecycleRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using lifecycle_test::Case;
using lifecycle_test::Recorder;
using lifecycle_test::Stage;

// "Menu" holds one object with recorder M; "Battle" one with recorder B. Their
// frame callbacks stay out of the log.
void RegisterMenuAndBattle(Stage& s, lifecycle_test::Hooks menuHooks = {}) {
    // The builder runs later, at load time. It copies the hooks because the parameter is gone by
    // then, and refers to the stage, which must outlive the registration.
    SceneManager::Register("Menu", [&s, menuHooks] {
        s.Note("build Menu");
        s.Add(GameObject::Create("menu"), "M", menuHooks).NoteFrameCallbacks(false);
    });
    SceneManager::Register("Battle", [&s] {
        s.Note("build Battle");
        s.Add(GameObject::Create("battle"), "B").NoteFrameCallbacks(false);
    });
}

void NoteScene(Stage& s) {
    s.Note("in " + SceneManager::ActiveSceneName());
}

// A Ref converts to false once its object has been destroyed, so it can be asked after a scene
// change where a plain pointer would dangle.
std::string Presence(const char* what, const Ref<GameObject>& object) {
    return std::string(what) + (object ? " exists" : " gone");
}

const Case kSceneCases[] = {
    {"LoadSceneReplacesTheSceneAtTheEndOfTheFrame",
     [](Stage& s) {
         // The request is made during frame 2 and the scene name is noted right after it. It still
         // reads "in Menu", since the teardown and the build of Battle follow only when the frame
         // ends.
         RegisterMenuAndBattle(s, {.update = [&s](Recorder&) {
                                   if (engine::Time::frameCount() == 2) {
                                       SceneManager::LoadScene("Battle");
                                       NoteScene(s);
                                   }
                               }});
         s.harness.LoadScene("Menu");
         NoteScene(s);
         s.Frames(3);
         NoteScene(s);
     },
     {"build Menu", "M:Awake", "M:OnEnable", "in Menu", "|", "|", "in Menu", "M:OnDisable",
      "M:OnDestroy", "build Battle", "B:Awake", "B:OnEnable", "|", "in Battle"}},
    {"DontDestroyOnLoadKeepsWholeTrees",
     [](Stage& s) {
         RegisterMenuAndBattle(s);
         s.harness.LoadScene("Menu");
         GameObject& popups = GameObject::Create("popups");
         engine::DontDestroyOnLoad(popups);
         Ref<GameObject> popup = &popups.CreateChild("popup");
         GameObject& music = GameObject::Create("music");
         Ref<GameObject> player = &music.CreateChild("player");
         // Marks a child instead of a root. The player must survive all the same, just as the
         // popup survives through its marked parent, while the unmarked "menu extra" goes.
         engine::DontDestroyOnLoad(*player);
         Ref<GameObject> menuObject = &GameObject::Create("menu extra");
         SceneManager::LoadScene("Battle");
         s.Frame();
         s.Note(Presence("popup", popup));
         s.Note(Presence("music player", player));
         s.Note(Presence("menu extra", menuObject));
     },
     {"build Menu", "M:Awake", "M:OnEnable", "|", "M:OnDisable", "M:OnDestroy", "build Battle",
      "B:Awake", "B:OnEnable", "popup exists", "music player exists", "menu extra gone"}},
    {"UnknownSceneIsLoggedAndTheCurrentOneKept",
     [](Stage& s) {
         RegisterMenuAndBattle(s);
         s.harness.LoadScene("Menu");
         SceneManager::LoadScene("Battle");
         // The unknown name is reported immediately and does not displace the request for Battle
         // already waiting, which the next frame carries out.
         SceneManager::LoadScene("Nowhere");
         s.Note(s.harness.Logged("Scene 'Nowhere' is not registered") ? "logged" : "silent");
         s.Frame();
         NoteScene(s);
     },
     {"build Menu", "M:Awake", "M:OnEnable", "logged", "|", "M:OnDisable", "M:OnDestroy",
      "build Battle", "B:Awake", "B:OnEnable", "in Battle"}},
    {"LoadingAtOnceAlsoReplacesTheScene",
     [](Stage& s) {
         RegisterMenuAndBattle(s);
         s.harness.LoadScene("Menu");
         s.harness.LoadScene("Battle");
         NoteScene(s);
         // A single root shows that Menu's object has really left the runtime and is not just
         // waiting to be removed.
         s.Note(std::to_string(s.harness.runtime().roots().size()) + " root");
     },
     {"build Menu", "M:Awake", "M:OnEnable", "M:OnDisable", "M:OnDestroy", "build Battle",
      "B:Awake", "B:OnEnable", "in Battle", "1 root"}},
    {"PersistentObjectShownByTheNextSceneIsEnabled",
     [](Stage& s) {
         GameObject& popup = GameObject::Create("popup");
         engine::DontDestroyOnLoad(popup);
         s.Add(popup, "P").NoteFrameCallbacks(false);
         Ref<GameObject> popupRef = &popup;
         // The popup is created before any scene is loaded and marked to persist, so it is still
         // there when this builder runs. The builder holds it through a Ref.
         SceneManager::Register("Menu", [&s, popupRef] {
             s.Note("build Menu");
             // Both switches take effect inside the builder: OnDisable and OnEnable are logged
             // before the first frame mark, and the popup ends up enabled.
             popupRef->SetActive(false);
             popupRef->SetActive(true);
         });
         s.harness.LoadScene("Menu");
         s.Frame();
     },
     {"P:Awake", "P:OnEnable", "build Menu", "P:OnDisable", "P:OnEnable", "|"}},
    {"ObjectsSpawnedWhileTheSceneTearsDownGoWithIt",
     [](Stage& s) {
         // Destroying Menu's object creates another one in the middle of the teardown. D wakes, is
         // enabled and is then destroyed in the same teardown, before Battle is built. Otherwise
         // it would leak into the new scene and the root count would be 2.
         RegisterMenuAndBattle(
             s, {.onDestroy = [&s](Recorder&) { s.Add(GameObject::Create("debris"), "D"); }});
         s.harness.LoadScene("Menu");
         s.harness.LoadScene("Battle");
         s.Note(std::to_string(s.harness.runtime().roots().size()) + " root");
     },
     {"build Menu", "M:Awake", "M:OnEnable", "M:OnDisable", "M:OnDestroy", "D:Awake", "D:OnEnable",
      "D:OnDisable", "D:OnDestroy", "build Battle", "B:Awake", "B:OnEnable", "1 root"}},
};

class Scenes : public testing::TestWithParam<Case> {};

TEST_P(Scenes, ChangeAsRequested) {
    lifecycle_test::PlayAndCompare(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, Scenes, testing::ValuesIn(kSceneCases), lifecycle_test::CaseName);

}  // namespace
