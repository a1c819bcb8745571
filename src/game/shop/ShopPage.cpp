/*
 * Holds the helpers the shop pages share for filling a card and for handling a shortage of gems. A
 * card's widgets are reached from its buy button: up to the parent, then down by name, so button
 * and texts must lie under one parent. The setters do nothing when the widget is not found, so a
 * misspelt name shows up as an unchanged card and not as an error.
 */
#include "game/shop/ShopPage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/TheDataManager.h"
#include "game/services/TheSound.h"
#include "game/ui/Note.h"
#include "game/ui/ThePopupManager.h"

namespace game::shop_page {

namespace {

// Null comes back when the button, its parent, the named child or the component T on that child is
// absent.
template <class T>
T* Sibling(const engine::Ref<engine::Button>& button, std::string_view name) {
    if (!button) {
        return nullptr;
    }
    const engine::Transform* parent = button->transform().parent();
    const engine::Transform* found = parent != nullptr ? parent->Find(name) : nullptr;
    return found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

engine::Text* SiblingText(const engine::Ref<engine::Button>& button, std::string_view name) {
    return Sibling<engine::Text>(button, name);
}

void SetSiblingSprite(const engine::Ref<engine::Button>& button, std::string_view name,
                      const std::string& sprite) {
    if (auto* image = Sibling<engine::Image>(button, name)) {
        image->SetSprite(sprite);
    }
}

void SetSiblingText(const engine::Ref<engine::Button>& button, std::string_view name,
                    std::string text) {
    if (engine::Text* label = SiblingText(button, name)) {
        label->SetText(std::move(text));
    }
}

void SetButtonText(const engine::Ref<engine::Button>& button, std::string text) {
    if (!button) {
        return;
    }
    if (auto* label = button->gameObject().GetComponentInChildren<engine::Text>(true)) {
        label->SetText(std::move(text));
    }
}

// A balance equal to the price is enough: 50 gems buy a pack at 50, while 49 do not.
bool CanAfford(std::int32_t priceGem) {
    return TheDataManager::THE_PLAYER_DATA().iPlayerGem >= priceGem;
}

void RefuseForGems(bool withSound) {
    Note::ShowPopupNote(NoteID::NotEnoughtGem);
    // The coin and skill pages pass true; the tower page passes false and shows the notice without
    // this sound.
    if (withSound) {
        TheSound::Play(SoundInGame::ui_can_not);
    }
}

}  // namespace game::shop_page
