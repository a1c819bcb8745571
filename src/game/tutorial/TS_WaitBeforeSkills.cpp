/*
 * Waits in a coroutine, then ends the step; the id is cleared first, so OnEndStep does not stop
 * the routine that called it.
 */
#include "game/tutorial/TS_WaitBeforeSkills.h"

namespace game {

void TS_WaitBeforeSkills::OnStartStep() {
    wait_ = StartCoroutine(Wait());
}

engine::Routine TS_WaitBeforeSkills::Wait() {
    co_await engine::WaitForSeconds{_waitSeconds};
    wait_.reset();
    if (!Finished()) {
        EndStep();
    }
}

void TS_WaitBeforeSkills::OnEndStep() {
    if (wait_) {
        StopCoroutine(*wait_);
        wait_.reset();
    }
}

}  // namespace game
