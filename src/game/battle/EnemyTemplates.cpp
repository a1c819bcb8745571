/*
 * Builds enemy objects from look files. RegisterAll gives every kind a builder under the path
 * TemplatePath makes; when a builder first runs, it gets the kind's look through ShippedLook,
 * LoadLook and ParseLook, and Build turns that look into components and children. Register does
 * the same with a look the caller supplies, without reading a file. A faulty file ends as a
 * message in the variant's string, which ShippedLook logs before it falls back to a plain look.
 */
#include "game/battle/EnemyTemplates.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ProceduralClips.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyAnimation.h"
#include "game/battle/EnemyMove.h"
#include "game/battle/WorldBar.h"
#include "game/config/JsonFields.h"

namespace game {

namespace {

constexpr std::string_view kTemplateFolder = "Enemies/";

using json_fields::Fail;
using json_fields::ReadName;
using json_fields::ReadPoint;
using json_fields::ReadPositive;
using nlohmann::json;
using ENEMY = TheEnumManager::ENEMY;
using Motion = EnemyLook::Motion;

// The clips on the animator and the names handed to EnemyAnimation both come from these constants,
// so they cannot drift apart.
constexpr const char* kMoveClip = "Move";
constexpr const char* kAttackClip = "Attack";
// Figures stand with their feet at a fifth of the image's height.
constexpr engine::Vector2 kFeetPivot{0.5f, 0.2f};
constexpr WorldBar::Look kBarLook{{0.15f, 0.1f, 0.08f, 0.85f}, {0.85f, 0.15f, 0.1f, 1.0f}};

// Returns -1 for a character that is no hex digit, which ReadColour takes as the sign of invalid
// text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "#rrggbb"
engine::Color ReadColour(const json& value, const std::string& field) {
    // A value that is not a string becomes empty text, so it fails the length test and gets the
    // same message as a malformed colour.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    int channels[3] = {};
    bool valid = text.size() == 7 && text[0] == '#';
    for (int i = 0; valid && i < 3; ++i) {
        // For "#1a2b3c" the first round reads '1' and 'a' and gives 1 * 16 + 10 = 26. A bad digit
        // clears valid, which ends the loop.
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        valid = high >= 0 && low >= 0;
        channels[i] = high * 16 + low;
    }
    if (!valid) {
        Fail(field, "must be a colour \"#rrggbb\"");
    }
    return engine::Color::FromRGBA8(channels[0], channels[1], channels[2]);
}

Motion ReadMotion(const json& value, const std::string& field) {
    const std::string& name = ReadName(value, field);
    if (name == "walk") {
        return Motion::walk;
    }
    if (name == "crawl") {
        return Motion::crawl;
    }
    if (name == "fly") {
        return Motion::fly;
    }
    Fail(field, "must be \"walk\", \"crawl\" or \"fly\"");
}

EnemyLook ReadLook(const json& root) {
    if (!root.is_object()) {
        Fail("(file)", "must be a JSON object");
    }
    // The sprite is the one required field; any other field left out keeps EnemyLook's default.
    if (!root.contains("sprite")) {
        Fail("sprite", "is missing");
    }
    EnemyLook look;
    for (const auto& [key, value] : root.items()) {
        if (key == "sprite") {
            look.sprite = ReadName(value, key);
        } else if (key == "tint") {
            look.tint = ReadColour(value, key);
        } else if (key == "scale") {
            look.scale = ReadPositive(value, key);
        } else if (key == "bodyPoint") {
            look.bodyPoint = ReadPoint(value, key);
        } else if (key == "barOffset") {
            look.barOffset = ReadPoint(value, key);
        } else if (key == "colliderRadius") {
            look.colliderRadius = ReadPositive(value, key);
        } else if (key == "deathSound") {
            // An explicit null gives an empty name, which Build takes as no sound.
            look.deathSound = value.is_null() ? std::string() : ReadName(value, key);
        } else if (key == "motion") {
            look.motion = ReadMotion(value, key);
        } else {
            // An unknown key fails the whole file, so a misspelt field is reported instead of
            // silently keeping its default.
            Fail(key, "unknown field");
        }
    }
    return look;
}

engine::AnimationClip MoveClip(Motion motion) {
    switch (motion) {
        case Motion::crawl:
            return engine::ProceduralClips::Squash(kMoveClip, 0.7f, 0.08f);
        case Motion::fly:
            return engine::ProceduralClips::Bob(kMoveClip, 1.4f, 0.12f);
        case Motion::walk:
            break;
    }
    return engine::ProceduralClips::Bob(kMoveClip, 0.5f, 0.05f);
}

engine::GameObject& AddRenderChild(engine::GameObject& root, const EnemyLook& look) {
    engine::GameObject& render = root.CreateChild("Render");
    // The scale sits on this child alone, so the root, its collider radius and the body point are
    // not multiplied by it.
    render.transform().SetLocalScale({look.scale, look.scale, 1.0f});
    auto& sprite = render.AddComponent<engine::SpriteRenderer>(look.sprite);
    sprite.SetPivot(kFeetPivot);
    sprite.SetColor(look.tint);
    render.AddComponent<engine::Animator>(std::vector<engine::AnimationClip>{
        MoveClip(look.motion), engine::ProceduralClips::Lunge(kAttackClip, 0.4f, 0.15f)});
    return render;
}

void Build(ENEMY eEnemy, const EnemyLook& look, engine::GameObject& root) {
    root.SetLayer(engine::Layer::IgnoreRaycast);
    auto& enemy = root.AddComponent<Enemy>();
    enemy.eEnemyID = eEnemy;
    root.AddComponent<EnemyMove>();
    auto& animation = root.AddComponent<EnemyAnimation>();
    root.AddComponent<engine::CircleCollider2D>().SetRadius(look.colliderRadius);
    engine::AudioSourceDef death;
    // Otherwise the death sound would play as soon as the enemy appears.
    death.playOnAwake = false;
    // The source is added even without a clip, so m_auEnemyDie is set for each enemy built here.
    if (!look.deathSound.empty()) {
        death.clip = engine::Resources::LoadAudioClip("Audio/" + look.deathSound);
    }
    enemy.m_auEnemyDie = &root.AddComponent<engine::AudioSource>(death);

    // The render child comes first: movement finds it as child 0.
    engine::GameObject& render = AddRenderChild(root, look);
    animation.m_animator = render.GetComponent<engine::Animator>();
    animation.m_aniMove = kMoveClip;
    animation.m_aniAttack = kAttackClip;

    engine::GameObject& body = root.CreateChild("BodyPoint");
    // Local to the root, whose position is the feet, so bodyPoint is an offset from the feet.
    body.transform().SetLocalPosition({look.bodyPoint.x, look.bodyPoint.y, 0.0f});
    enemy.m_tranBodyPoint = &body;

    WorldBar::AddTo(root, look.barOffset, kBarLook);
}

// The shipped look, or a plain one (the kind's name as its sprite) after logging
// why the file could not be used.
EnemyLook ShippedLook(ENEMY eEnemy) {
    auto loaded = EnemyTemplates::LoadLook(eEnemy);
    if (auto* look = std::get_if<EnemyLook>(&loaded)) {
        return *look;
    }
    engine::Debug::LogError("Enemy look " + std::get<std::string>(loaded));
    EnemyLook plain;
    plain.sprite = ToString(eEnemy);
    return plain;
}

}  // namespace

// The kind enemy_bone gives "Enemies/enemy_bone". LoadLook adds ".json" to this same path, and
// KindOfTemplate takes it apart again.
std::string EnemyTemplates::TemplatePath(ENEMY eEnemy) {
    return std::string(kTemplateFolder) + ToString(eEnemy);
}

std::optional<EnemyTemplates::ENEMY> EnemyTemplates::KindOfTemplate(std::string_view path) {
    if (!path.starts_with(kTemplateFolder)) {
        return std::nullopt;
    }
    return TryParse<ENEMY>(path.substr(kTemplateFolder.size()));
}

std::variant<EnemyLook, std::string> EnemyTemplates::ParseLook(std::string_view fileName,
                                                               std::string_view text) {
    EnemyLook look;
    const std::optional<JsonFieldError> fault =
        json_fields::ReadDocument(text, [&look](const json& root) { look = ReadLook(root); });
    if (fault) {
        // A fault in a field reads like: enemy_bone.json: field "sprite" is missing. A fault in
        // the text itself leaves out the word "field" and puts a colon after the place.
        const std::string where =
            fault->inText ? fault->field + ": " : "field \"" + fault->field + "\" ";
        return std::string(fileName) + ": " + where + fault->problem;
    }
    return look;
}

std::variant<EnemyLook, std::string> EnemyTemplates::LoadLook(ENEMY eEnemy) {
    const std::string path = TemplatePath(eEnemy) + ".json";
    // The loader takes the path without "assets/"; the prefix is there for the messages only.
    const std::string fileName = "assets/" + path;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        return fileName + ": missing";
    }
    return ParseLook(fileName, *text);
}

void EnemyTemplates::Register(ENEMY eEnemy, const EnemyLook& look) {
    // The look is captured by value, so the builder stays valid after the caller's object is gone.
    engine::RegisterTemplate(TemplatePath(eEnemy), [eEnemy, look](engine::GameObject& root) {
        Build(eEnemy, look, root);
    });
}

void EnemyTemplates::RegisterAll() {
    for (std::int32_t i = 0; i < EnumCount<ENEMY>(); ++i) {
        const auto eEnemy = static_cast<ENEMY>(i);
        // Read once, at the first enemy of the kind: most runs meet few kinds.
        auto look = std::make_shared<std::optional<EnemyLook>>();
        engine::RegisterTemplate(TemplatePath(eEnemy), [eEnemy, look](engine::GameObject& root) {
            // The shared pointer gives all copies of this builder one cache. The fallback look is
            // kept there too, so a faulty file is read and logged once per kind, not once per
            // enemy.
            if (!look->has_value()) {
                *look = ShippedLook(eEnemy);
            }
            Build(eEnemy, **look, root);
        });
    }
}

}  // namespace game
