#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Rotation;

// The loading screen: a cover in front of everything (popups included) with a spinner,
// faded in before a scene change and out after it. The fades run in unscaled time; the
// cover takes the pointer while it shows, so nothing is tapped half-loaded.
class Loading : public engine::Component {
public:
    // How long a cover or uncover takes (a half-second clip played at double speed).
    static constexpr float kFadeSeconds = 0.25f;
    // The spinner stops this long (game time) after a cover or uncover starts.
    static constexpr float kSpinnerSeconds = 2.0f;

    static Loading* Instance() { return ManagerInstance<Loading>::Slot().get(); }
    // A loading screen on its own canvas, under the given (persistent) parent.
    static Loading& Create(engine::GameObject& parent);

    void PlayLoading(bool _bool);
    void StopCircle();

    bool isCovering() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> m_cover;
    engine::Ref<engine::Image> m_coverImage;
    engine::Ref<Rotation> rotationCircle;
    engine::Tween m_fade;
};

}  // namespace game
