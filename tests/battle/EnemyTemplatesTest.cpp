// The enemy looks and the templates built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyAnimation.h"
#include "game/battle/EnemyMove.h"
#include "game/battle/EnemyTemplates.h"
#include "game/battle/WorldBar.h"
#include "support/Harness.h"

namespace {

using game::EnemyLook;
using game::EnemyTemplates;
using ENEMY = game::TheEnumManager::ENEMY;

// Walks the whole ENEMY enum by number, so a kind added to it fails here until its look can be
// loaded and its template instantiated.
TEST(EnemyTemplatesTest, EveryKindHasAShippedLookThatReads) {
    testing_support::Harness harness;
    for (std::int32_t i = 0; i < game::EnumCount<ENEMY>(); ++i) {
        const auto kind = static_cast<ENEMY>(i);
        const auto look = EnemyTemplates::LoadLook(kind);
        // The text after << is evaluated only when the expectation fails. That matters because
        // std::get for the error string would throw on a look that loaded well.
        EXPECT_TRUE(std::holds_alternative<EnemyLook>(look)) << std::get<std::string>(look);
        EXPECT_NE(engine::Instantiate(EnemyTemplates::TemplatePath(kind)), nullptr);
    }
    // A non-null object is not enough proof: a kind whose look is missing is still built and just
    // logs a line, as the next test shows. The log therefore has to be free of errors too.
    for (const auto& line : harness.logLines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

TEST(EnemyTemplatesTest, AKindWithoutItsLookFileIsReportedOnceAndStillBuilt) {
    testing_support::Harness harness;
    // With the harness's data folder as the sole root, the shipped look file for this kind is not
    // found.
    engine::Resources::SetRoots({harness.dataFolder()});
    EXPECT_NE(engine::Instantiate("Enemies/enemy_bug"), nullptr);
    EXPECT_NE(engine::Instantiate("Enemies/enemy_bug"), nullptr);
    // The roots are set by a static call and not on the harness, so they are emptied again before
    // the test ends.
    engine::Resources::SetRoots({});
    // Two copies were built from the same kind, but the report must appear exactly once. The full
    // text is compared, so the wording and the path are fixed here as well.
    EXPECT_EQ(std::count_if(harness.logLines().begin(), harness.logLines().end(),
                            [](const auto& line) {
                                return line.text ==
                                       "Enemy look assets/Enemies/enemy_bug.json: missing";
                            }),
              1);
}

TEST(EnemyTemplatesTest, AMalformedLookNamesItsFileAndField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each row breaks one rule and fixes the whole message. In the first row the text has 12
    // characters, so the parser fails at column 13, just past the end. Errors about the document
    // as a whole name "(file)" as the field, and an error inside a point carries its index, as in
    // barOffset[1].
    const Case cases[] = {
        {"{ \"sprite\": ", "Enemies/x.json: line 1, column 13: not valid JSON"},
        {"{ \"sprite\": \"a\", \"scale\": 1e309 }",
         "Enemies/x.json: (file): number overflow parsing '1e309'"},
        {"[1, 2]", "Enemies/x.json: field \"(file)\" must be a JSON object"},
        {"{ \"tint\": \"#ffffff\" }", "Enemies/x.json: field \"sprite\" is missing"},
        {"{ \"sprite\": \"\" }", "Enemies/x.json: field \"sprite\" must be a non-empty text"},
        {"{ \"sprite\": \"a\", \"tint\": \"#12345g\" }",
         "Enemies/x.json: field \"tint\" must be a colour \"#rrggbb\""},
        {"{ \"sprite\": \"a\", \"scale\": 0 }",
         "Enemies/x.json: field \"scale\" must be greater than 0"},
        {"{ \"sprite\": \"a\", \"bodyPoint\": [1] }",
         "Enemies/x.json: field \"bodyPoint\" must be a point [x, y]"},
        {"{ \"sprite\": \"a\", \"barOffset\": [1, \"up\"] }",
         "Enemies/x.json: field \"barOffset[1]\" must be a number"},
        {"{ \"sprite\": \"a\", \"motion\": \"swim\" }",
         "Enemies/x.json: field \"motion\" must be \"walk\", \"crawl\" or \"fly\""},
        {"{ \"sprite\": \"a\", \"colour\": \"#ffffff\" }",
         "Enemies/x.json: field \"colour\" unknown field"},
    };
    for (const Case& c : cases) {
        // The path serves as a label for the message: the text is passed in directly, so no such
        // file has to exist.
        const auto parsed = EnemyTemplates::ParseLook("Enemies/x.json", c.text);
        // ASSERT stops the test here, because std::get on the next line would throw if the text
        // had been accepted.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        EXPECT_EQ(std::get<std::string>(parsed), c.message);
    }
}

TEST(EnemyTemplatesTest, ALookReadsEveryField) {
    const auto parsed =
        EnemyTemplates::ParseLook("x", R"({ "sprite": "enemy_wolf", "tint": "#ff8000", "scale": 1.5,
                  "bodyPoint": [0.1, 0.5], "barOffset": [0, 1.2], "colliderRadius": 0.4,
                  "motion": "crawl", "deathSound": null })");
    ASSERT_TRUE(std::holds_alternative<EnemyLook>(parsed));
    const EnemyLook& look = std::get<EnemyLook>(parsed);
    EXPECT_EQ(look.sprite, "enemy_wolf");
    // The tint is read as pairs of hex digits: ff is 255, 80 is 128 and 00 is 0.
    EXPECT_EQ(look.tint, engine::Color::FromRGBA8(255, 128, 0));
    EXPECT_FLOAT_EQ(look.scale, 1.5f);
    EXPECT_EQ(look.bodyPoint, (engine::Vector2{0.1f, 0.5f}));
    EXPECT_EQ(look.barOffset, (engine::Vector2{0.0f, 1.2f}));
    EXPECT_FLOAT_EQ(look.colliderRadius, 0.4f);
    EXPECT_EQ(look.motion, EnemyLook::Motion::crawl);
    // A null sound is accepted and reads as an empty name, unlike an empty sprite, which is
    // refused.
    EXPECT_EQ(look.deathSound, "");
}

TEST(EnemyTemplatesTest, TheTemplateHasThePartsAnEnemyExpects) {
    testing_support::Harness harness(false);
    EnemyLook look;
    look.sprite = "enemy_wolf";
    look.tint = engine::Color::FromRGBA8(74, 123, 208);
    look.bodyPoint = {0.0f, 0.35f};
    look.colliderRadius = 0.3f;
    // Register has to come before Instantiate, which builds from the look given here. The path
    // below repeats the enumerator's spelling, so the two must change together.
    EnemyTemplates::Register(ENEMY::enemy_wofl_blue, look);

    engine::GameObject* root = engine::Instantiate("Enemies/enemy_wofl_blue", {1.0f, 2.0f, 2.0f});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer(), engine::Layer::IgnoreRaycast);  // taps go through enemies
    const auto* enemy = root->GetComponent<game::Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->eEnemyID, ENEMY::enemy_wofl_blue);
    EXPECT_NE(root->GetComponent<game::EnemyMove>(), nullptr);
    // The collider takes its radius straight from the look's colliderRadius.
    EXPECT_FLOAT_EQ(root->GetComponent<engine::CircleCollider2D>()->radius(), 0.3f);
    EXPECT_TRUE(enemy->m_auEnemyDie);

