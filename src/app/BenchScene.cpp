/*
 * Builds a crowded scene of sprites, UI labels, world texts and particle systems as a steady load
 * for measuring frame times. The function at the end registers a builder under the scene's name;
 * that builder makes the camera and then calls the three helpers in turn. Positions, sizes, tints
 * and speeds all come from loop indices, so every build lays out the same objects. Two small
 * components, a spinner and a counter, change some of those objects on every update.
 */
#include "BenchScene.h"

#include <string>

#include "ScreenPlacement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;

// 300 sprites fill 15 rows of 20, so another count changes how high the grid reaches.
constexpr int kSprites = 300;
constexpr int kLabels = 60;
constexpr int kCountingLabels = 10;
constexpr int kWorldTexts = 40;
constexpr int kParticleSystems = 50;

// Turns its object at a fixed speed, as towers and projectiles turn.
class Spinner : public engine::Component {
public:
    explicit Spinner(float degreesPerSecond) : speed_(degreesPerSecond) {}

protected:
    void Update() override {
        engine::Vector3 angles = transform().localEulerAngles();
        // Scaling by the frame's time keeps the speed in degrees per second whatever the frame
        // rate: at 90 degrees per second a 0.02 s frame adds 1.8.
        angles.z += speed_ * engine::Time::deltaTime();
        transform().SetLocalEulerAngles(angles);
    }

private:
    float speed_;
};

// Shows the frame count, as a coin counter or timer changes its text.
class CountingLabel : public engine::Component {
protected:
    void Update() override {
        // The Text is looked up at each update, and an object without one is left alone.
        if (auto* text = GetComponent<engine::Text>()) {
            text->SetText(std::to_string(engine::Time::frameCount()));
        }
    }
};

void BuildSprites() {
    const Color tints[] = {Color::white(), Color::FromRGBA8(255, 180, 180),
                           Color::FromRGBA8(180, 200, 255, 200)};
    const float sizes[] = {0.5f, 0.8f, 1.1f};
    for (int i = 0; i < kSprites; ++i) {
        // Sprite 47 lands in column 7, row 2, which puts it at x = -2.24, y = -3.22; its z repeats
        // its y, so depth follows height row by row.
        const int column = i % 20;
        const int row = i / 20;
        GameObject& object = GameObject::Create("Sprite " + std::to_string(i));
        const float y = -4.5f + 0.64f * static_cast<float>(row);
        object.transform().SetPosition({-8.4f + 0.88f * static_cast<float>(column), y, y});
        object.transform().SetLocalScale(engine::Vector3::one() * sizes[i % 3]);
        auto& sprite = object.AddComponent<engine::SpriteRenderer>("test_marker");
        // The tint moves on once per three sprites while the size moves on at each one, so any
        // nine sprites in a row show all nine pairs. Sprite 5 gets the third size and the second
        // tint.
        sprite.SetColor(tints[(i / 3) % 3]);
        sprite.SetFlipX(i % 7 == 0);
        if (i % 2 == 0) {
            // Only even indices spin, so the speeds run from 30 to 118 degrees per second; sprite
            // 92 wraps round to 32.
            object.AddComponent<Spinner>(static_cast<float>(30 + i % 90));
        }
    }
}

void BuildTexts() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < kLabels; ++i) {
        GameObject& label = canvas.CreateChild("Label " + std::to_string(i));
        // Six labels to a row and ten rows: label 59 sits in column 5, row 9, with its corner at
        // (1070, 624).
        PlaceOnScreen(label,
                      engine::Rect{20.0f + 210.0f * static_cast<float>(i % 6),
                                   30.0f + 66.0f * static_cast<float>(i / 6), 200.0f, 40.0f});
        auto& text = label.AddComponent<engine::Text>();
        text.SetText("Label " + std::to_string(i) + " ∞");
        text.SetFontSize(20 + i % 3 * 4);
        text.SetColor(i % 2 == 0 ? Color::white() : Color::FromRGBA8(255, 220, 120));
        // The first ten labels lose this starting text at their first update, when the frame count
        // replaces it.
        if (i < kCountingLabels) {
            label.AddComponent<CountingLabel>();
        }
    }
    for (int i = 0; i < kWorldTexts; ++i) {
        GameObject& object = GameObject::Create("World text " + std::to_string(i));
        const float y = -4.0f + 0.2f * static_cast<float>(i);
        // The small z offset keeps a text from sharing the exact depth of a sprite at the same y.
        object.transform().SetPosition({-8.0f + 0.4f * static_cast<float>(i), y, y - 0.01f});
        auto& text = object.AddComponent<engine::TextMesh>();
        // Appended: GCC 12 at -O2 warns falsely (-Wrestrict) on "+" + std::string&&.
        std::string points = "+";
        points += std::to_string(10 * i);
        text.SetText(std::move(points));
        text.SetColor(Color::FromRGBA8(255, 240, 90));
    }
}

void BuildParticles() {
    // At 30 particles a second living 0.8 s on average, each system holds about 24 at once, or
    // 1200 over the 50 systems.
    const engine::ParticleSettings sparks{
        .rateOverTime = 30.0f,
        .radius = 0.1f,
        .coneAngle = 60.0f,
        .startLifetime = {0.6f, 1.0f},
        .startSpeed = {1.0f, 2.0f},
        .gravity = 2.0f,
        .startSize = 0.18f,
        .endSize = 0.04f,
        .startColor = Color::FromRGBA8(255, 200, 60),
        .endColor = Color::FromRGBA8(255, 40, 20, 0),
    };
    for (int i = 0; i < kParticleSystems; ++i) {
        GameObject& object = GameObject::Create("Sparks " + std::to_string(i));
        const float y = -4.0f + 0.16f * static_cast<float>(i);
        object.transform().SetPosition({-8.0f + 0.33f * static_cast<float>(i), y, y});
        object.AddComponent<engine::ParticleSystem>(sparks);
    }
}

}  // namespace

void RegisterBenchScene() {
    engine::SceneManager::Register(kBenchSceneName, [] {
        GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        BuildSprites();
        BuildTexts();
        BuildParticles();
    });
}

}  // namespace app
