#pragma once

namespace app {

// "BenchScene": the busy screen the frame-time figures are measured on
// (`velmora --scene BenchScene --frames 600 --stats`): 300 sprites, half of them
// turning, with three tints and three sizes; 100 texts (60 UI labels, 10 of them
// counting every frame, and 40 world texts); 50 looping particle systems with
// gravity, shrinking and fading, about 1200 live particles.
void RegisterBenchScene();

inline constexpr const char* kBenchSceneName = "BenchScene";

}  // namespace app
