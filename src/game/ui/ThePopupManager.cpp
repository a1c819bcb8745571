/*
 * Keeps one screen object per popup identifier under a single canvas and opens or closes a popup
 * by switching its screen active or inactive. Awake fills LIST_POPUP in identifier order, and
 * BuildScreen makes each screen from its registered builder or else from PopupFrame. Other methods
 * find a screen by index through GetPopUp or scan the list. Which popups are open is not stored
 * separately: IsShowing and TopScreen read it from the screens, and sibling order tells which one
 * is in front.
 */
#include "game/ui/ThePopupManager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/services/TheSound.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/UiWidgets.h"

namespace game {

namespace {

// In front of every scene's own canvases.
constexpr int kPopupSortingOrder = 200;

// Valid only for defined identifiers, which callers make sure of first; a negative value would
// wrap to a huge index.
std::size_t IndexOf(PopupID popUp) {
    return static_cast<std::size_t>(popUp);
}

}  // namespace

void ThePopupManager::Awake() {
    if (!ManagerInstance<ThePopupManager>::Claim(*this)) {
        return;
    }
    // Under a parent, as TheUIManager creates it, the layer lives as long as that parent, so only
    // a root object needs its own protection from scene changes.
    if (gameObject().transform().parent() == nullptr) {
        engine::DontDestroyOnLoad(gameObject());
    }
    gameObject().SetLayer(engine::Layer::UI);
    auto& canvas = gameObject().AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kPopupSortingOrder);
    m_CanvasOfPopup = canvas;

    LIST_POPUP.clear();
    for (std::int32_t id = 0; id < EnumCount<PopupID>(); ++id) {
        // The entry must exist before BuildScreen runs, because that indexes the list by
        // identifier: Shop has the value 4 and needs five entries.
        LIST_POPUP.push_back({static_cast<PopupID>(id), {}});
        BuildScreen(static_cast<PopupID>(id));
    }
}

void ThePopupManager::RegisterScreen(POP_UP popUp, ScreenBuilder builder) {
    if (!IsDefined(popUp)) {
        return;
    }
    // Stored first, so that BuildScreen finds the new builder. With no live layer it waits here
    // until Awake builds the screens.
    builders_()[IndexOf(popUp)] = std::move(builder);
    if (ThePopupManager* popups = Instance()) {
        popups->BuildScreen(popUp);
    }
}

void ThePopupManager::BuildScreen(POP_UP popUp) {
    POP_UP_ELEMENT& element = LIST_POPUP[IndexOf(popUp)];
    // On a rebuild the old screen goes and its replacement starts hidden, so a popup that was open
    // closes.
    if (element.objScreen) {
        engine::Destroy(element.objScreen.get());
    }
    engine::GameObject& screen = ui_widgets::AddStretched(gameObject(), ToString(popUp));
    // Built inactive, so the screen's own components wake when it is first shown.
    screen.SetActive(false);
    if (const ScreenBuilder& builder = builders_()[IndexOf(popUp)]) {
        builder(screen);
    } else {
        PopupFrame::BuildPlain(screen, popUp);
    }
    element.objScreen = screen;
}

void ThePopupManager::Show(POP_UP epopup) {
    engine::GameObject* screen = GetPopUp(epopup);
    if (screen == nullptr) {
        return;
    }
    if (epopup == POP_UP::Gameover) {
        TheSound::Play(SoundInGame::ui_defeat);
    }
    if (epopup != POP_UP::Victory) {
        TheSound::Play(SoundInGame::ui_click_next);
    }
    screen->SetActive(true);
    // The last sibling is drawn in front, and TopScreen relies on this: with Shop open, a Note
    // shown next gets the higher index and becomes the top screen.
    screen->transform().SetAsLastSibling();
}

void ThePopupManager::Show(POP_UP epopup, float _timeDelay) {
    TheSound::Play(SoundInGame::ui_click_next);
    StartCoroutine(IeShow(epopup, _timeDelay));
}

engine::Routine ThePopupManager::IeShow(POP_UP epopup, float _timeDelay) {
    co_await engine::WaitForSecondsRealtime{_timeDelay};
    Show(epopup);
}

engine::GameObject* ThePopupManager::GetPopUp(POP_UP epopup) const {
    // The size test covers a list that Awake has not filled, so callers get null instead of an
    // access past the end.
    if (!IsDefined(epopup) || IndexOf(epopup) >= LIST_POPUP.size()) {
        return nullptr;
    }
    return LIST_POPUP[IndexOf(epopup)].objScreen.get();
}

void ThePopupManager::Hide(POP_UP epopup) {
    TheSound::Play(SoundInGame::ui_click_back);
    if (engine::GameObject* screen = GetPopUp(epopup)) {
        screen->SetActive(false);
    }
}

void ThePopupManager::HideAll() {
    for (const POP_UP_ELEMENT& element : LIST_POPUP) {
        if (element.objScreen && element.objScreen->activeInHierarchy()) {
            element.objScreen->SetActive(false);
        }
    }
}

bool ThePopupManager::IsShowing() const {
    return std::any_of(LIST_POPUP.begin(), LIST_POPUP.end(), [](const POP_UP_ELEMENT& element) {
        return element.objScreen && element.objScreen->activeInHierarchy();
    });
}

engine::GameObject* ThePopupManager::TopScreen() const {
    engine::GameObject* top = nullptr;
    for (const POP_UP_ELEMENT& element : LIST_POPUP) {
        engine::GameObject* screen = element.objScreen.get();
        if (screen != nullptr && screen->activeInHierarchy() &&
            (top == nullptr ||
             screen->transform().GetSiblingIndex() > top->transform().GetSiblingIndex())) {
            top = screen;
        }
    }
    return top;
}

bool ThePopupManager::IsShowing(POP_UP epopup) const {
    const engine::GameObject* screen = GetPopUp(epopup);
    return screen != nullptr && screen->activeInHierarchy();
}

// Screen-space canvases draw over the whole window whatever the scene's camera, so
// only the drawing order needs setting again.
void ThePopupManager::SetCameraForPopupCanvas(engine::Camera& /*camera*/) {
    if (m_CanvasOfPopup) {
        m_CanvasOfPopup->SetSortingOrder(kPopupSortingOrder);
    }
}

void ThePopupManager::RegisterPopup(POP_UP popUp) {
    m_PopUps().push_back(popUp);
    // Compares the popups so far with the start of the sequence: Setting, Shop, Setting is kept,
    // while a Quit after them clears the record. The list is emptied on reaching eight entries, so
    // std::equal never reads past the end of kAccessSequence.
    const bool matches = std::equal(m_PopUps().begin(), m_PopUps().end(), kAccessSequence.begin());
    if (!matches) {
        m_PopUps().clear();
        return;
    }
    if (m_PopUps().size() < kAccessSequence.size()) {
        return;
    }
    m_PopUps().clear();
    if (ThePopupManager* popups = Instance()) {
        // Switched directly instead of through Show and Hide, so neither click sounds.
        if (engine::GameObject* about = popups->GetPopUp(POP_UP::AboutUs)) {
            about->SetActive(true);
        }
        if (engine::GameObject* checkIn = popups->GetPopUp(POP_UP::CheckIn)) {
            checkIn->SetActive(false);
        }
    }
}

}  // namespace game
