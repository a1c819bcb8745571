/*
 * Each activation starts one coroutine that waits, then destroys or deactivates the object.
 */
#include "game/battle/TimeLife.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void TimeLife::OnEnable() {
    float seconds = fTimelife;
    if (bUnscaleTime) {
        // At time scale 2 a life of 1 becomes 2 game seconds, which pass in 1 real second.
        seconds *= engine::Time::timeScale();
    }
    StartCoroutine(EndOfLife(seconds));
}

engine::Routine TimeLife::EndOfLife(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (eActive == ACTIVE::DESTROY) {
        engine::Destroy(&gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace game
