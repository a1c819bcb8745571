#pragma once

namespace app {

// "TestScene": a small scene of known pictures at known places, shown when the
// game registers no scene of its own and rendered by the screenshot tests, which
// check these pixels (image coordinates, origin top-left, at 1280×720):
//   - the test marker sprite in the world at (-4, 2): centre pixel (352, 216);
//   - the same sprite as a UI image centred at pixel (960, 500);
//   - a 0.3-unit orange line from (-6, -2) to (-2, -2), through pixel (352, 504);
//   - a red plain image, 120 px square, filled radially to 0.75 around pixel
//     (1120, 360): its upper-left quarter is left empty;
//   - the white title "Velmora ∞" on a dark panel spanning pixels x 320..960, y 40..160;
//   - a blue strip 200 px wide in a 100 px wide RectMask2D at pixels x 60..160,
//     y 620..660: blue at (110, 640), cut off at (210, 640).
void RegisterTestScene();

inline constexpr const char* kTestSceneName = "TestScene";

}  // namespace app
