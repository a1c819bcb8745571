#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The settings popup: the music and sound switches, the links and the bug report, the
// shop, the ways to the menu, the level map or a replay of the battle, and the slide
// tutorial. The switches
// show the players' own stored state; the popup keeps none.
class Setting : public engine::Component {
public:
    // The replay button's looks: lit in a battle, dimmed where it does nothing.
    inline static const engine::Color kReplayLit = engine::Color::FromRGBA8(241, 31, 60);
    inline static const engine::Color kReplayLabelLit = engine::Color::FromRGBA8(255, 255, 255);
    inline static const engine::Color kReplayDim = engine::Color::FromRGBA8(70, 11, 20);
    inline static const engine::Color kReplayLabelDim = engine::Color::FromRGBA8(170, 140, 140);

    // Child 0 of each switch is its "off" look, child 1 its "on" look.
    engine::Ref<engine::Button> buMusic;
    engine::Ref<engine::Button> buSound;
    engine::Ref<engine::Button> buInfo;
    engine::Ref<engine::Button> buBugReport;
    engine::Ref<engine::Button> buFacebook;
    engine::Ref<engine::Button> buMenu;
    engine::Ref<engine::Button> buReplay;
    engine::Ref<engine::Button> buShop;
    engine::Ref<engine::Button> buLevelSelection;
    engine::Ref<engine::Button> buRateUs;
    engine::Ref<engine::Button> buBack;
    // Opens the slide tutorial, over the menu and over a battle alike.
    engine::Ref<engine::Button> buHowToPlay;
    engine::Ref<engine::Text> txtReplay;

    // The popup layer's builder for Setting.
    static void BuildScreen(engine::GameObject& screen);

    void ButtonMusic();
    void ButtonSound();
    void SetStatusAudioUI();
    // Reloads the battle; anywhere else it does nothing.
    void ButtonReplay();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowReplayLook();
};

}  // namespace game
