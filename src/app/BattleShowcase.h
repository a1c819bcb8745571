#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace app {

// `velmora --showcase N`: the battle of level N staged for a screenshot, the same
// every run. Added to the Gameplay scene once it is built, it drives the battle
// through the game's own code: it buys one tower of each of the seven kinds on the
// level's placements through the tower board, calls wave 3 as a tap on its mark
// does, sends the level's boss down the wave's first road and opens the skill board.
// With endInVictory the battle is then declared won, so the victory popup shows.
class BattleShowcase : public engine::Component {
public:
    explicit BattleShowcase(bool endInVictory = false) : endInVictory_(endInVictory) {}

    // Enough for the seven towers of any level.
    static constexpr int kCoins = 100000;
    static constexpr int kWave = 3;

protected:
    void Start() override;

private:
    engine::Routine Stage();
    void BuildOneTowerOfEachKind() const;
    void CallTheWave() const;
    void SendTheBoss() const;

    bool endInVictory_;
};

}  // namespace app
