/*
 * Runs one frame of a headless runtime holding one object, asserting nothing beyond completion.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

TEST(Smoke, Frame) {
    engine::HeadlessPlatform p;
    engine::Runtime rt(p);
    engine::GameObject::Create("a");
    rt.RunFrame();
}
