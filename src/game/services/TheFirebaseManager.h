#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

// The facade of an analytics service. No service is linked into this game, so every
// report has no effect; the screens and the shop call it where a report belongs.
// One persistent object, listening to the start and end of battles while active.
class TheFirebaseManager : public engine::Component {
public:
    static TheFirebaseManager* Instance() { return ManagerInstance<TheFirebaseManager>::Get(); }

    void Init() {}
    void PostEvent_StartLevel() {}
    void PostEvent_Winning() {}
    void PostEvent_Gameover() {}
    void PostEvent_BuyItemInShop(const std::string& /*_ItemName*/) {}
    void PostEvent_BuyCoin(const std::string& /*_ItemName*/) {}
    // Keys the screens use: "like_us", "facebook", "more_game", "report_email",
    // "contact_email", "leaderboard", "Archivement".
    void PostEvent_ClickButton(const std::string& /*_buttonName*/) {}
    void PostEvent_WatchAdsToGetFreeGem(const std::string& /*_nameAds*/) {}
    void PostEvent_CheckIn(const std::string& /*_nameAds*/) {}
    void GameWinning(std::int32_t /*_star*/) {}
    void GameDefeat(std::int32_t /*_star*/) {}
    void GameStart(std::int32_t /*_star*/) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
};

}  // namespace game
