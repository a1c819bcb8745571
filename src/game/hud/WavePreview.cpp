/*
 * Shows what the next wave brings while the pointer rests on a wave mark. Build makes the widgets
 * once, with a fixed pool of entry slots. From then on Update polls the pointer, times how long it
 * has stayed on one mark, and calls Show or Hide. Show fills the panel when the wave differs from
 * the one it holds and places the panel beside the mark on each call. Hide also forgets the filled
 * wave, so the next showing reads the level again.
 */
#include "game/hud/WavePreview.h"

#include <algorithm>
#include <cstddef>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyTemplates.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheStartingWaveMark.h"
#include "game/hud/WavePreviewLayout.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

namespace layout = wave_preview_layout;
using engine::GameObject;
using engine::Vector2;

constexpr int kTitleFontSize = 22;
constexpr int kCountFontSize = 18;
constexpr int kBonusFontSize = 18;

// A widget placed by its lower-left corner from the canvas's lower-left corner.
void PinToLowerLeft(engine::RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
}

void Place(GameObject& widget, Vector2 at, Vector2 size) {
    // The widget must carry a RectTransform, as the result is used without a null test.
    auto* rect = widget.GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSize(size);
}

}  // namespace

std::string WavePreview::TitleText(std::int32_t wave, std::int32_t waves) {
    return "Wave " + std::to_string(wave) + " of " + std::to_string(waves);
}

std::string WavePreview::CountText(const WaveRoster::Entry& entry) {
    const std::string count = "\u00d7" + std::to_string(entry.count);
    return entry.boss ? "Boss " + count : count;
}

std::string WavePreview::BonusText(std::optional<std::int32_t> bonus) {
    // Tests for a missing bonus, not for a zero one: a bonus of 0 still reads "+0 coins".
    if (!bonus) {
        return "Tap to call the first wave";
    }
    return "Call now for +" + std::to_string(*bonus) + " coins";
}

WavePreview& WavePreview::Build(GameObject& hudCanvas) {
    // The holder stays active and draws nothing, so that the preview keeps watching the
    // pointer while its panel is hidden.
    GameObject& holder = ui_widgets::AddStretched(hudCanvas, "WavePreview");
    auto& preview = holder.AddComponent<WavePreview>();

    GameObject& panel = ui_widgets::AddWidget(holder, "WavePreviewPanel", {}, {});
    PinToLowerLeft(*panel.GetComponent<engine::RectTransform>());
    // Anchored to opposite corners of the panel, so the picture follows the panel's size when Fill
    // changes it.
    ui_widgets::AddPicture(panel, "Parchment", {}, {}, "popup_frame")
        .GetComponent<engine::RectTransform>()
        ->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    preview.objPanel = panel;
    preview.txtTitle = ui_widgets::AddInkLabel(panel, "Title", {}, {}, "", kTitleFontSize);
    preview.txtBonus = ui_widgets::AddInkLabel(panel, "Bonus", {}, {}, "", kBonusFontSize);
    // One slot for each kind a wave can have. Fill only switches these on and off and never adds
    // one, so a larger wave needs a larger kMostKinds.
    for (std::int32_t i = 0; i < layout::kMostKinds; ++i) {
        GameObject& entry = ui_widgets::AddWidget(panel, "Entry_" + std::to_string(i), {}, {});
        EntryView view;
        view.object = entry;
        view.icon = ui_widgets::AddPicture(entry, "Icon", {}, layout::kIconSize, "");
        view.icon->SetPreserveAspect(true);
        view.count = ui_widgets::AddInkLabel(entry, "Count", {}, {}, "", kCountFontSize);
        preview.entries.push_back(view);
    }
    panel.SetActive(false);
    return preview;
}

// Gives the first active mark under the pointer, or null when there is no level or a popup is
// showing. Update treats null as the pointer having left, so an opening popup also hides the
// preview.
TheStartingWaveMark* WavePreview::MarkUnderPointer() const {
    const TheLevel* level = TheLevel::Instance();
    const ThePopupManager* popups = ThePopupManager::Instance();
    if (level == nullptr || (popups != nullptr && popups->IsShowing())) {
        return nullptr;
    }
    for (const engine::Ref<TheStartingWaveMark>& mark : level->LIST_STARTING_MARK) {
        if (mark && mark->gameObject().activeInHierarchy() && mark->UnderPointer()) {
            return mark.get();
        }
    }
    return nullptr;
}

void WavePreview::Update() {
    TheStartingWaveMark* mark = MarkUnderPointer();
    const float now = engine::Time::unscaledTime();
    // A change of mark, including to or from none, restarts the wait. Sliding from one mark
    // straight to another therefore hides the panel until the new mark has been held long enough.
    if (mark != restingOn_.get()) {
        restingOn_ = mark;
        restingSince_ = now;
    }
    // With a mark first seen at 10.00 s, the panel appears on the first update at or after 10.15
    // s. Unscaled time keeps this wait the same when the game's time scale changes.
    if (mark == nullptr || now - restingSince_ < kRestSeconds) {
        Hide();
        return;
    }
    Show(*mark);
}

