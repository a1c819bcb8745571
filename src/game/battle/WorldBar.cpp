/*
 * Builds a two-sprite bar as a child of its owner and shows a fraction by scaling the fill sprite.
 * AddTo creates the child, the component and both sprites; SetValue then clamps each new fraction
 * and rescales the fill.
 */
#include "game/battle/WorldBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

constexpr engine::Vector2 kBarSize{0.8f, 0.1f};

// One tinted piece of the bar, growing rightwards from the bar's left edge.
engine::GameObject& AddBarSprite(engine::GameObject& bar, const char* name, engine::Color colour,
                                 int order) {
    engine::GameObject& part = bar.CreateChild(name);
    auto& sprite = part.AddComponent<engine::SpriteRenderer>(std::string("fx_bar"));
    sprite.SetSize(kBarSize);
    // The pivot on the left edge keeps that edge still while x is scaled.
    sprite.SetPivot({0.0f, 0.5f});
    sprite.SetColor(colour);
    sprite.SetSortingOrder(order);
    // Half the width left of the centre, so a full sprite spans -0.4 to 0.4.
    part.transform().SetLocalPosition({-kBarSize.x / 2.0f, 0.0f, 0.0f});
    return part;
}

}  // namespace

WorldBar& WorldBar::AddTo(engine::GameObject& owner, engine::Vector2 offset, Look look) {
    engine::GameObject& bar = owner.CreateChild("HpBar");
    bar.transform().SetLocalPosition({offset.x, offset.y, 0.0f});
    auto& worldBar = bar.AddComponent<WorldBar>();
    worldBar._bg = &AddBarSprite(bar, "Background", look.back, 0);
    worldBar._fg = &AddBarSprite(bar, "Fill", look.fill, 1);
    return worldBar;
}

void WorldBar::SetValue(float value) {
    value_ = engine::mathf::Clamp01(value);
    // Without a fill object the value is still stored for Value.
    if (engine::GameObject* fill = _fg.get()) {
        engine::Transform& t = fill->transform();
        const engine::Vector3 scale = t.localScale();
        t.SetLocalScale({value_, scale.y, scale.z});
    }
}

}  // namespace game
