#pragma once

#include <initializer_list>
#include <map>
#include <utility>

#include "game/config/UpgradeData.h"

namespace test_fixtures {

// Bought upgrade records by member, each with the given percentage as both its
// increase and its decrease (an upgrade reads only one of them).
class ActiveUpgrades {
public:
    using UPGRADE = game::TheEnumManager::UPGRADE;

    ActiveUpgrades(std::initializer_list<std::pair<UPGRADE, float>> percents) {
        for (const auto& [upgrade, percent] : percents) {
            game::UpgradeData& record = records_[upgrade];
            record.isActived = true;
            record.fFactorUp = percent;
            record.fFactorDown = percent;
        }
    }

    game::UpgradeLookup Lookup() const {
        return [this](UPGRADE upgrade) -> const game::UpgradeData* {
            const auto found = records_.find(upgrade);
            return found == records_.end() ? nullptr : &found->second;
        };
    }

private:
    std::map<UPGRADE, game::UpgradeData> records_;
};

}  // namespace test_fixtures
