#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

class AdNoticeQueue;

// What one house card shows: a picture and a caption.
struct HouseAdContent {
    // A help slide keeps its 16:9 shape and has its caption on its own dark band; an
    // icon is square, with room under it for a tip of three lines.
    static constexpr engine::Vector2 kSlideSize{800.0f, 450.0f};
    static constexpr float kSlideCaptionY = -137.0f;
    static constexpr engine::Vector2 kSlideCaptionSize{760.0f, 90.0f};
    static constexpr engine::Vector2 kIconSize{300.0f, 300.0f};
    static constexpr float kIconCaptionY = -200.0f;
    static constexpr engine::Vector2 kIconCaptionSize{900.0f, 130.0f};

    std::string sprite;
    std::string caption;
    engine::Vector2 pictureSize = kSlideSize;
    float captionY = kSlideCaptionY;
    engine::Vector2 captionSize = kSlideCaptionSize;
};

// The full-screen card of the game's own advertisement provider, on a canvas in front
// of every popup. It counts down in unscaled time (a paused battle does not stop it);
// the close button and Escape close it at any time. A rewarded card closed after its
// countdown posts the rewarded notice before the closed one; closed earlier, only the
// closed one. The card also tells the provider's start-up when it is over.
class HouseAdCard : public engine::Component {
public:
    static HouseAdCard& Create(std::shared_ptr<AdNoticeQueue> notices, float startUpSeconds);

    void Show(const HouseAdContent& content, float countdownSeconds, bool rewarded);
    void Close();
    // The countdown stands still while the application is in the background.
    void SetPaused(bool paused) { paused_ = paused; }

    // True while a card covers the game or this frame's back key closed one: the
    // screen under it must not take that key too.
    static bool HoldsTheBackKey();

    bool started() const { return startUpLeft_ <= 0.0f; }
    bool showing() const;
    bool countdownOver() const { return countdownLeft_ <= 0.0f; }

    engine::Ref<engine::Image> imaPicture;
    engine::Ref<engine::Text> txtCaption;
    engine::Ref<engine::Text> txtCountdown;
    engine::Ref<engine::Button> buClose;

protected:
    void Update() override;

private:
    void Build();
    void ShowCountdown();

    std::shared_ptr<AdNoticeQueue> notices_;
    engine::Ref<engine::GameObject> card_;
    float startUpLeft_ = 0.0f;
    float countdownLeft_ = 0.0f;
    bool rewarded_ = false;
    bool paused_ = false;
    std::optional<std::uint64_t> backKeyFrame_;
};

}  // namespace game
