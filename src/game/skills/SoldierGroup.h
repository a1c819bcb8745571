#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// What the guardian skill calls onto the map: it brings its soldiers out at their
// places around its own point, then goes away. Each soldier keeps its place as
// its home and fights there on its own.
class SoldierGroup : public engine::Component {
public:
    std::string objSoldier;  // the soldiers' template
    // One soldier per entry, from the group's point.
    std::vector<engine::Vector2> LIST_OFFSET;

protected:
    void Start() override;
};

}  // namespace game
