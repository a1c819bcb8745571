#include "game/towers/projectiles/TheElectric.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace game {

void TheElectric::Awake() {
    m_lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    objLineRender = gameObject();
    // The origin is fixed here: the tower never moves.
    LIST_POS[0] = transform().position();
}

void TheElectric::ShowElectric(engine::Vector2 _end) {
    // Wakes the emitter (and fixes its origin) the first time.
    gameObject().SetActive(true);
    LIST_POS[1] = _end;
    if (engine::LineRenderer* line = m_lineRenderer.get()) {
        line->SetUseWorldSpace(true);
        line->SetPoints({LIST_POS[0], LIST_POS[1]});
    }
    // A strike that follows closely still shows for the whole time.
    CancelInvoke(kTurnOffTimer);
    Invoke(kTurnOffTimer, kShowTime, [this] { TurnOffLine(); });
}

void TheElectric::TurnOffLine() {
    if (engine::GameObject* line = objLineRender.get()) {
        line->SetActive(false);
    }
}

}  // namespace game
