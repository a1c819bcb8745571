#pragma once

#include "game/config/TowerKinds.h"

namespace engine {
class GameObject;
}

namespace game {

// The tower templates, one per buildable kind, registered at Tower::TemplatePath
// ("Towers/tower_archer", ...). Each is built on the common base (BuildBase) with
// the level pictures of its kind, the mount that carries its figures, pods and
// firing points at the art's offsets (docs/art-style.md), and its effects.
class TowerTemplates {
public:
    using TOWER = TheEnumManager::TOWER;

    TowerTemplates() = delete;

    // Registers the template of every buildable kind.
    static void RegisterAll();

    // What every tower shares: a tap marker of kind Tower with its collider (as
    // large as a placement's), and the range circle child "RangeCircle", returned,
    // which shows for kRangeCircleSeconds each time it is switched on. The barracks
    // builds on it.
    static engine::GameObject& BuildBase(engine::GameObject& root);

    static constexpr float kRangeCircleSeconds = 2.0f;
};

}  // namespace game
