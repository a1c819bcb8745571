#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// An enemy entry of the encyclopedia: its button shows the kind's table row.
class EnemyInfo : public engine::Component {
public:
    // The TheEnumManager::ENEMY value described.
    std::int32_t iIndex = 0;
    // The button on the same object, found when created.
    engine::Ref<engine::Button> buThisButton;

    void ShowEnemyInfo();

protected:
    void Awake() override;
};

}  // namespace game
