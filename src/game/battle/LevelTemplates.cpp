/*
 * Registers a template for each usable level file and picks the path to load. RegisterAll reads
 * the files in number order and hands each good definition to Register, whose template passes it
 * to LevelBuilder when run. PathToLoad looks only at registered templates, so it must be called
 * after registration.
 */
#include "game/battle/LevelTemplates.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "game/battle/LevelBuilder.h"
#include "game/battle/LevelFile.h"

namespace game {

std::string LevelTemplates::TemplatePath(std::int32_t levelNumber) {
    return "Levels/LEVEL_" + std::to_string(levelNumber);
}

// Tests only that files exist, so a file refused by RegisterAll still counts. With files 1, 2 and
// 4 the result is 2.
std::int32_t LevelTemplates::CountFiles() {
    std::int32_t count = 0;
    while (count < kMaxLevels && engine::Resources::FindFile(TemplatePath(count + 1), {".json"})) {
        ++count;
    }
    return count;
}

std::optional<std::variant<LevelDefinition, LevelError>> LevelTemplates::ReadLevel(
    std::int32_t levelNumber) {
    const std::optional<std::string> text = engine::Resources::LoadText(TemplatePath(levelNumber));
    if (!text) {
        return std::nullopt;
    }
    return LevelFile::Read(*text);
}

LevelTemplates::Registered LevelTemplates::RegisterAll() {
    engine::RegisterTemplate(kTowerPosOfGlassMaps, [](engine::GameObject& root) {
        LevelBuilder::BuildPlacement(root, TheEnumManager::KIND_OF_MAPS::GlassMap);
    });
    engine::RegisterTemplate(kTowerPosOfSnowMaps, [](engine::GameObject& root) {
        LevelBuilder::BuildPlacement(root, TheEnumManager::KIND_OF_MAPS::SnowLand);
    });

    Registered registered;
    // A set, because levels share enemy kinds: each row ends up in enemyRows once, in sorted
    // order.
    std::set<std::string> rows;
    for (std::int32_t n = 1; n <= kMaxLevels; ++n) {
        auto read = ReadLevel(n);
        if (!read) {
            // A missing number ends the scan, while a refused file is only skipped: if level 3 is
            // malformed, level 4 is still registered.
            break;
        }
        if (auto* error = std::get_if<LevelError>(&*read)) {
            registered.refused.push_back(TemplatePath(n) + ".json: " + error->ToString());
            engine::Debug::LogError(registered.refused.back());
            continue;
        }
        auto& level = std::get<LevelDefinition>(*read);
        // The kinds must be collected before the level is moved into Register.
        for (const TheEnumManager::ENEMY kind : level.EnemyKinds()) {
            rows.insert(TheEnumManager::EnemyRowKey(kind));
        }
        Register(TemplatePath(n), std::move(level));
    }
    registered.enemyRows.assign(rows.begin(), rows.end());
    return registered;
}

// The template owns its definition, so it can be built long after the caller's copy is gone.
void LevelTemplates::Register(const std::string& path, LevelDefinition level) {
    engine::RegisterTemplate(path, [level = std::move(level)](engine::GameObject& root) {
        LevelBuilder::Build(root, level);
    });
}

std::string LevelTemplates::PathToLoad(std::int32_t levelNumber) {
    const std::string path = TemplatePath(levelNumber);
    return engine::HasTemplate(path) ? path : TemplatePath(1);
}

}  // namespace game
