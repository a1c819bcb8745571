#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

enum class GamepadButton { A, B, Start, DpadUp, DpadDown, DpadLeft, DpadRight };

// What a game controller means to the game: a pointer that the left stick or the d-pad
// moves, A as the tap, B as the back key (Escape) and Start as the pause key (P). Each
// platform feeds it the controller's events and hands what it makes to its own input
// stream, so a controller composes with the mouse and the keyboard.
class GamepadPointer {
public:
    // Where the pointer and the keys go: the platform's input stream.
    class Output {
    public:
        virtual ~Output() = default;
        virtual void MovePointer(Vector2 position) = 0;
        virtual void PointerButton(bool down, Vector2 position) = 0;
        virtual void ReleaseKey(KeyCode key) = 0;
    };

    // Reference pixels per second at full tilt: the screen's width in about 1.4 s.
    static constexpr float kSpeed = 900.0f;
    // Tilts below this are the stick at rest (worn sticks never centre exactly).
    static constexpr float kDeadZone = 0.25f;

    // A button went down or up.
    void Button(GamepadButton button, bool down, Output& output);
    // The left stick's tilt, each axis from -1 to 1, y up.
    void Stick(Vector2 tilt);
    // The last controller went away: a held A is let go and the pointer stops.
    void Disconnected(Output& output);
    // Moves the pointer from where it is now (the mouse may have moved it) by the tilt
    // or the d-pad held for these seconds, kept on the screen.
    void Advance(float seconds, Vector2 pointer, Output& output);

private:
    Vector2 Direction() const;

    Vector2 position_{640.0f, 360.0f};
    Vector2 stick_;
    bool up_ = false;
    bool down_ = false;
    bool left_ = false;
    bool right_ = false;
    bool aHeld_ = false;
};

}  // namespace engine
