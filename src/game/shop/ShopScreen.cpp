/*
 * Builds the widgets of the shop popup and hands them to the controllers that run it. Build makes
 * the frame, adds the Shop component, then creates four pages and their tabs, and last the
 * counters and the close button. Buttons are created with empty click handlers, since the
 * controllers attach the real ones when they start. The controllers find some widgets through
 * fields set here, others by name or by child position, so names and the order of creation are
 * part of the contract.
 */
#include "game/shop/ShopScreen.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/TowerKindTable.h"
#include "game/hud/TheBoardInfo.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopCoin.h"
#include "game/shop/ShopItems.h"
#include "game/shop/ShopTowerAndWeapon.h"
#include "game/ui/BackKeyButton.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/ButtonAnimation.h"

namespace game {

namespace {

using ui_widgets::AddPicture;

using engine::GameObject;
using engine::Vector2;
using BOARD_INFO = TheEnumManager::BOARD_INFO;
using TOWER = TheEnumManager::TOWER;

// Positions below are measured from the frame's centre, with y growing upwards, so the frame
// reaches 520 to each side and 300 up and down.
constexpr Vector2 kFrameSize{1040.0f, 600.0f};
constexpr Vector2 kTabSize{180.0f, 58.0f};
// From the left edge, so hiding the last tab (Coins) leaves no gap.
constexpr float kFirstTabX = -400.0f;
// Tabs are 58 high, so they cover 161 to 219, between the counters above and the page below.
constexpr float kTabsY = 190.0f;
// A tab is 180 wide, which leaves a gap of 14. The four centres fall at -400, -206, -12 and 182.
constexpr float kTabSpacing = 194.0f;
constexpr Vector2 kBoardSize{150.0f, 48.0f};
// The counters are 48 high and cover 226 to 274, which keeps them 7 clear of the tabs.
constexpr float kBoardsY = 250.0f;
// The pages fill the parchment under the tabs.
constexpr Vector2 kPageSize{980.0f, 390.0f};
// With a height of 390 the page runs from 125 down to -265, inside the frame's lower edge at -300.
constexpr float kPageY = -70.0f;
// Equal to the page height, so a card fills its page from top to bottom.
constexpr float kCardHeight = 390.0f;
// Five cards 180 wide at a spacing of 192 span 948 of the page's 980. A sixth would need 1140 and
// run over the edges.
constexpr int kSkillPacks = 5;
// Six cards 150 wide at a spacing of 160 span 950, so the coin page is full as well.
constexpr int kCoinPacks = 6;

const engine::Color kInk = ui_widgets::Ink();
const engine::Color kReadyGreen = engine::Color::FromRGBA8(0x2f, 0x7a, 0x1e);
const engine::Color kWarningRed = engine::Color::FromRGBA8(0xa8, 0x2a, 0x1c);
const engine::Color kBoardBackdrop{0.17f, 0.11f, 0.08f, 0.55f};

// Dark ink on the parchment.
engine::Text& AddInk(GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                     const std::string& text, int fontSize) {
    engine::Text& label = ui_widgets::AddLabel(parent, name, at, size, text, fontSize);
    label.SetColor(kInk);
    return label;
}

engine::Button& AddLabelledButton(GameObject& parent, const std::string& name, Vector2 at,
                                  Vector2 size, const std::string& sprite,
                                  const std::string& caption, int fontSize) {
    // The caption goes into a separate label below, so that its font size can be chosen; the
    // button itself is given an empty one.
    engine::Button& button = ui_widgets::AddButton(parent, name, at, size, sprite, "", [] {});
    ui_widgets::AddLabel(button.gameObject(), "Label", {0.0f, 0.0f}, size, caption, fontSize);
    button.gameObject().AddComponent<ButtonAnimation>();
    return button;
}

// A green button with a gem and the price beside it.
engine::Button& AddPriceButton(GameObject& parent, const std::string& name, Vector2 at,
                               Vector2 size) {
    engine::Button& button =
        ui_widgets::AddButton(parent, name, at, size, "button_green", "", [] {});
    // The gem sits a fixed 34 in from the left edge whatever the width: on a button 160 wide its
    // centre is at -46, on one 220 wide at -76.
    AddPicture(button.gameObject(), "Gem", {-size.x / 2.0f + 34.0f, 2.0f}, {36.0f, 36.0f}, "gem");
    // Left empty here; the pages write the price into it through SetButtonText.
    ui_widgets::AddLabel(button.gameObject(), "Label", {16.0f, 0.0f}, {size.x - 60.0f, size.y}, "",
                         28);
    button.gameObject().AddComponent<ButtonAnimation>();
    return button;
}

GameObject& AddCard(GameObject& page, const std::string& name, float x, float width) {
    GameObject& card = ui_widgets::AddWidget(page, name, {x, 0.0f}, {width, kCardHeight});
    card.AddComponent<engine::Image>().SetSprite("shop_card");
    return card;
}

// Centres of `count` cards `spacing` apart.
float CardX(int index, int count, float spacing) {
    // The halving is done in floating point so that an even count is centred too. Six cards 160
    // apart run from (0 - 2.5) * 160 = -400 to 400; five cards 192 apart run from -384 to 384.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * spacing;
}

GameObject& AddBoard(GameObject& frame, const std::string& name, BOARD_INFO kind, float x,
                     const std::string& icon) {
    GameObject& board = ui_widgets::AddWidget(frame, name, {x, kBoardsY}, kBoardSize);
    board.AddComponent<engine::Image>().SetSprite("board_number");
    // On a board 150 wide the icon's centre lands at -49 and its right edge at -31, just short of
    // the value label, which begins at -28.
    AddPicture(board, "Icon", {-kBoardSize.x / 2.0f + 26.0f, 0.0f}, {36.0f, 36.0f}, icon);
    ui_widgets::AddLabel(board, "Value", {22.0f, 0.0f}, {kBoardSize.x - 50.0f, kBoardSize.y}, "",
                         24);
    TheBoardInfo::AddTo(board, kind);
    return board;
}

Shop::CONFIG_PANEL AddTab(GameObject& frame, GameObject& page, ShopPanel panel, int position,
                          const std::string& caption) {
    engine::Button& button = ui_widgets::AddButton(
        frame, "Tab_" + caption, {kFirstTabX + kTabSpacing * static_cast<float>(position), kTabsY},
        kTabSize, "shop_tab", "", [] {});
    // The highlight has to be added before the label, because Shop::CallPanel finds them as
    // children 0 and 1.
    AddPicture(button.gameObject(), "Highlight", {0.0f, 0.0f}, kTabSize, "shop_tab_selected");
    ui_widgets::AddLabel(button.gameObject(), "Label", {0.0f, -2.0f}, kTabSize, caption, 24);
    return {panel, button, page};
}

GameObject& AddPage(GameObject& frame, const std::string& name) {
    return ui_widgets::AddWidget(frame, name, {0.0f, kPageY}, kPageSize);
}

void BuildGemsPage(GameObject& page, Shop& shop) {
    GameObject& offer = ui_widgets::AddWidget(page, "FreeGemOffer", {0.0f, 0.0f}, {520.0f, 380.0f});
    offer.AddComponent<engine::Image>().SetSprite("popup_frame");
    AddPicture(offer, "Gem", {0.0f, 95.0f}, {120.0f, 120.0f}, "gem");
    AddInk(offer, "Text_Offer", {0.0f, 5.0f}, {440.0f, 60.0f},
           "Watch a short video and the gems are yours.", 22);
    engine::Button& free = ui_widgets::AddButton(offer, "buFreeGem", {0.0f, -80.0f},
                                                 {280.0f, 80.0f}, "button_blue", "", [] {});
    // Added before the label for the same reason as in the tabs: Shop::OnEnable writes the offer
    // text into the button's child 1.
    AddPicture(free.gameObject(), "Gem", {-100.0f, 2.0f}, {44.0f, 44.0f}, "gem");
    ui_widgets::AddLabel(free.gameObject(), "Label", {22.0f, 0.0f}, {200.0f, 70.0f},
                         Shop::FreeGemText(shop.gemAdReward), 28);
    free.gameObject().AddComponent<ButtonAnimation>();
    shop.buFreeGem = free;
    shop.txtNoVideo = AddInk(offer, "txtNoVideo", {0.0f, -148.0f}, {460.0f, 30.0f},
                             "No video is ready right now. Please try again later.", 18);
    // Replaces the ink colour AddInk has just set. The notice is built visible, and Shop::OnEnable
    // hides it.
    shop.txtNoVideo->SetColor(kWarningRed);
}

void BuildItemsPage(GameObject& page) {
    auto& items = page.AddComponent<ShopItems>();
    for (int i = 0; i < kSkillPacks; ++i) {
        GameObject& card =
            AddCard(page, "Item_" + std::to_string(i), CardX(i, kSkillPacks, 192.0f), 180.0f);
        // The frame picture is a placeholder until ShopItems::ShowInfo sets the sprite named by
        // the pack's strId.
        AddPicture(card, "Icon", {0.0f, 135.0f}, {84.0f, 84.0f}, "skill_frame");
        // ShopItems looks these four texts up by name beside the button, so renaming one here
        // leaves it blank in the shop.
        AddInk(card, "Text_Name", {0.0f, 72.0f}, {170.0f, 48.0f}, "", 19);
        AddInk(card, "Text_Content", {0.0f, 8.0f}, {164.0f, 100.0f}, "", 14);
        AddInk(card, "Text_NumberToAdd", {0.0f, -60.0f}, {160.0f, 40.0f}, "", 30);
        AddInk(card, "Text_Storage", {0.0f, -98.0f}, {160.0f, 26.0f}, "", 17);
        // Appended in card order, since the position in this list selects the pack. The button
        // must be a direct child of the card, because ShowInfo hides the button's parent when
        // there is no pack for it.
        items.LIST_BUTTON_BUY.emplace_back(
            AddPriceButton(card, "buBuy", {0.0f, -150.0f}, {160.0f, 62.0f}));
    }
}

void BuildCoinsPage(GameObject& page) {
    auto& coins = page.AddComponent<ShopCoin>();
    for (int i = 0; i < kCoinPacks; ++i) {
        GameObject& card =
            AddCard(page, "Coin_" + std::to_string(i), CardX(i, kCoinPacks, 160.0f), 150.0f);
        AddPicture(card, "Icon", {0.0f, 110.0f}, {84.0f, 84.0f}, "coin");
        AddInk(card, "Text_Name", {0.0f, 35.0f}, {136.0f, 52.0f}, "", 18);
        AddInk(card, "Text_Content", {0.0f, -40.0f}, {136.0f, 44.0f}, "", 30);
        // The list position is the pack index that ShopCoin::Buy receives, so the leftmost card
        // sells the first pack of the table.
        coins.LIST_BUTTON.emplace_back(
            AddPriceButton(card, "buBuy", {0.0f, -150.0f}, {136.0f, 62.0f}));
    }
}

void BuildPurchaseBoard(GameObject& page, ShopTowerAndWeapon& towers) {
    GameObject& board = ui_widgets::AddStretched(page, "objScreenBuy");
    // Keeps taps off the rows under the board.
    board.AddComponent<engine::Image>().SetColor(kBoardBackdrop);
    GameObject& panel = ui_widgets::AddWidget(board, "Board", {0.0f, 0.0f}, {460.0f, 330.0f});
    panel.AddComponent<engine::Image>().SetSprite("popup_frame");
    towers.txtBoardName = AddInk(panel, "txtBoardName", {0.0f, 100.0f}, {380.0f, 40.0f}, "", 30);
    // Name, picture and price start empty; ShowBoard fills them for the chosen tower each time the
    // board opens.
    towers.imgBoardIcon = AddPicture(panel, "Icon", {0.0f, 20.0f}, {110.0f, 110.0f}, "");
    towers.buBuyTowerWithGem =
        AddPriceButton(panel, "buBuyTowerWithGem", {0.0f, -95.0f}, {220.0f, 72.0f});
    // The panel's corner is at 230, 165, so the button's centre lies 25 in from both edges.
    towers.buClose = ui_widgets::AddButton(panel, "buClose", {205.0f, 140.0f}, {62.0f, 64.0f},
                                           "button_close", "", [] {});
    BackKeyButton::Mark(*towers.buClose);
    towers.objScreenBuy = board;
    // Built closed: ShopTowerAndWeapon opens it through objScreenBuy when a locked tower is
    // chosen.
    board.SetActive(false);
}

void BuildTowersPage(GameObject& page) {
    auto& towers = page.AddComponent<ShopTowerAndWeapon>();
    // The count follows kShopTowers, but spacing and width are fixed, so the page has room for
    // five towers at most.
    const int count = static_cast<int>(kShopTowers.size());
    for (int i = 0; i < count; ++i) {
        const TOWER kind = kShopTowers[static_cast<std::size_t>(i)];
        GameObject& card = AddCard(page, ToString(kind), CardX(i, count, 192.0f), 180.0f);
        // The picture depends on the tower kind alone, so it is set here once; titles and contents
        // wait for TRACK_TOWER::Init.
        AddPicture(card, "Icon", {0.0f, 115.0f}, {100.0f, 100.0f}, TowerIcon(kind));
        ShopTowerAndWeapon::TRACK_TOWER row;
        row.eTower = kind;
        row.txtTitle = AddInk(card, "txtTitle", {0.0f, 38.0f}, {170.0f, 48.0f}, "", 19);
        row.txtContent = AddInk(card, "txtContent", {0.0f, -12.0f}, {168.0f, 44.0f}, "", 15);
        engine::Text& ready =
            ui_widgets::AddLabel(card, "objReady", {0.0f, -70.0f}, {170.0f, 30.0f}, "Ready!", 24);
        ready.SetColor(kReadyGreen);
        // Init switches this label on for an unlocked tower and off for a locked one.
        row.objReady = ready.gameObject();
        row.buShowInfo = AddLabelledButton(card, "buShowInfo", {-54.0f, -150.0f}, {60.0f, 62.0f},
                                           "button_round", "i", 30);
        row.buButtonBuy = AddLabelledButton(card, "buButtonBuy", {26.0f, -150.0f}, {112.0f, 62.0f},
                                            "button_green", "Unlock", 22);
        // The row is complete before it is copied into the list; a field set on the local
        // afterwards would not reach the page.
        towers.LIST_TOWER.push_back(row);
    }
    // Added after the cards, which the board has to cover while it is open.
    BuildPurchaseBoard(page, towers);
}

}  // namespace

void ShopScreen::Build(GameObject& screen) {
    GameObject& frame =
        PopupFrame::Build(screen, PopupFrame::TitleOf(PopupID::Shop), kFrameSize, "shop_frame");
    // Shop must exist before the pages are built, because BuildGemsPage reads its reward and fills
    // its fields.
    auto& shop = screen.AddComponent<Shop>();

    GameObject& gems = AddPage(frame, "Page_Gems");
    GameObject& powerUps = AddPage(frame, "Page_PowerUps");
    GameObject& towers = AddPage(frame, "Page_Towers");
    GameObject& coins = AddPage(frame, "Page_Coins");
    BuildGemsPage(gems, shop);
    BuildItemsPage(powerUps);
    BuildTowersPage(towers);
    BuildCoinsPage(coins);
    // The order and the position numbers must match kTabOrder in Shop.cpp, which decides what a
    // press on each place opens. The coins tab has to stay last, at index 3, where Shop::OnEnable
    // looks for it.
    shop.LIST_PANEL = {
        AddTab(frame, gems, ShopPanel::Gems, 0, "Gems"),
        AddTab(frame, powerUps, ShopPanel::PowerUps, 1, "Power-ups"),
        AddTab(frame, towers, ShopPanel::Towers, 2, "Towers"),
        AddTab(frame, coins, ShopPanel::Coins, 3, "Coins"),
    };

    AddBoard(frame, "ShopGemBoard", BOARD_INFO::GemBoard, -410.0f, "gem");
    // Kept in a field because CallPanel switches this counter with the tab; the gem counter needs
    // no field, as Shop leaves it alone.
    shop.objBoardCoin = AddBoard(frame, "ShopCoinBoard", BOARD_INFO::CoinBoard, 380.0f, "coin");
    // The centre works out at 500, 280. At 84 across, the button overhangs the frame's corner by
    // 22 and clears the coin counter, whose right edge is at 455.
    shop.buBack = ui_widgets::AddButton(frame, "buBack",
                                        {kFrameSize.x / 2.0f - 20.0f, kFrameSize.y / 2.0f - 20.0f},
                                        {84.0f, 84.0f}, "button_close", "", [] {});
    BackKeyButton::Mark(*shop.buBack);
}

}  // namespace game
