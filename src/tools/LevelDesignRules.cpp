/*
 * Holds a level that has already been read against the designer's rules and gives the first one
 * broken, as a field name and a message. Check runs the rule functions in a fixed order, and each
 * gives nothing when its part is in order. Later rules lean on earlier ones: CheckRoads makes sure
 * that a road has at least two points before CheckMarks takes its first one. Distances are in
 * world units; the HUD rule alone converts to screen pixels, through a default camera view.
 */
#include "tools/LevelDesignRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/battle/NearestWaveMark.h"
#include "game/config/JsonFields.h"
#include "game/hud/HudLayout.h"

namespace tools {

namespace {

using engine::Vector2;
using game::LevelDefinition;
using game::LevelError;
using game::json_fields::Indexed;
using Road = std::vector<Vector2>;

// Two decimals, for messages only; the rules compare the unrounded values.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // How far along the segment the nearest point lies, from 0 at a to 1 at b. Without the clamp
    // the distance would be to the endless line: for p (3, 1), a (0, 0) and b (2, 0) the raw value
    // is 6 / 4 = 1.5, held at 1, so the distance is the 1.41 to b. A segment of no length would
    // divide by zero and is taken as the point a.
    const float t =
        lengthSquared > 0.0f
            ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0f, 1.0f)
            : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

float DistanceToRoad(Vector2 p, const Road& road) {
    // A single point makes no segment, so the loop below would leave the distance at its maximum.
    // A road without points does give that maximum, and so is never too close.
    if (road.size() == 1) {
        return Vector2::Distance(p, road.front());
    }
    float best = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k + 1 < road.size(); ++k) {
        best = std::min(best, DistanceToSegment(p, road[k], road[k + 1]));
    }
    return best;
}

// The limits themselves count as inside.
bool Inside(Vector2 p, float halfWidth, float halfHeight) {
    return std::fabs(p.x) <= halfWidth && std::fabs(p.y) <= halfHeight;
}

// One axis is enough: (8, 0) is at the edge, (7.9, 4.4) is not.
bool AtTheEdge(Vector2 p) {
    return std::fabs(p.x) >= LevelDesignRules::kEdgeX || std::fabs(p.y) >= LevelDesignRules::kEdgeY;
}

// The first road closer to p than `clearance`, as a fault of `field`.
std::optional<LevelError> TooCloseToARoad(Vector2 p, const std::vector<Road>& roads,
                                          float clearance, const std::string& field) {
    for (std::size_t r = 0; r < roads.size(); ++r) {
        // The distance is to the centre line, so a clearance has to include half the road's width.
        // A distance equal to the clearance passes.
        const float distance = DistanceToRoad(p, roads[r]);
        if (distance < clearance) {
            return LevelError{field, Number(distance) + " from the centre line of road " +
                                         std::to_string(r) + " (at least " + Number(clearance) +
                                         ")"};
        }
    }
    return std::nullopt;
}

std::optional<LevelError> CheckNumbers(const LevelDefinition& level) {
    if (level.iOriginalHeart < 1) {
        return LevelError{"iOriginalHeart", "at least 1: a level without hearts is lost at once"};
    }
    if (level.iMAX_WAVE_CONFIG < 1) {
        return LevelError{"iMAX_WAVE_CONFIG", "at least 1: a level without waves never ends"};
    }
    // Far beyond any designed level: a typing slip, and sums with these overflow.
    const struct {
        const char* field;
        std::int32_t value;
        std::int32_t most;
    } limits[] = {
        {"iOriginalHeart", level.iOriginalHeart, LevelDesignRules::kMostHearts},
        {"iMAX_WAVE_CONFIG", level.iMAX_WAVE_CONFIG, LevelDesignRules::kMostWaves},
        {"iBasePriceForTowerPos", level.iBasePriceForTowerPos, LevelDesignRules::kMostStartCoins},
    };
    // The largest value itself is still accepted: 200 waves pass, 201 are refused.
    for (const auto& limit : limits) {
        if (limit.value > limit.most) {
            return LevelError{limit.field, std::to_string(limit.value) + " is absurd (at most " +
                                               std::to_string(limit.most) + ")"};
        }
    }
    return std::nullopt;
}

