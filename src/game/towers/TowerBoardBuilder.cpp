/*
 * Builds the tower board as a tree of UI objects and wires the parts into the TheButtonTower it
 * returns. Build works from the root down: the sliding panel, the buy face with its row of
 * buttons, the preview caption, then the upgrade and sell face. The helpers each create a child,
 * add its components and return the one the caller has to store. Components are added before the
 * code that reads them, as with sprite names that come from the board or the buy button itself.
 */
#include "game/towers/TowerBoardBuilder.h"

#include <cctype>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/TowerKindTable.h"
#include "game/towers/BuyCardPreview.h"
#include "game/towers/BuyTowerButton.h"
#include "game/towers/TheButtonTower.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/ButtonAnimation.h"
#include "game/ui/animation/TweenAnimation.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;

// Sizes in reference pixels, as the art draws them (docs/art-style.md).
constexpr Vector2 kPanelSize{666.0f, 138.0f};
constexpr float kPanelMargin = 10.0f;
// Measured from centre to centre. Buttons are 96 wide, so neighbours overlap by 4.
constexpr float kBuyButtonSpacing = 92.0f;
constexpr Vector2 kBuyButtonSize{96.0f, 112.0f};
// On a buy button: the icon on the upper face, price and coin on the lower strip.
constexpr Vector2 kIconAt{0.0f, 12.0f};
// The icon reaches down to 12 - 32 = -20 and the coin up to -35 + 11 = -24, so there are just 4
// pixels between them to spare when either is resized or moved.
constexpr Vector2 kIconSize{64.0f, 64.0f};
constexpr Vector2 kLockAt{22.0f, -4.0f};
constexpr Vector2 kLockSize{17.0f, 24.0f};
constexpr float kStripY = -35.0f;
constexpr Vector2 kCoinSize{22.0f, 22.0f};
constexpr float kCoinX = -24.0f;
// Wide enough for "Locked", which stands alone on the strip.
constexpr Vector2 kBuyPriceAt{BuyTowerButton::kPriceBesideCoinX, kStripY};
constexpr Vector2 kBuyPriceSize{76.0f, 20.0f};
constexpr int kPriceFontSize = 16;
// The upgrade-or-sell face: two round buttons, each with its price below.
constexpr Vector2 kUpgradeFaceSize{300.0f, 138.0f};
constexpr Vector2 kRoundButtonSize{76.0f, 78.0f};
constexpr float kRoundButtonX = 70.0f;
constexpr float kRoundButtonY = 16.0f;
// Half the button's height is 39, so the price is centred 13 below its lower edge.
constexpr float kRoundPriceY = -52.0f;
constexpr Vector2 kRoundPriceSize{70.0f, 22.0f};
// The preview's line above the board, on a dark strip.
constexpr Vector2 kStatsSize{kPanelSize.x, 40.0f};
// The strip's centre is 69 + 26 = 95 above the panel's centre. With half its height of 40 taken
// off, its lower edge is at 75, which leaves 6 pixels above the panel.
constexpr float kStatsGap = 26.0f;
constexpr int kStatsFontSize = 18;
// A round button that cannot be used is drawn darker.
constexpr engine::Color kUnusableTint{0.55f, 0.55f, 0.55f, 1.0f};

// Anchors and pivot keep their defaults; a caller that needs others sets them on the RectTransform
// afterwards, as Build does for the buy face.
GameObject& AddWidget(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject& widget = parent.CreateChild(name);
    widget.SetLayer(engine::Layer::UI);
    auto& rect = widget.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.SetSize(size);
    return widget;
}

// Pictures and labels on a button: the button takes the taps.
engine::Image& AddPicture(GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                          const std::string& sprite) {
    auto& image = AddWidget(parent, name, at, size).AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

// Sets no text, only the look. The grey is a starting colour that BuildRoundButton replaces.
engine::Text& AddLabel(GameObject& parent, Vector2 at, Vector2 size) {
    auto& text = AddWidget(parent, "Price", at, size).AddComponent<engine::Text>();
    text.SetFontSize(kPriceFontSize);
    text.SetColor(BuyTowerButton::kTextGrey);
    text.SetRaycastTarget(false);
    return text;
}

// Only the disabled tint is replaced; the other tints keep the defaults of Tints. White therefore
// leaves a disabled button's picture undarkened. The ButtonAnimation added here is the one
// BuildBuyButton fetches later.
engine::Button& AddButton(GameObject& object, engine::Color unusableTint) {
    auto& button = object.AddComponent<engine::Button>();
    engine::Button::Tints tints;
    tints.disabled = unusableTint;
    button.SetTints(tints);
    object.AddComponent<ButtonAnimation>();
    return button;
}

BuyTowerButton& BuildBuyButton(GameObject& face, TheEnumManager::TOWER kind, Vector2 at) {
    GameObject& object =
        AddWidget(face, TowerBoardBuilder::BuyButtonName(kind), at, kBuyButtonSize);
    auto& background = object.AddComponent<engine::Image>();
    // A buy button takes every click; its picture tells whether it can buy.
    auto& button = AddButton(object, engine::Color::white());
    auto& buy = object.AddComponent<BuyTowerButton>();
    // The sprite can be set only now, because its name is a field of the BuyTowerButton just
    // added.
    background.SetSprite(buy.btnBuyActive);

    // Must stay the first child added, or the icon, lock or price would take index 0.
    AddPicture(object, "Coin", {kCoinX, kStripY}, kCoinSize, "coin");  // child 0
    buy.Button = button;
    buy._anim = object.GetComponent<ButtonAnimation>();
    buy._btnImg = background;
    buy._towerIcon = AddPicture(object, "Icon", kIconAt, kIconSize, TowerIcon(kind));
    engine::Image& lock = AddPicture(object, "Lock", kLockAt, kLockSize, "icon_lock");
    buy._lockIcon = &lock.gameObject();
    buy._price = AddLabel(object, kBuyPriceAt, kBuyPriceSize);
    return buy;
}

engine::Button& BuildRoundButton(GameObject& face, const std::string& name, float x,
                                 const std::string& sprite) {
    GameObject& object = AddWidget(face, name, {x, kRoundButtonY}, kRoundButtonSize);
    object.AddComponent<engine::Image>().SetSprite(sprite);
    engine::Button& button = AddButton(object, kUnusableTint);
    AddPicture(object, "Coin", {kCoinX, kRoundPriceY}, kCoinSize, "coin");  // child 0
    AddLabel(object, {10.0f, kRoundPriceY}, kRoundPriceSize).SetColor(BuyTowerButton::kSocketText);
    return button;
}

}  // namespace

