// The input script's text: what a recording writes reads back exactly, and a
// damaged or hand-edited script is refused with the line at fault.

#include <string>

#include <gtest/gtest.h>

#include "sim/InputScript.h"

namespace {

using sim::InputEvent;
using sim::InputScript;

// Tests the text form both ways without touching a file. One test fills a script in memory, sends
// it through ToText and FromText and compares the result field by field. The other feeds FromText
// a table of short bad texts and looks for a part of the message in the error string that the
// caller passes in.
TEST(InputScriptTest, WhatIsWrittenReadsBackExactly) {
    InputScript script;
    script.seed = 42;
    script.level = 7;
    script.towerDamage = 0.75f;
    script.tutorialDone = false;
    script.tableFingerprints = {{"data/towers.csv", "00ff"}};
    // The line breaks inside the XML, the last one included, must survive a format whose errors
    // are counted by line.
    script.playerXml = "<ThePlayerData>\n  <iPlayerGem>80</iPlayerGem>\n</ThePlayerData>\n";
    // Frames rise from 12 to 95 and stay below the end frame 600, since the reader refuses inputs
    // that go back or come after the end.
    script.events = {{12, InputEvent::Kind::Down, {640.125f, 360.5f}},
                     {13, InputEvent::Kind::Move, {641.0f, 359.0f}},
                     {14, InputEvent::Kind::Up, {641.0f, 359.0f}},
                     {90, InputEvent::Kind::Key, {}, engine::KeyCode::Escape},
                     {91, InputEvent::Kind::Key, {}, engine::KeyCode::Space},
                     {92, InputEvent::Kind::Key, {}, engine::KeyCode::Digit7},
                     {95, InputEvent::Kind::FocusLost, {}, engine::KeyCode::Escape}};
    script.endFrame = 600;
    std::string error;
    const auto back = InputScript::FromText(script.ToText(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, 42u);
    EXPECT_EQ(back->level, 7);
    EXPECT_FLOAT_EQ(back->towerDamage, 0.75f);
    EXPECT_FALSE(back->tutorialDone);
    EXPECT_EQ(back->tableFingerprints, script.tableFingerprints);
    EXPECT_EQ(back->playerXml, script.playerXml);
    EXPECT_EQ(back->events, script.events);
    EXPECT_EQ(back->endFrame, 600);
}

TEST(InputScriptTest, ABrokenScriptIsRefusedWithItsLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "line 1: the script is empty"},
        {"something else\n", "line 1: not an input script"},
        {"velmora-input 9\nend 1\n", "line 1: format version 9"},
        {"velmora-input 1\nseed x\nend 1\n", "line 2: seed needs a whole number"},
        {"velmora-input 1\n5 tap 1 2\nend 9\n", "line 2: unknown input 'tap'"},
        {"velmora-input 1\n5 down 1\nend 9\n", "line 2: a pointer input needs x and y"},
        {"velmora-input 1\n5 key Enter\nend 9\n", "line 2: unknown key 'Enter'"},
        {"velmora-input 1\n9 up 1 2\n5 down 1 2\nend 9\n", "line 3: frames must not go back"},
        {"velmora-input 1\n5 down 1 2\n", "no end line"},
        {"velmora-input 1\n50 down 1 2\nend 9\n", "an input comes after the end frame"},
        {"velmora-input 1\nend 9\n1 down 1 2\n", "line 3: nothing may follow the end line"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a message left by an earlier row cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(InputScript::FromText(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace
