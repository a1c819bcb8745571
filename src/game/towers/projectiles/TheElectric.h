#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace game {

// A lightning emitter of the electric tower: a two-point line from where the
// emitter stood when it was created to a struck point, shown for kShowTime.
// The object needs a LineRenderer.
class TheElectric : public engine::Component {
public:
    static constexpr float kShowTime = 0.13f;
    static constexpr const char* kTurnOffTimer = "TurnOffLine";

    engine::Ref<engine::LineRenderer> m_lineRenderer;
    engine::Ref<engine::GameObject> objLineRender;
    std::array<engine::Vector2, 2> LIST_POS;  // origin, end

    // Activates the own object and draws the line to _end.
    void ShowElectric(engine::Vector2 _end);
    void TurnOffLine();

protected:
    void Awake() override;
};

}  // namespace game
