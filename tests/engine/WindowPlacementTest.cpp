/*
 * Checks how a window placement is read from and written to stored preferences: the defaults, a
 * round trip and the size limits. A Harness is built before Load or Save is called, and
 * preferences set inside a test reach Load through PlayerPrefs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/WindowPlacement.h"
#include "support/Harness.h"

namespace {

using engine::PlayerPrefs;
using engine::WindowPlacement;

TEST(WindowPlacement, ANewPlayerGetsTheReferenceSizeInAWindow) {
    testing_support::Harness harness(false);
    const WindowPlacement placement = WindowPlacement::Load();
    EXPECT_EQ(placement.width, 1280);
    EXPECT_EQ(placement.height, 720);
    EXPECT_FALSE(placement.fullscreen);
}

TEST(WindowPlacement, WhatWasSavedComesBackInTheNextRun) {
    // The process id in the name keeps two test processes running at once from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-window-" + std::to_string(getpid()));
    {
        // This harness ends with its block, so the second one must get the values from the folder.
        const testing_support::Harness run(folder, false);
        WindowPlacement{900, 600, true}.Save();
    }
    {
        const testing_support::Harness next(folder, false);
        const WindowPlacement placement = WindowPlacement::Load();
        EXPECT_EQ(placement.width, 900);
        EXPECT_EQ(placement.height, 600);
        EXPECT_TRUE(placement.fullscreen);
    }
    std::filesystem::remove_all(folder);
}

TEST(WindowPlacement, SizesOutsideTheLimitsAreHeldWithinThem) {
    testing_support::Harness harness(false);
    // Width and height are limited separately, without keeping proportions: 100000 by 90000
    // becomes 16384 by 16384, and 10 by 10 becomes 640 by 360.
    const struct {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {{10, 10, 640, 360}, {-5, 0, 640, 360}, {100000, 90000, 16384, 16384}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("window_width", c.width);
        PlayerPrefs::SetInt("window_height", c.height);
        const WindowPlacement placement = WindowPlacement::Load();
        EXPECT_EQ(placement.width, c.expectedWidth) << c.width;
        EXPECT_EQ(placement.height, c.expectedHeight) << c.height;
    }
}

}  // namespace
