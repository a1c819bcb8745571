/*
 * Reads the platform profile over the manager's defaults and publishes the outcome in state shared
 * by the running world. Awake loads the values, lets a command-line level override them, and
 * copies the chosen platform entry, mode and level into the shared fields; Start then counts the
 * level files and schedules Init, which passes the mode on to the player record. Parsing works on
 * a SceneValues copy, and a fault found by any reader ends it with a message, so a faulty document
 * is dropped whole. ProfileFault runs the same parser without needing a manager.
 */
#include "game/config/ThePlatformManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/config/JsonFields.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"

namespace game {

namespace {

using json = nlohmann::json;
using json_fields::Fail;
using json_fields::Indexed;
using GAME = ThePlatformManager::GAME;
using MODE = ThePlatformManager::MODE;
using ADS = ThePlatformManager::ADS;
using PLATFORM = ThePlatformManager::PLATFORM;

constexpr float kInitDelay = 2.0f;
// Level templates are numbered from 1 and stay below this number.
constexpr std::int32_t kLevelNumberLimit = 1000;

// What the profile file sets; whatever it leaves out keeps the manager's default.
struct SceneValues {
    GAME CHOOSING_PLATFORM;
    MODE CHOOSING_MODE;
    std::int32_t LEVEL_TESTTING;
    std::vector<PLATFORM> LIST_PLATFORM;
    ADS AD_PROVIDER;
};

// Maps each JSON key to the text member it fills. A new text field in PLATFORM needs a row here,
// or ReadPlatform rejects its key as unknown. The eGame key is left out because it holds an enum,
// not free text.
constexpr std::pair<std::string_view, std::string PLATFORM::*> kTextFields[] = {
    {"strName", &PLATFORM::strName},
    {"strAdAppId", &PLATFORM::strAdAppId},
    {"strAdId_Banner", &PLATFORM::strAdId_Banner},
    {"strAdId_Institial", &PLATFORM::strAdId_Institial},
    {"strAdId_Rewarded", &PLATFORM::strAdId_Rewarded},
    {"strTestDeviceAd", &PLATFORM::strTestDeviceAd},
    {"strVideoAdsID", &PLATFORM::strVideoAdsID},
    {"LinkLikeMe", &PLATFORM::LinkLikeMe},
    {"LinkMoreGame", &PLATFORM::LinkMoreGame},
    {"LinkFacebook", &PLATFORM::LinkFacebook},
    {"strEmailContact", &PLATFORM::strEmailContact},
    {"strEmailBugReport", &PLATFORM::strEmailBugReport},
};

std::string PLATFORM::*TextField(std::string_view name) {
    for (const auto& [known, field] : kTextFields) {
        if (known == name) {
            return field;
        }
    }
    return nullptr;
}

// Takes 64 bits so that ReadLevel can test a number before narrowing it. OverrideTestingLevel uses
// the same test, which keeps the file and the command line to one range: 1 and 999 pass, 0 and
// 1000 do not.
bool IsLevelNumber(std::int64_t level) {
    return level >= 1 && level < kLevelNumberLimit;
}

// Builds the list of accepted names for an error message, such as "Testting, Release" for MODE.
// The separator is skipped while the list is still empty.
template <NamedEnum E>
std::string NameList() {
    std::string list;
    for (const std::string_view name : EnumNames<E>::names) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

// A value that is not a string and a string that names no enumerator end in the same message. Fail
// does not return, which is why no value follows it.
template <NamedEnum E>
E ReadEnum(const json& value, const std::string& where) {
    if (value.is_string()) {
        if (const auto parsed = TryParse<E>(value.get_ref<const std::string&>())) {
            return *parsed;
        }
    }
    Fail(where, "must be one of " + NameList<E>() + ", not " + json_fields::Excerpt(value));
}

std::string ReadText(const json& value, const std::string& where) {
    if (!value.is_string()) {
        Fail(where, "must be a text, not " + json_fields::Excerpt(value));
    }
    return value.get<std::string>();
}

std::int32_t ReadLevel(const json& value, const std::string& where) {
    // Accepts only JSON integers, so 5.0 and "5" are refused. Reading 64 bits first matters:
    // 4294967297 narrowed straight to 32 bits would become 1 and look like a real level.
    if (value.is_number_integer()) {
        if (const auto level = value.get<std::int64_t>(); IsLevelNumber(level)) {
            return static_cast<std::int32_t>(level);
        }
    }
    Fail(where, "must be a level number from 1 to 999, not " + json_fields::Excerpt(value));
}

void RequireObject(const json& value, const std::string& where) {
    if (!value.is_object()) {
        Fail(where, "must be an object, not " + json_fields::Excerpt(value));
    }
}

PLATFORM ReadPlatform(const json& entry, const std::string& where) {
    RequireObject(entry, where);
    // Checked before the fields are read because PLATFORM starts out as Android. Without this, an
    // entry that omits eGame would quietly count as the Android one.
    if (!entry.contains("eGame")) {
        Fail(where, "has no eGame, so it belongs to no platform");
    }
    PLATFORM platform;
    for (const auto& [key, value] : entry.items()) {
        // The full path goes into any message about this field, for example
        // LIST_PLATFORM[1].strName.
        const std::string at = where + "." + key;
        if (key == "eGame") {
            platform.eGame = ReadEnum<GAME>(value, at);
            continue;
        }
        std::string PLATFORM::*field = TextField(key);
        if (field == nullptr) {
            Fail(at, "is not a field of a platform entry");
        }
        platform.*field = ReadText(value, at);
    }
    return platform;
}

// Writes into `values` key by key, so a fault halfway leaves earlier keys already changed; callers
// must discard `values` when a fault is reported. Keys that are absent leave their value alone,
// and unknown keys are refused so that a misspelt setting does not pass unnoticed.
void ReadProfile(const json& profile, SceneValues& values) {
    RequireObject(profile, "the document");
    for (const auto& [key, value] : profile.items()) {
        if (key == "CHOOSING_PLATFORM") {
            values.CHOOSING_PLATFORM = ReadEnum<GAME>(value, key);
        } else if (key == "CHOOSING_MODE") {
            values.CHOOSING_MODE = ReadEnum<MODE>(value, key);
        } else if (key == "LEVEL_TESTTING") {
            values.LEVEL_TESTTING = ReadLevel(value, key);
        } else if (key == "AD_PROVIDER") {
            values.AD_PROVIDER = ReadEnum<ADS>(value, key);
        } else if (key == "LIST_PLATFORM") {
            if (!value.is_array()) {
                Fail(key, "must be a list of platform entries");
            }
            // The document's list replaces the default one instead of extending it. An empty list
            // in the file therefore leaves no platform entries at all.
            values.LIST_PLATFORM.clear();
            for (std::size_t i = 0; i < value.size(); ++i) {
                values.LIST_PLATFORM.push_back(ReadPlatform(value[i], Indexed(key, i)));
            }
        } else {
            Fail(key, "is not a setting of the platform profile");
        }
    }
}

// Reads the profile's text over `values`; what is wrong with it, if anything.
std::optional<std::string> ReadProfileText(std::string_view text, SceneValues& values) {
    const std::optional<JsonFieldError> fault = json_fields::ReadDocument(
        text, [&values](const json& profile) { ReadProfile(profile, values); });
    if (!fault) {
        return std::nullopt;
    }
    // With a space the field and the problem read as one sentence, as in "LIST_PLATFORM[1] has no
    // eGame"; the colon is for faults marked inText.
    return fault->field + (fault->inText ? ": " : " ") + fault->problem;
}

// The values of the profile resource over `defaults`; the defaults alone (and one
// log line) when the resource is missing or malformed.
SceneValues LoadProfile(SceneValues defaults) {
    const std::string resource(ThePlatformManager::kProfileResource);
    const auto file = engine::Resources::FindFile(resource);
    if (!file) {
        engine::Debug::LogWarning(resource +
                                  " is missing: the build runs in its default mode, with no "
                                  "store links or contact addresses");
        return defaults;
    }
    const auto text = engine::Files::ReadFile(*file);
    if (!text) {
        return defaults;  // the reason is already logged
    }
    // Parsing goes into a copy, so `defaults` is still untouched when the text turns out to be
    // faulty and can be returned as it came.
    SceneValues read = defaults;
    const std::optional<std::string> problem = ReadProfileText(*text, read);
    if (!problem) {
        return read;
    }
    engine::Debug::LogError(file->string() + ": " + *problem +
                            "; the build keeps its default platform profile");
    return defaults;
}

}  // namespace

std::optional<std::string> ThePlatformManager::ProfileFault(std::string_view text) {
    // SceneValues has no default member values, so the braces are needed to give its enums and
    // level a defined start. What is read here is thrown away; only the message counts.
    SceneValues values{};
    return ReadProfileText(text, values);
}

void ThePlatformManager::Awake() {
    // A duplicate still copies the profile below, as the first one did.
    if (ManagerInstance<ThePlatformManager>::Claim(*this)) {
        engine::DontDestroyOnLoad(gameObject());
    }
    // Has to come before the lines below, which use the platform, mode and level it settles.
    ReadSceneValues();
    // The first entry for the chosen platform wins and later ones for the same platform are
    // ignored. The entry is copied, so changing LIST_PLATFORM afterwards does not reach
    // MAIN_PLATFORM.
    for (const PLATFORM& platform : LIST_PLATFORM) {
        if (platform.eGame == CHOOSING_PLATFORM) {
            MAIN_PLATFORM() = platform;
            break;
        }
    }
    eMODE() = CHOOSING_MODE;
    iLevelTesting() = LEVEL_TESTTING;
}

void ThePlatformManager::ReadSceneValues() {
    // The list can be moved out because LoadProfile hands it back on each path, either as the
    // default or replaced by the profile's. The braces fill SceneValues by position, so their
    // order must follow its declaration.
    SceneValues values = LoadProfile(
        {CHOOSING_PLATFORM, CHOOSING_MODE, LEVEL_TESTTING, std::move(LIST_PLATFORM), AD_PROVIDER});
    CHOOSING_PLATFORM = values.CHOOSING_PLATFORM;
    CHOOSING_MODE = values.CHOOSING_MODE;
    LEVEL_TESTTING = values.LEVEL_TESTTING;
    LIST_PLATFORM = std::move(values.LIST_PLATFORM);
    AD_PROVIDER = values.AD_PROVIDER;
    // Applied after the profile so that the command line wins over the file. Both fields change
    // together, since the level is meant for testing mode.
    if (testingLevelOverride_()) {
        CHOOSING_MODE = MODE::Testting;
        LEVEL_TESTTING = *testingLevelOverride_();
    }
}

void ThePlatformManager::Start() {
    if (Instance() != this) {
        return;  // a duplicate, destroyed at the end of its first frame
    }
    // Later than the data manager's first frame, which loads the player record.
    Invoke("Init", kInitDelay, [this] { Init(); });
    CountTotalLevel();
}

// With templates 1, 2 and 4 present, the search stops at 3 and the total is 2. If template 1 is
// missing, the field is not written and keeps the value it had.
void ThePlatformManager::CountTotalLevel() {
    for (std::int32_t n = 1; n < kLevelNumberLimit; ++n) {
        // Only the file's presence matters here; the battle reads the template.
        if (!engine::Resources::FindFile("Levels/LEVEL_" + std::to_string(n), {".json"})) {
            return;
        }
        TOTAL_LEVEL_IN_GAME = n;
    }
}

void ThePlatformManager::Init() {
    // Reads the shared mode when the delayed call runs, not when Start scheduled it, so a change
    // made to eMODE in between is what reaches the record.
    PlayerRecord::Change().TESTING_MODE = eMODE() == MODE::Testting;
}

bool ThePlatformManager::OverrideTestingLevel(std::int32_t level) {
    if (!IsLevelNumber(level)) {
        return false;
    }
    // Only stored here; ReadSceneValues picks it up during Awake. It lives in the world's shared
    // state, so it also applies to a duplicate manager created later in the same world.
    testingLevelOverride_() = level;
    return true;
}

}  // namespace game
