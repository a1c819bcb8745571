#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include "engine/core/World.h"

#include "game/foundation/EnumNames.h"
#include "game/foundation/EventSlot.h"

namespace game {

// The game status of the running world. It is kept across scene changes: a battle left
// halfway still reads Playing until the next battle sets Loading.
class TheGameStatusManager {
public:
    enum class GAME_STATUS : std::int32_t { Loading, Playing, Pausing, Victory, Gameover };

    TheGameStatusManager() = delete;

    // Stores the status. Only the step from Playing to Victory or Gameover posts
    // BattleEnded, on which the UI manager shows the end-of-battle popup 2 s of game
    // time later.
    static void SetGameStatus(GAME_STATUS eGameStatus);
    static EventSlot<GAME_STATUS>& BattleEnded() { return engine::State<Shared>().BattleEnded; }
    static bool CurrentStatus(GAME_STATUS eGameStatus);

private:
    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        GAME_STATUS CURRENT_STATUS = GAME_STATUS::Loading;
        EventSlot<GAME_STATUS> BattleEnded;
    };
    static GAME_STATUS& CURRENT_STATUS() { return engine::State<Shared>().CURRENT_STATUS; }
};

template <>
struct EnumNames<TheGameStatusManager::GAME_STATUS> {
    static constexpr auto names =
        std::to_array<std::string_view>({"Loading", "Playing", "Pausing", "Victory", "Gameover"});
};

}  // namespace game