void WavePreview::Show(const TheStartingWaveMark& mark) {
    // Relies on the caller: Update gets a mark only from MarkUnderPointer, which returns one only
    // while a level exists.
    const TheLevel& level = *TheLevel::Instance();
    // Reading the roster and loading the looks is done once per showing; later frames only move
    // the panel.
    if (shownWave_ != level.iCurrentWave) {
        const WaveRoster roster = WaveRoster::OfTheConfiguredWave(level);
        // Nothing to list: the panel stays hidden and shownWave_ stays 0, so the roster is asked
        // for again on the next update.
        if (roster.entries.empty()) {
            Hide();
            return;
        }
        Fill(roster);
        txtTitle->SetText(TitleText(level.iCurrentWave, level.iMAX_WAVE_CONFIG));
        txtBonus->SetText(BonusText(level.EarlyCallBonus()));
        shownWave_ = level.iCurrentWave;
    }
    // The size Fill gave the panel, read back because Fill does not run on each call.
    const Vector2 size = objPanel->GetComponent<engine::RectTransform>()->size();
    const Vector2 markOnScreen =
        engine::Camera::main().WorldToScreenPoint(Vector2(mark.transform().position()));
    // A mark at (100, 360) with a 320×174 panel puts the corner at x = 100 + 60 = 160 and y = 360
    // - 87 = 273. A mark at x = 1000 puts it on the left, at 1000 - 60 - 320 = 620.
    const engine::Rect rect = layout::PanelRect(markOnScreen, size);
    Place(*objPanel, {rect.x, rect.y}, size);
    objPanel->SetActive(true);
}

void WavePreview::Fill(const WaveRoster& roster) {
    // Kinds beyond the built slots are left out rather than read past the end of entries.
    const std::size_t shown = std::min(roster.entries.size(), entries.size());
    const Vector2 size = layout::PanelSize(static_cast<std::int32_t>(shown));
    // Only the size matters here; Show sets the real position right after, before it activates the
    // panel.
    Place(*objPanel, {}, size);
    const float inner = size.x - layout::kPadding * 2.0f;
    // Heights are measured from the panel's middle. At 174 high, top is 87 - 14 = 73, which
    // centres the title at 58, the icons at 11, the counts at -33 and the bonus line at -59, each
    // row touching the next.
    const float top = size.y / 2.0f - layout::kPadding;
    Place(txtTitle->gameObject(), {0.0f, top - layout::kTitleHeight / 2.0f},
          {inner, layout::kTitleHeight});
    Place(txtBonus->gameObject(),
          {0.0f, -size.y / 2.0f + layout::kPadding + layout::kBonusHeight / 2.0f},
          {inner, layout::kBonusHeight});

    const float iconY = top - layout::kTitleHeight - layout::kIconSize.y / 2.0f;
    const float countY = iconY - layout::kIconSize.y / 2.0f - layout::kCountHeight / 2.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EntryView& view = entries[i];
        // Slots left over from an earlier wave with more kinds are switched off.
        view.object->SetActive(i < shown);
        if (i >= shown) {
            continue;
        }
        const WaveRoster::Entry& entry = roster.entries[i];
        // Centres the row on the panel: three kinds stand at -88, 0 and 88, two at -44 and 44. The
        // skip above ensures shown is at least 1 here, so shown - 1 cannot wrap around.
        const float x =
            layout::kEntryWidth * (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f);
        Place(*view.object, {x, 0.0f}, {layout::kEntryWidth, size.y});
        Place(view.icon->gameObject(), {0.0f, iconY}, layout::kIconSize);
        Place(view.count->gameObject(), {0.0f, countY},
              {layout::kEntryWidth, layout::kCountHeight});
        view.count->SetText(CountText(entry));
        // Drawn as the encyclopedia draws the kind: its body in its tint. A kind without
        // its look file (logged when its enemies are built) keeps only its count.
        const auto look = EnemyTemplates::LoadLook(entry.kind);
        const auto* found = std::get_if<EnemyLook>(&look);
        // Set both ways, because the slot may have lost its icon to a kind without a look in an
        // earlier wave.
        view.icon->gameObject().SetActive(found != nullptr);
        if (found != nullptr) {
            view.icon->SetSprite(found->sprite);
            view.icon->SetColor(found->tint);
        }
    }
}

void WavePreview::Hide() {
    // Zero makes the next Show fill the panel afresh, even for the same wave.
    shownWave_ = 0;
    if (objPanel) {
        objPanel->SetActive(false);
    }
}

// A disabled component gets no more updates, so nothing else would take the panel down.
void WavePreview::OnDisable() {
    Hide();
}

}  // namespace game
