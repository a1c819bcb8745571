/*
 * Builds the template of a floating gold number and animates each copy: the age drives the fade
 * while the position climbs, and a TimeLife with the same lifetime ends the object. The number
 * itself is not set here.
 */
#include "game/battle/CoinGift.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "game/battle/TimeLife.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {
constexpr engine::Color kGold{1.0f, 0.85f, 0.25f, 1.0f};
constexpr float kCharacterSize = 0.5f;
}  // namespace

void CoinGift::RegisterTemplate() {
    engine::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        auto& text = root.AddComponent<engine::TextMesh>();
        text.SetColor(kGold);
        // Gold alone is lost on the light road the marks stand on.
        text.SetOutline(ui_widgets::CaptionOutline());
        text.SetCharacterSize(kCharacterSize);
        root.AddComponent<CoinGift>();
        auto& life = root.AddComponent<TimeLife>();
        life.eActive = TimeLife::ACTIVE::DESTROY;
        life.fTimelife = kLifeSeconds;
    });
}

void CoinGift::Update() {
    age_ += engine::Time::deltaTime();
    transform().SetPosition(transform().position() +
                            engine::Vector3{0.0f, kRiseSpeed * engine::Time::deltaTime(), 0.0f});
    if (auto* text = GetComponent<engine::TextMesh>()) {
        engine::Color colour = text->color();
        // Fades linearly: at 0.3 of the 1.2 seconds the alpha is 0.75. The clamp holds it at zero
        // if a frame runs past the lifetime.
        colour.a = std::clamp(1.0f - age_ / kLifeSeconds, 0.0f, 1.0f);
        text->SetColor(colour);
    }
}

}  // namespace game
