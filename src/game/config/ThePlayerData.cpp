/*
 * Looks up and updates the player's tower unlocks, skill stocks, stars and named flags. Enum
 * values are first turned into pointers to members, so a getter and its setter share one mapping;
 * a null pointer means the value has no field, and then getters return a fallback and setters do
 * nothing. Named flags live in pairs of parallel lists, and a level's index is its position in a
 * star list, so entries are only ever appended or changed in place.
 */
#include "game/config/ThePlayerData.h"
#include "game/foundation/SaturatingMath.h"

#include <algorithm>
#include <numeric>

#include "game/config/SkillKindTable.h"
#include "game/config/TowerKindTable.h"

namespace game {

namespace {

// The index of the first equal id; the lists' size when the id is absent.
std::size_t IndexOf(const std::vector<std::string>& ids, const std::string& id) {
    return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
}

// Appends to both lists at once, which keeps an id and its value at the same index. A known id
// whose index lies beyond the values is left alone, so the write stays in bounds.
void SetFlag(std::vector<std::string>& ids, std::vector<bool>& values, const std::string& id,
             bool value) {
    const std::size_t index = IndexOf(ids, id);
    if (index == ids.size()) {
        ids.push_back(id);
        values.push_back(value);
    } else if (index < values.size()) {
        values[index] = value;
    }
}

bool GetFlag(const std::vector<std::string>& ids, const std::vector<bool>& values,
             const std::string& id) {
    const std::size_t index = IndexOf(ids, id);
    // The bounds are tested before the value is read, so an absent id, or one without a value
    // beside it, reads as false.
    return index < ids.size() && index < values.size() && values[index];
}

// Stores the result only when it improves on the level's entry; false when there is none.
bool ImproveExisting(std::vector<int32_t>& stars, int32_t index, int32_t star) {
    if (index < 0 || static_cast<std::size_t>(index) >= stars.size()) {
        return false;
    }
    int32_t& stored = stars[static_cast<std::size_t>(index)];
    // Keeps the better result: with 3 stored and 1 offered, 3 stays. The function still returns
    // true then, because that tells SetStar the level has an entry and must not be appended again.
    stored = std::max(stored, star);
    return true;
}

using DIFFICUFT = TheEnumManager::DIFFICUFT;
using SKILL = TheEnumManager::SKILL;
using TOWER = TheEnumManager::TOWER;

// The record's field for a value; null for values that have none.
bool ThePlayerData::*UnlockFlagOf(TOWER tower) {
    const TowerKind* kind = TowerKindOf(tower);
    return kind != nullptr ? kind->unlockFlag : nullptr;
}

int32_t ThePlayerData::*SkillStockOf(SKILL skill) {
    const SkillKind* kind = SkillKindOf(skill);
    return kind != nullptr ? kind->stock : nullptr;
}

// One place ties a difficulty to its list for reading and writing alike. A new difficulty without
// a case here gets null, so its stars read as absent and its wins are not recorded.
std::vector<int32_t> ThePlayerData::*StarListOf(DIFFICUFT difficuft) {
    switch (difficuft) {
        case DIFFICUFT::Normal:
            return &ThePlayerData::LIST_STAR_NORMAL;
        case DIFFICUFT::Hard:
            return &ThePlayerData::LIST_STAR_HARD;
        case DIFFICUFT::Nightmate:
            return &ThePlayerData::LIST_STAR_NIGHTMATE;
        default:
            return nullptr;
    }
}

}  // namespace

bool ThePlayerData::CheckUnlockTower(TOWER _tower) const {
    bool ThePlayerData::*flag = UnlockFlagOf(_tower);
    return flag != nullptr && this->*flag;
}

void ThePlayerData::SetUnlockTower(TOWER _tower, bool _unlock) {
    if (bool ThePlayerData::*flag = UnlockFlagOf(_tower)) {
        this->*flag = _unlock;
    }
}

int32_t ThePlayerData::GetCurrentLevelOfPlayer() const {
    // After four Normal wins the list holds indexes 0 to 3, so the result 4 points at the fifth
    // level.
    return static_cast<int32_t>(LIST_STAR_NORMAL.size());
}

int32_t ThePlayerData::GetTotalStar(DIFFICUFT _difficuft) const {
    std::vector<int32_t> ThePlayerData::*list = StarListOf(_difficuft);
    if (list == nullptr) {
        return 0;
    }
    const std::vector<int32_t>& stars = this->*list;
    // The starting value is an int32_t so that the sum is carried in that type, and the saturating
    // addition avoids signed overflow on large stored values.
    return std::accumulate(stars.begin(), stars.end(), int32_t{0}, saturating::Add);
}

void ThePlayerData::SetStar(int32_t _indexLevel, int32_t _star, DIFFICUFT _difficuft) {
    std::vector<int32_t> ThePlayerData::*list = StarListOf(_difficuft);
    // The order of these tests matters. The null check guards the dereference, ImproveExisting
    // does the actual update when an entry exists, and only a Normal win on a level without one
    // gets past the last test.
    if (list == nullptr || ImproveExisting(this->*list, _indexLevel, _star) ||
        _difficuft != DIFFICUFT::Normal) {
        return;
    }
    // A first Normal win: the level opens in the harder difficulties with 0 stars.
    LIST_STAR_NORMAL.push_back(_star);
    for (std::vector<int32_t>* harder : {&LIST_STAR_HARD, &LIST_STAR_NIGHTMATE}) {
        // Compared after the Normal list has grown: if each list held 3 entries, Normal now has 4
        // and each harder list gains one 0. A list already as long as Normal is left as it is.
        if (harder->size() < LIST_STAR_NORMAL.size()) {
            harder->push_back(0);
        }
    }
}

int32_t ThePlayerData::GetStar(int32_t _indexoflevle, DIFFICUFT _difficuft) const {
    std::vector<int32_t> ThePlayerData::*list = StarListOf(_difficuft);
    if (list == nullptr) {
        return -1;
    }
    const std::vector<int32_t>& stars = this->*list;
    // A missing entry gives -1 rather than 0, because 0 is a real value in the harder lists: won
    // in Normal, not yet there.
    if (_indexoflevle < 0 || static_cast<std::size_t>(_indexoflevle) >= stars.size()) {
        return -1;
    }
    return stars[static_cast<std::size_t>(_indexoflevle)];
}

int32_t ThePlayerData::GetNumberOfSkill(SKILL e) const {
    int32_t ThePlayerData::*stock = SkillStockOf(e);
    // Here -1 separates a skill that has no stock field from one whose charges are used up, which
    // reads 0.
    return stock == nullptr ? -1 : this->*stock;
}

void ThePlayerData::SetNumberOfSkill(SKILL e, int32_t _number) {
    if (int32_t ThePlayerData::*stock = SkillStockOf(e)) {
        // Replaces the stock and does not add to it, so a caller that spends or grants charges has
        // to work out the new total first.
        this->*stock = _number;
    }
}

void ThePlayerData::SetActiveOfUpgradeSystem(const std::string& _id, bool _value) {
    SetFlag(LIST_ID_OF_UPGRADE_SYSTEM, LIST_VALUE_OF_UPGRADE_SYSTEM, _id, _value);
}

bool ThePlayerData::GetActiveOfUpgradeSystem(const std::string& _id) const {
    return GetFlag(LIST_ID_OF_UPGRADE_SYSTEM, LIST_VALUE_OF_UPGRADE_SYSTEM, _id);
}

void ThePlayerData::SetActiveOfArchivement(const std::string& _id, bool _value) {
    SetFlag(LIST_ID_OF_ARCHIVEMENT, LIST_VALUE_OF_ARCHIVEMENT, _id, _value);
}

bool ThePlayerData::GetActiveOfArchivement(const std::string& _id) const {
    return GetFlag(LIST_ID_OF_ARCHIVEMENT, LIST_VALUE_OF_ARCHIVEMENT, _id);
}

void ThePlayerData::AddPlayerScore(int32_t _score) {
    // Uses the saturating addition, so a very high score stays at the int32_t limit and does not
    // wrap to a negative number.
    iPlayerScore = saturating::Add(iPlayerScore, _score);
}

}  // namespace game
