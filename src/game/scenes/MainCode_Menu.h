#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/checkin/CheckInOffer.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace game {

// The controller of the scene "Menu": its buttons, the automatic offer of the daily
// gift, and the feed of opened popups into the popup layer's access sequence. (The back
// key, which asks before quitting here, is BackKey's.)
class MainCode_Menu : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    // Unscaled: the offer waits for the menu to settle, not for the game clock.
    static constexpr float kCheckInDelay = 1.0f;

    // The daily check-in's offer to the menu.
    static CheckInOffer& CHECK_IN() { return CheckInOffer::Current(); }

    engine::Ref<engine::Button> buStart;
    engine::Ref<engine::Button> buShop;
    engine::Ref<engine::Button> buUpgrade;
    engine::Ref<engine::Button> buBook;
    engine::Ref<engine::Button> dailyRewards;
    // The scene's camera, for the popup canvas.
    engine::Ref<engine::Camera> mainCamera;

    static MainCode_Menu* Instance() { return ManagerInstance<MainCode_Menu>::Slot().get(); }

    engine::Routine CheckIn();
    engine::Routine ShowTextPlayerName();
    void OnPopup();
    // Developers' maintenance: forgets every stored preference (rating, sound and music
    // switches, tutorial) and logs "DONE". The game never runs it.
    static void DoSomething();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindButtons();
};

}  // namespace game
