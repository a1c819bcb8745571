#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

// The facade of a games-services provider (sign-in, leaderboard, achievements, the
// local user's profile). No provider is linked into this game: the player is never
// signed in, the provider calls do nothing, and the only state kept is the score,
// which grows with every win and lives in the player record.
class TheGooglePlayServicesManager : public engine::Component {
public:
    // The instance; when there is none, a new persistent object with the manager.
    static TheGooglePlayServicesManager& Instance();

    // Nothing sets it: without a provider no sign-in ever succeeds.
    bool bSignedIn = false;

    // The signed-in local user's name and identifier; empty when not signed in.
    std::string GetPlayerName() const { return {}; }
    std::string GetPlayerId() const { return {}; }
    // The sprite of the local user's picture; none when not signed in.
    std::optional<std::string> GetPlayerIcon() const { return std::nullopt; }

    // Provider calls; without a provider they have no effect.
    void InitGooglePlayerService() {}
    void SignIn() {}
    void UnlockArchievement(const std::string& /*id*/) {}
    void ShowArchivementUI() {}
    void ShowLeadboardUI() {}
    void PostHighScoreToLeadboard() {}
    void GameStart(std::int32_t /*_star*/) {}

    // Adds stars × (difficulty index + 1) × 500 to the player's score and saves it.
    void GameWinning(std::int32_t _star);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
};

}  // namespace game
