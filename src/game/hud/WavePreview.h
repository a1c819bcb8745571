#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/WaveRoster.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TheStartingWaveMark;

// The look before a wave is called: while the pointer rests on a shown wave mark (a
// mouse hovering, a finger holding it down), a parchment beside the mark lists the
// wave's enemies, each kind's picture with its count, and what calling it now pays.
// It takes no tap: a quick tap on the mark still calls the wave.
class WavePreview : public engine::Component {
public:
    // The pointer rests this long (unscaled seconds) before the preview shows, so that a
    // quick tap calls its wave without a flash of the panel.
    static constexpr float kRestSeconds = 0.15f;

    // One kind of the wave: its picture and its count below.
    struct EntryView {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> count;
    };

    engine::Ref<engine::GameObject> objPanel;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtBonus;
    std::vector<EntryView> entries;  // as many as a wave can have kinds

    // "Wave 3 of 6"
    static std::string TitleText(std::int32_t wave, std::int32_t waves);
    // "×20"; a boss "Boss ×2".
    static std::string CountText(const WaveRoster::Entry& entry);
    // "Call now for +33 coins"; before the first wave, which pays nothing, what a tap does.
    static std::string BonusText(std::optional<std::int32_t> bonus);

    // Builds the panel, hidden, on the HUD's canvas.
    static WavePreview& Build(engine::GameObject& hudCanvas);

protected:
    void Update() override;
    void OnDisable() override;

private:
    TheStartingWaveMark* MarkUnderPointer() const;
    void Show(const TheStartingWaveMark& mark);
    void Fill(const WaveRoster& roster);
    void Hide();

    // The mark the pointer rests on, and since when (unscaled seconds).
    engine::Ref<TheStartingWaveMark> restingOn_;
    float restingSince_ = 0.0f;
    // The wave the panel was filled for; 0 while hidden.
    std::int32_t shownWave_ = 0;
};

}  // namespace game