// Drops the prefix and the underscores and raises the first letter of each word: "tower_ab_cd"
// gives "Buy_Button_AbCd". A name without the prefix is converted whole.
std::string TowerBoardBuilder::BuyButtonName(TOWER kind) {
    constexpr std::string_view prefix = "tower_";
    // Kept in a local because rest is a view into it and must not outlive it.
    const std::string kindName = ToString(kind);
    std::string_view rest = kindName;
    if (rest.starts_with(prefix)) {
        rest.remove_prefix(prefix.size());
    }
    std::string name = "Buy_Button_";
    bool wordStart = true;
    for (const char c : rest) {
        if (c == '_') {
            wordStart = true;
            continue;
        }
        // std::toupper is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

TheButtonTower& TowerBoardBuilder::Build(GameObject& hudCanvas) {
    GameObject& root = hudCanvas.CreateChild("TheButtonTower");
    root.SetLayer(engine::Layer::UI);
    auto& rect = root.AddComponent<engine::RectTransform>();
    // With anchors and pivot all at the bottom middle, the y position is simply the gap between
    // the canvas edge and the panel.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSize(kPanelSize);
    rect.SetAnchoredPosition({0.0f, kPanelMargin});
    // The offset is -(138 + 20) = -158. The panel's top edge, at 10 + 138 = 148 when shown, then
    // ends up at -10, so the margin is counted twice to clear the edge.
    auto& slide = root.AddComponent<TweenAnimation>();
    // Hidden just below the bottom edge.
    slide._offset = {0.0f, -(kPanelSize.y + 2 * kPanelMargin), 0.0f};
    auto& board = root.AddComponent<TheButtonTower>();
    board.m_slide = slide;

    GameObject& buyFace = AddWidget(root, "BoardBuyTower", {}, {});
    // Anchors in opposite corners stretch the face over the whole panel, so it is created without
    // a size of its own.
    buyFace.GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    buyFace.AddComponent<engine::Image>().SetSprite("board_panel");
    board.objBoardBuyTower = buyFace;
    // Centres the row on the panel. Four buttons, for example, would start at -92 * 3 / 2 = -138
    // and end at 138.
    const float first = -kBuyButtonSpacing * static_cast<float>(kBoardTowers.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < kBoardTowers.size(); ++i) {
        const Vector2 at{first + kBuyButtonSpacing * static_cast<float>(i), 0.0f};
        TheButtonTower::CONFIG_BUTTON entry;
        entry.eTowerKind = kBoardTowers[i];
        entry.buButtonBuyTower = BuildBuyButton(buyFace, kBoardTowers[i], at);
        board.LIST_BUTTON_BUY_TOWER.push_back(std::move(entry));
    }

    auto& preview = root.AddComponent<BuyCardPreview>();
    preview.board = board;
    GameObject& stats =
        AddWidget(root, "BuyCardStats", {0.0f, kPanelSize.y / 2.0f + kStatsGap}, kStatsSize);
    auto& strip = stats.AddComponent<engine::Image>();
    strip.SetSprite("board_strip");
    // The strip is only for reading, so it must not catch taps meant for what lies behind it.
    strip.SetRaycastTarget(false);
    preview.txtStats =
        ui_widgets::AddCaption(stats, "Text", {0.0f, 0.0f}, kStatsSize, "", kStatsFontSize);
    preview.objStats = stats;
    stats.SetActive(false);

    // Both faces share the middle of the root and Build leaves both active, so do not count on
    // either being hidden on return.
    GameObject& upgradeFace = AddWidget(root, "BoardUpgradeTower", {}, kUpgradeFaceSize);
    upgradeFace.AddComponent<engine::Image>().SetSprite("board_panel");
    board.objBoardUpradeTower = upgradeFace;
    // The upgrade picture's name comes from the board component, which is why the board is added
    // before its faces are built.
    board.buUpgradeTower =
        BuildRoundButton(upgradeFace, "Upgrade", -kRoundButtonX, board.btnUpgrade);
    board.buSellTower = BuildRoundButton(upgradeFace, "Sell", kRoundButtonX, "button_sell");
    return board;
}

}  // namespace game
