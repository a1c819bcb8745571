#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MyTowerData;
class TheButtonTower;

// The look before the buy: while the pointer rests on a card of the open buy board (a
// mouse hovering, a finger holding it down), the kind's range circle shows at the
// placement and a line above the board gives its damage, range and the seconds between
// its attacks. A tap still buys at once; nothing here takes a tap.
class BuyCardPreview : public engine::Component {
public:
    engine::Ref<TheButtonTower> board;
    // The line above the board: a strip with its text.
    engine::Ref<engine::GameObject> objStats;
    engine::Ref<engine::Text> txtStats;

    static std::string StatsText(const MyTowerData& record);

    // The circle on the field; null until a card is first looked at.
    engine::GameObject* rangeCircle() const { return circle_.get(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    const MyTowerData* CardUnderPointer() const;
    void Show(const MyTowerData& record, const engine::GameObject& placement);
    void Hide();

    // A field object of the battle scene, gone with it.
    engine::Ref<engine::GameObject> circle_;
};

}  // namespace game