std::optional<LevelError> CheckRoads(const LevelDefinition& level) {
    for (std::size_t r = 0; r < level.ROADS.size(); ++r) {
        const Road& road = level.ROADS[r];
        const std::string field = Indexed("ROADS", r);
        if (road.size() < 2) {
            return LevelError{field, "a road needs at least two points"};
        }
        for (std::size_t k = 0; k < road.size(); ++k) {
            const std::string at = Indexed(field, k);
            if (!Inside(road[k], LevelDesignRules::kFarX, LevelDesignRules::kFarY)) {
                // The limits are written out in this text, as in the other position messages, so a
                // change to kFarX or kFarY has to be repeated here.
                return LevelError{at, "too far off the field (|x| <= 12 and |y| <= 8)"};
            }
            // Only neighbouring points are compared; a road may come back to a point it passed
            // earlier.
            if (k > 0 && road[k] == road[k - 1]) {
                return LevelError{at, "the same point as the one before"};
            }
        }
        // The size check above keeps road.size() - 1 from wrapping around and makes the two ends
        // different points.
        for (const std::size_t end : {std::size_t{0}, road.size() - 1}) {
            if (!AtTheEdge(road[end])) {
                return LevelError{Indexed(field, end),
                                  std::string(end == 0 ? "the first" : "the last") +
                                      " point must lie at the edge of the field or beyond "
                                      "(|x| >= 8 or |y| >= 4.5)"};
            }
        }
    }
    return std::nullopt;
}

std::optional<LevelError> CheckMarks(const LevelDefinition& level) {
    std::vector<Vector2> marks;
    for (const LevelDefinition::Mark& mark : level.MARK_GROUP) {
        marks.push_back(mark.pos);
    }
    // Each road chooses one mark by its first point, and several roads may choose the same one. A
    // mark that no road has chosen by the end of the loop would never be shown. A negative index
    // means that there was no mark to choose.
    std::vector<bool> shown(marks.size(), false);
    for (const Road& road : level.ROADS) {
        const std::int32_t index = game::NearestWaveMark::IndexFor(marks, road.front());
        if (index >= 0) {
            shown[static_cast<std::size_t>(index)] = true;
        }
    }
    for (std::size_t m = 0; m < marks.size(); ++m) {
        const std::string field = Indexed("MARK_GROUP", m);
        // Tested before the mark's use by a road, so a mark that breaks both rules is reported for
        // its position.
        if (!Inside(marks[m], LevelDesignRules::kMarkX, LevelDesignRules::kMarkY)) {
            return LevelError{field,
                              "must lie inside the field to be tapped "
                              "(|x| <= 8.4 and |y| <= 4.6)"};
        }
        if (!shown[m]) {
            return LevelError{field,
                              "no road shows this mark: another mark is nearer to "
                              "every road's first point"};
        }
    }
    return std::nullopt;
}

std::optional<LevelError> CheckPlacements(const LevelDefinition& level) {
    const std::vector<Vector2>& placements = level.TowerPos;
    for (std::size_t k = 0; k < placements.size(); ++k) {
        const Vector2 p = placements[k];
        const std::string field = Indexed("TowerPos", k);
        if (!Inside(p, LevelDesignRules::kPlacementX, LevelDesignRules::kPlacementY)) {
            return LevelError{field, "must lie inside the field (|x| <= 8.3 and |y| <= 4.3)"};
        }
        if (auto fault =
                TooCloseToARoad(p, level.ROADS, LevelDesignRules::kPlacementToRoad, field)) {
            return fault;
        }
        // Looks only at earlier placements, so each pair is measured once and the later one gets
        // the blame: if placements 0 and 2 are too close, the fault is reported on 2.
        for (std::size_t j = 0; j < k; ++j) {
            const float distance = Vector2::Distance(p, placements[j]);
            if (distance < LevelDesignRules::kPlacementToPlacement) {
                return LevelError{field, Number(distance) + " from " + Indexed("TowerPos", j) +
                                             " (at least 1.30)"};
            }
        }
        // Keeps a placement and a wave mark far enough apart to be tapped separately.
        for (std::size_t m = 0; m < level.MARK_GROUP.size(); ++m) {
            const float distance = Vector2::Distance(p, level.MARK_GROUP[m].pos);
            if (distance < LevelDesignRules::kPlacementToMark) {
                return LevelError{field, Number(distance) + " from " + Indexed("MARK_GROUP", m) +
                                             " (at least 1.20)"};
            }
        }
    }
    return std::nullopt;
}

std::optional<LevelError> CheckDecorations(const LevelDefinition& level) {
    for (std::size_t d = 0; d < level.decorations.size(); ++d) {
        // Measures from the decoration's position alone; the size of its sprite plays no part.
        if (auto fault = TooCloseToARoad(level.decorations[d].pos, level.ROADS,
                                         LevelDesignRules::kDecorationToRoad,
                                         Indexed("decorations", d) + ".pos")) {
            return fault;
        }
    }
    return std::nullopt;
}

// The battle's camera: at the origin, the default size, on the reference screen.
const engine::Camera::View kBattleView;

