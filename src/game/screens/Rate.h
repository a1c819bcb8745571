#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The three-question rating dialogue: a player who enjoys the game is asked for a
// rating on the store, one who does not for feedback by e-mail.
class Rate : public engine::Component {
public:
    enum class TYLE : std::int32_t {
        EnjoyingThisGame,
        WouldYouMindGivingUsSomeFeedback,
        HowAboutARating,
    };

    // Stored as "like" = "done" once the player went to rate the game.
    static constexpr const char* kLikeKey = "like";
    static constexpr const char* kLikeDone = "done";

    TYLE eTyle = TYLE::EnjoyingThisGame;
    engine::Ref<engine::Button> buYes;
    engine::Ref<engine::Button> buNot;
    engine::Ref<engine::Text> txtContent;

    // The popup layer's builder for Rate.
    static void BuildScreen(engine::GameObject& screen);

    void ButtonYes();
    void ButtonNot();
    void ShowText();

protected:
    void OnEnable() override;

private:
    static void Close();

    engine::Ref<engine::Text> txtYes;
    engine::Ref<engine::Text> txtNot;
};

}  // namespace game
