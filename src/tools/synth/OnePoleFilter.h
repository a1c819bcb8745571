#pragma once

namespace tools::synth {

// The gentlest filter there is (6 dB per octave), cheap enough to run on every
// voice. One instance keeps the state of one signal.
class OnePoleFilter {
public:
    void SetCutoff(double hz);
    float LowPass(float x) {
        state_ += coefficient_ * (x - state_);
        return state_;
    }
    float HighPass(float x) { return x - LowPass(x); }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

}  // namespace tools::synth