// The fixed panel of the battle HUD over the world point, if any: the point lies
// under it or nearer to it than `clearance` (world units).
const char* PanelOver(Vector2 world, float clearance) {
    const Vector2 screen = kBattleView.WorldToScreenPoint(world);
    // The clearance is in world units and the panels are in pixels, so it is converted first. The
    // panel then grows by the margin on each side, hence twice in width and height: at 80 pixels
    // per unit a clearance of 0.3 is 24 pixels, and a panel 100 wide is tested as 148. With a
    // clearance of 0 the panel is tested as it is.
    const float margin = clearance * kBattleView.pixelsPerUnit();
    for (const game::hud_layout::Panel& panel : game::hud_layout::kFixedPanels) {
        const engine::Rect rect = game::hud_layout::ScreenRect(panel.where);
        const engine::Rect grown{rect.x - margin, rect.y - margin, rect.width + 2.0f * margin,
                                 rect.height + 2.0f * margin};
        if (grown.Contains(screen)) {
            return panel.name;
        }
    }
    return nullptr;
}

std::string Point(Vector2 p) {
    return "(" + Number(p.x) + ", " + Number(p.y) + ")";
}

std::optional<LevelError> UnderAPanel(Vector2 p, float clearance, const std::string& field,
                                      const std::string& what) {
    if (const char* panel = PanelOver(p, clearance)) {
        return LevelError{field, what + " " + Point(p) + " lies under " + panel + " at 1280x720"};
    }
    return std::nullopt;
}

// The first kEntranceLength of the road in sight, in steps of kEntranceStep: where
// the player first sees the enemies that walk it.
std::vector<Vector2> Entrance(const Road& road) {
    // The orthographic size is half the height in view; the reference screen's proportions give
    // the half width from it.
    const float halfHeight = kBattleView.orthographicSize;
    const float halfWidth =
        halfHeight * engine::Camera::kReferenceWidth / engine::Camera::kReferenceHeight;
    std::vector<Vector2> entrance;
    float walked = 0.0f;
    for (std::size_t k = 0; k + 1 < road.size(); ++k) {
        const float length = Vector2::Distance(road[k], road[k + 1]);
        // Rounded down, so a step may be somewhat longer than kEntranceStep: a segment of 0.12
        // gets 2 steps of 0.06. At least one step is kept, so that a segment shorter than
        // kEntranceStep still adds its end and the division below is never by zero.
        const int steps = std::max(1, static_cast<int>(length / LevelDesignRules::kEntranceStep));
        for (int s = 0; s <= steps; ++s) {
            const Vector2 p = road[k] + (road[k + 1] - road[k]) *
                                            (static_cast<float>(s) / static_cast<float>(steps));
            // Length counts only from the first point in sight, so a long stretch off screen uses
            // up none of the entrance. The point shared by two segments is visited twice, which
            // adds a distance of 0.
            if (!entrance.empty()) {
                walked += Vector2::Distance(entrance.back(), p);
            }
            // Once the entrance has begun, points are kept even where the road leaves the view
            // again.
            if (!entrance.empty() || Inside(p, halfWidth, halfHeight)) {
                entrance.push_back(p);
            }
            if (walked >= LevelDesignRules::kEntranceLength) {
                return entrance;
            }
        }
    }
    // Reached when the road ends before the full length is walked; the result is empty if no
    // sampled point was in sight.
    return entrance;
}

std::optional<LevelError> CheckHudPanels(const LevelDefinition& level) {
    for (std::size_t k = 0; k < level.TowerPos.size(); ++k) {
        if (auto fault = UnderAPanel(level.TowerPos[k], LevelDesignRules::kHudClearance,
                                     Indexed("TowerPos", k), "the placement")) {
            return fault;
        }
    }
    for (std::size_t m = 0; m < level.MARK_GROUP.size(); ++m) {
        if (auto fault = UnderAPanel(level.MARK_GROUP[m].pos, LevelDesignRules::kHudClearance,
                                     Indexed("MARK_GROUP", m), "the wave mark")) {
            return fault;
        }
    }
    // Entrances get no extra clearance, unlike the placements and marks above: they are watched,
    // not tapped, so touching a panel's surroundings does no harm.
    for (std::size_t r = 0; r < level.ROADS.size(); ++r) {
        for (const Vector2 p : Entrance(level.ROADS[r])) {
            if (auto fault = UnderAPanel(p, 0.0f, Indexed("ROADS", r), "the road's entrance")) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<LevelError> LevelDesignRules::Check(const LevelDefinition& level) {
    // The order is part of the contract: moving CheckMarks ahead of CheckRoads would let it take
    // the first point of an empty road. It also decides which fault is reported when a level has
    // several.
    for (auto rule : {CheckNumbers, CheckRoads, CheckMarks, CheckPlacements, CheckDecorations,
                      CheckHudPanels}) {
        if (std::optional<LevelError> fault = rule(level)) {
            return fault;
        }
    }
    return std::nullopt;
}

}  // namespace tools
