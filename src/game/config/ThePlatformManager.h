#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

// The build's profile: the store platform, testing or release mode, the level that
// testing mode opens, and per platform the outside links, contact addresses and
// advertisement identifiers. The values come from the resource data/platform.json
// when the manager is created; the chosen platform's entry is then copied into
// static fields that every scene reads. At start it also counts the level templates.
class ThePlatformManager : public engine::Component {
public:
    enum class MODE : std::int32_t { Testting, Release };
    enum class GAME : std::int32_t { Android, iOS };
    // The advertisement provider of the build: none (never ready) or the game's own
    // house cards, for builds without an ad network.
    enum class ADS : std::int32_t { none, house };

    struct PLATFORM {
        std::string strName;
        GAME eGame = GAME::Android;
        std::string strAdAppId;
        std::string strAdId_Banner;
        std::string strAdId_Institial;
        std::string strAdId_Rewarded;
        std::string strTestDeviceAd;
        std::string strVideoAdsID;
        std::string LinkLikeMe;
        std::string LinkMoreGame;
        std::string LinkFacebook;
        std::string strEmailContact;
        std::string strEmailBugReport;

        bool operator==(const PLATFORM&) const = default;
    };

    static constexpr std::string_view kProfileResource = "data/platform.json";

    static ThePlatformManager* Instance() { return ManagerInstance<ThePlatformManager>::Get(); }

    // What is wrong with a profile's text ("LIST_PLATFORM[1] has no eGame"), as start-up
    // would log it; nothing for a profile the build can use.
    static std::optional<std::string> ProfileFault(std::string_view text);

    GAME CHOOSING_PLATFORM = GAME::Android;
    MODE CHOOSING_MODE = MODE::Release;
    // The length of the unbroken run of level templates numbered from 1.
    std::int32_t TOTAL_LEVEL_IN_GAME = 0;
    std::int32_t LEVEL_TESTTING = 1;
    ADS AD_PROVIDER = ADS::house;
    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        MODE eMODE = MODE::Release;
        std::int32_t iLevelTesting = 1;
        PLATFORM MAIN_PLATFORM;
        std::optional<std::int32_t> testingLevelOverride_;
    };
    static MODE& eMODE() { return engine::State<Shared>().eMODE; }
    static std::int32_t& iLevelTesting() { return engine::State<Shared>().iLevelTesting; }
    std::vector<PLATFORM> LIST_PLATFORM;
    // Keeps its previous value when the build's platform has no entry.
    static PLATFORM& MAIN_PLATFORM() { return engine::State<Shared>().MAIN_PLATFORM; }

    // Counts "Levels/LEVEL_<n>" for n from 1 up to the first gap, at most 999.
    void CountTotalLevel();
    // Writes the mode into the player record: true in Testting, false in Release.
    void Init();

    // The command line's `--testing-level N`: testing mode with level N for every
    // manager created afterwards, so call it before the game boots. False, and
    // nothing changed, unless N is a level number from 1 to 999; the command line
    // reports that to the user.
    static bool OverrideTestingLevel(std::int32_t level);

protected:
    void Awake() override;
    void Start() override;

private:
    // The scene values: the profile resource, then the command line's selection.
    void ReadSceneValues();

    static std::optional<std::int32_t>& testingLevelOverride_() {
        return engine::State<Shared>().testingLevelOverride_;
    }
};

template <>
struct EnumNames<ThePlatformManager::MODE> {
    static constexpr auto names = std::to_array<std::string_view>({"Testting", "Release"});
};

template <>
struct EnumNames<ThePlatformManager::ADS> {
    static constexpr auto names = std::to_array<std::string_view>({"none", "house"});
};

template <>
struct EnumNames<ThePlatformManager::GAME> {
    static constexpr auto names = std::to_array<std::string_view>({"Android", "iOS"});
};

}  // namespace game
