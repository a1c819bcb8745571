#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/EnemyKinds.h"

namespace game {

// How one enemy kind looks, read from assets/Enemies/<kind>.json. Several kinds
// share a body and differ by tint; bosses are the same bodies, larger.
struct EnemyLook {
    // How the body moves while it walks: a stride bob, a crawl that squashes, or a
    // slow hover.
    enum class Motion { walk, crawl, fly };

    std::string sprite;  // required
    engine::Color tint = engine::Color::white();
    float scale = 1.0f;                     // of the render child
    engine::Vector2 bodyPoint{0.0f, 0.4f};  // where shots aim, from the feet
    engine::Vector2 barOffset{0.0f, 0.9f};  // the health bar, from the feet
    float colliderRadius = 0.3f;            // the skill zones' touch circle
    std::string deathSound;                 // clip name under "Audio/"; empty for none
    Motion motion = Motion::walk;
};

// The enemy templates, one per kind, registered at "Enemies/<kind>": a root with
// Enemy, EnemyMove, EnemyAnimation, a circle collider on IgnoreRaycast (taps go
// through) and the death sound's source; its first child is the render child
// (sprite and animator with the Move and Attack clips), then the body point and
// the health bar.
class EnemyTemplates {
public:
    using ENEMY = TheEnumManager::ENEMY;

    EnemyTemplates() = delete;

    static std::string TemplatePath(ENEMY eEnemy);
    // The kind whose template is at the path; none for any other path.
    static std::optional<ENEMY> KindOfTemplate(std::string_view path);
    // The look in a file's text; otherwise a message naming the file and the field.
    static std::variant<EnemyLook, std::string> ParseLook(std::string_view fileName,
                                                          std::string_view text);
    // The kind's shipped look file, read and parsed.
    static std::variant<EnemyLook, std::string> LoadLook(ENEMY eEnemy);
    static void Register(ENEMY eEnemy, const EnemyLook& look);
    // Registers every kind. Each reads its look file when its first enemy is built;
    // a missing or malformed file is then logged as an error naming the file (and
    // the field), and the kind gets a plain look so that the battle still runs.
    static void RegisterAll();
};

}  // namespace game