    // Child 0 is the render child: the tinted body and its two clips.
    const engine::GameObject& render = root->transform().GetChild(0)->gameObject();
    const auto* sprite = render.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite(), "enemy_wolf");
    EXPECT_EQ(sprite->color(), look.tint);
    const auto* animator = render.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const auto* animation = root->GetComponent<game::EnemyAnimation>();
    // EnemyAnimation sits on the root but must drive the Animator of the render child, so the two
    // pointers are compared and not just checked for null.
    EXPECT_EQ(animation->m_animator.get(), animator);
    // The clip names come from EnemyAnimation itself. A clip renamed on one side alone would make
    // the lookup fail.
    EXPECT_TRUE(animator->HasClip(animation->m_aniMove));
    EXPECT_TRUE(animator->HasClip(animation->m_aniAttack));

    // The root stands at (1, 2) and the look's bodyPoint is (0, 0.35), so bullets aim at (1,
    // 2.35).
    EXPECT_EQ(enemy->BulletPos(), (engine::Vector2{1.0f, 2.35f}));
    EXPECT_TRUE(enemy->_hpBar);
    // The bar starts full: its value is a share from 0 to 1, not hit points.
    EXPECT_FLOAT_EQ(enemy->_hpBar->Value(), 1.0f);
}

}  // namespace
