// The probe itself: it must see a badly chosen colour, a clipped word and an
// outline that rescues light text, or the walk's silence proves nothing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/ReadabilityProbe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kParchment = Color::FromRGBA8(0xf6, 0xea, 0xca);
const Color kInk = Color::FromRGBA8(0x2b, 0x1d, 0x14);

// Each test puts a label on a coloured panel and reads the list of problems the probe reports. The
// order of the fields matters, as they are built from top to bottom: the runtime needs the
// platform, and the canvas object is created once the runtime exists.
class ReadabilityProbeTest : public testing::Test {
protected:
    void SetUp() override {
        // Without the font no text can be measured. Skipping in SetUp also keeps the test body
        // from running.
        if (!probe_.ready()) {
            GTEST_SKIP() << "the UI font (DejaVu Sans Bold) is not installed";
        }
        canvas_.AddComponent<engine::Canvas>();
        canvas_.AddComponent<engine::RectTransform>();
    }
    GameObject& Add(GameObject& parent, const std::string& name, Vector2 size) {
        GameObject& object = parent.CreateChild(name);
        object.AddComponent<engine::RectTransform>().SetSize(size);
        return object;
    }
    // A panel of the colour with one label on it.
    engine::Text& Label(Color panel, const std::string& text, Vector2 size, int fontSize) {
        // The panel is larger than any label used here (the widest is 520 by 60), so the text has
        // a single colour behind it. The text colour is not set, so a test that needs dark text
        // sets it itself.
        GameObject& back = Add(canvas_, "Panel", {600.0f, 300.0f});
        back.AddComponent<engine::Image>().SetColor(panel);
        auto& label = Add(back, "Label", size).AddComponent<engine::Text>();
        label.SetText(text);
        label.SetFontSize(fontSize);
        return label;
    }
    std::vector<std::string> Problems() { return probe_.Check(engine::EventSystem::current()); }

    engine::HeadlessPlatform platform_;
    engine::Runtime runtime_{engine::AssembleEngine(platform_)};
    engine::ReadabilityProbe probe_;
    GameObject& canvas_ = GameObject::Create("Canvas");
};

TEST_F(ReadabilityProbeTest, TheContrastRatioFollowsTheWcagFormula) {
    // The formula is (lighter + 0.05) / (darker + 0.05) on relative luminance. White on black
    // gives 1.05 / 0.05 = 21, and equal colours give 1.05 / 1.05 = 1, the two ends of the range.
    EXPECT_NEAR(engine::ReadabilityProbe::ContrastRatio(Color::white(), Color::black()), 21.0f,
                0.01f);
    EXPECT_NEAR(engine::ReadabilityProbe::ContrastRatio(Color::white(), Color::white()), 1.0f,
                0.01f);
    // #777 on white, the textbook case just under 4.5:1.
    EXPECT_NEAR(
        engine::ReadabilityProbe::ContrastRatio(Color::FromRGBA8(0x77, 0x77, 0x77), Color::white()),
        4.48f, 0.02f);
}

TEST_F(ReadabilityProbeTest, WhiteOnParchmentFailsAndInkPasses) {
    engine::Text& label = Label(kParchment, "Leave the game?", {520.0f, 60.0f}, 20);
    const std::vector<std::string> problems = Problems();
    // The rectangle is roomy for text of size 20, so the one problem is the contrast and not a
    // misfit as well.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"Leave the game?\" (Label): contrast"), std::string::npos)
        << problems[0];

    label.SetColor(kInk);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(ReadabilityProbeTest, AnOutlineCarriesLightTextOnAColouredButton) {
    engine::Text& label = Label(Color::FromRGBA8(0x6d, 0xb9, 0x50), "About", {200.0f, 60.0f}, 24);
    // The same label fails first without its outline, which shows that the outline alone makes the
    // difference afterwards.
    EXPECT_EQ(Problems().size(), 1u);
    label.SetOutline(kInk);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(ReadabilityProbeTest, AWordWiderThanItsRectangleOrLinesTallerThanItAreMisfits) {
    struct Case {
        const char* text;
        Vector2 size;
        const char* problem;
    };
    // All three use size 32. "Nightmate" is one word that cannot wrap into 120 units, the five
    // words wrap at 130 into more lines than a height of 30 holds, and "Locked" fits. A null
    // problem stands for no report.
    for (const Case& c : {Case{"Nightmate", {120.0f, 64.0f}, "the word \"Nightmate\""},
                          Case{"one two three four five", {130.0f, 30.0f}, "line(s)"},
                          Case{"Locked", {160.0f, 40.0f}, nullptr}}) {
        SCOPED_TRACE(c.text);
        engine::Text& label = Label(kParchment, c.text, c.size, 32);
        // Ink on parchment passes the contrast check, so a misfit is the only problem left to
        // count.
        label.SetColor(kInk);
        const std::vector<std::string> problems = Problems();
        if (c.problem == nullptr) {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
        // Removes the panel and its label with it, then runs a frame before the next case. A
        // misfit left on the canvas would be reported again and break the count of one.
        engine::Destroy(&label.transform().parent()->gameObject());
        engine::RunFrames(runtime_, 1);
    }
}

}  // namespace
