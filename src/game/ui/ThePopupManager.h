#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/ManagerInstance.h"
#include "game/ui/PopupID.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace game {

// The popup layer: one canvas in front of every scene (sorting order 200) that survives
// scene changes and holds one screen per popup identifier. It shows and hides them by
// identifier, with their sounds, and posts no event (TheUIManager adds the events).
//
// Screens are built in code. A popup whose screen is written elsewhere registers its
// builder once, before or after the layer exists (BootGame is the place):
//
//   ThePopupManager::RegisterScreen(PopupID::Victory, [](engine::GameObject& screen) {
//       screen.AddComponent<Victory>();  // plus its widgets
//   });
//
// The builder fills `screen`, an inactive object stretched over the whole canvas. A
// popup without a builder gets a framed panel with its title and a close button.
class ThePopupManager : public engine::Component {
public:
    using POP_UP = PopupID;
    using ScreenBuilder = std::function<void(engine::GameObject& screen)>;

    struct POP_UP_ELEMENT {
        POP_UP ePopup;
        engine::Ref<engine::GameObject> objScreen;
    };

    static ThePopupManager* Instance() { return ManagerInstance<ThePopupManager>::Get(); }

    // Replaces the default screen of the popup; the live layer rebuilds it at once.
    static void RegisterScreen(POP_UP popUp, ScreenBuilder builder);

    void Show(POP_UP epopup);
    // Plays the click now and shows the popup after _timeDelay seconds of unscaled time,
    // so a paused battle does not hold it back.
    void Show(POP_UP epopup, float _timeDelay);
    engine::GameObject* GetPopUp(POP_UP epopup) const;
    void Hide(POP_UP epopup);
    // Closes every open popup without sound or event (a scene change).
    void HideAll();
    bool IsShowing() const;
    bool IsShowing(POP_UP epopup) const;
    // The open popup drawn in front (the last shown); null when none is open.
    engine::GameObject* TopScreen() const;
    void SetCameraForPopupCanvas(engine::Camera& camera);

    // The access sequence: popups opened in the menu, in this order, open AboutUs
    // in place of CheckIn.
    static void RegisterPopup(POP_UP popUp);
    static constexpr std::array<POP_UP, 8> kAccessSequence{
        POP_UP::Setting, POP_UP::Shop,    POP_UP::Setting, POP_UP::CheckIn,
        POP_UP::Shop,    POP_UP::Setting, POP_UP::CheckIn, POP_UP::Setting,
    };

    // Position i is the screen of identifier i.
    std::vector<POP_UP_ELEMENT> LIST_POPUP;

protected:
    void Awake() override;

private:
    void BuildScreen(POP_UP popUp);
    engine::Routine IeShow(POP_UP epopup, float _timeDelay);

    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        std::array<ScreenBuilder, EnumCount<PopupID>()> builders_;
        std::vector<POP_UP> m_PopUps;
    };
    static std::array<ScreenBuilder, EnumCount<PopupID>()>& builders_() {
        return engine::State<Shared>().builders_;
    }
    static std::vector<POP_UP>& m_PopUps() { return engine::State<Shared>().m_PopUps; }

    engine::Ref<engine::Canvas> m_CanvasOfPopup;
};

}  // namespace game
