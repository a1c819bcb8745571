/*
 * Replays a script by wrapping the shown platform in a ReplayPlatform and stepping a BattleSession
 * until the end frame, a quit request or a refusal from keepGoing.
 */
#include "sim/Replay.h"

#include <stdexcept>

#include "engine/io/Application.h"
#include "game/config/PlayerDataXml.h"
#include "sim/PlayerRecords.h"
#include "sim/ScriptPlatforms.h"

namespace sim {

BattleOutcome Replay(const InputScript& script, engine::Platform& shownOn,
                     const std::function<bool()>& keepGoing) {
    const game::PlayerDataXml::ReadResult read = game::PlayerDataXml::FromXml(script.playerXml);
    if (!read.record) {
        throw std::runtime_error("the script's player record cannot be read: " + read.error);
    }
    const TemporaryFolder folder;
    ReplayPlatform player(shownOn, script);
    BattleSession session(player, folder.path(), *read.record, script.level, script.seed,
                          script.tutorialDone);
    // Comes after the session is set up, because scaling silently does nothing without a data
    // manager.
    ScaleTowerDamage(script.towerDamage);
    // Script frame 0 is the next frame polled; until this call no scripted input is fed.
    player.StartCounting();
    while (!player.finished() && !engine::Application::quitRequested() &&
           (!keepGoing || keepGoing())) {
        session.Frames(1);
    }
    return BattleSession::Outcome();
}

}  // namespace sim
