#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/hud/BoardKinds.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A number board: one value of the player record or of the running battle, rewritten
// whenever UPDATE_BOARD_INFO is posted. The gem and coin boards open the shop on a tap.
class TheBoardInfo : public engine::Component {
public:
    using BOARD_INFO = TheEnumManager::BOARD_INFO;

    static constexpr const char* kWaitingText = "...";

    // Adds the board to `board`, whose children already hold its label (and, for
    // the gem and coin boards, its button). Awake and the first refresh run with the
    // kind already set.
    static TheBoardInfo& AddTo(engine::GameObject& board, BOARD_INFO kind);

    // What the board shows now; nothing when it keeps its text (a battle board
    // outside a battle, a negative heart count).
    static std::optional<std::string> TextOf(BOARD_INFO board);

    BOARD_INFO eBoardInfo = BOARD_INFO::GemBoard;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Button> buButton;

    void UpdateBoard();
    void UpdateBoardForSure();
    engine::Routine WaitForDataRoutine();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_bWaitingForData = false;
};

}  // namespace game
