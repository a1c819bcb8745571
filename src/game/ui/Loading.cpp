/*
 * Builds the loading cover in code and fades it through the alpha of its image. Create assembles
 * the parts hidden and transparent and then hands them to the component. PlayLoading replaces a
 * running fade, shows the cover at once and starts the spinner, which stops on its own timer; a
 * finished uncover switches the cover off.
 */
#include "game/ui/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/UiWidgets.h"
#include "game/ui/animation/Rotation.h"

namespace game {

namespace {

// Above the popup layer.
constexpr int kLoadingSortingOrder = 300;
constexpr engine::Color kCoverColor{0.07f, 0.09f, 0.12f, 1.0f};

}  // namespace

Loading& Loading::Create(engine::GameObject& parent) {
    engine::GameObject& root = parent.CreateChild("Loading");
    root.SetLayer(engine::Layer::UI);
    root.AddComponent<engine::Canvas>().SetSortingOrder(kLoadingSortingOrder);

    engine::GameObject& cover = ui_widgets::AddStretched(root, "Cover");
    auto& image = cover.AddComponent<engine::Image>();
    image.SetColor({kCoverColor.r, kCoverColor.g, kCoverColor.b, 0.0f});
    engine::GameObject& spinner =
        ui_widgets::AddWidget(cover, "Spinner", {0.0f, 0.0f}, {96.0f, 96.0f});
    spinner.AddComponent<engine::Image>().SetSprite("effect_circle_light");
    auto& rotation = spinner.AddComponent<Rotation>();
    rotation.fSpeed = 360.0f;
    rotation.SetEnabled(false);
    cover.SetActive(false);

    // The component sits on the root, not on the cover, so switching the cover off does not switch
    // it off too.
    auto& loading = root.AddComponent<Loading>();
    loading.m_cover = cover;
    loading.m_coverImage = image;
    loading.rotationCircle = rotation;
    return loading;
}

void Loading::Awake() {
    // A loading screen brought by a scene takes over when the last one is gone.
    if (!ManagerInstance<Loading>::Slot()) {
        ManagerInstance<Loading>::Slot() = this;
    }
}

void Loading::PlayLoading(bool _bool) {
    if (!m_cover || !m_coverImage) {
        return;
    }
    // The old fade has to go first: two fades would write the same alpha, and the end of an
    // uncover could switch off a cover asked for since.
    m_fade.Kill();
    m_cover->SetActive(true);
    // Starting from the present alpha avoids a jump: a cover that interrupts an uncover at 0.4
    // goes from 0.4 to 1, still over the full fade time.
    const float from = m_coverImage->color().a;
    const float to = _bool ? 1.0f : 0.0f;
    m_fade = engine::tween::Value(*this, from, to, kFadeSeconds,
                                  [image = m_coverImage](float alpha) {
                                      if (image) {
                                          engine::Color color = image->color();
                                          color.a = alpha;
                                          image->SetColor(color);
                                      }
                                  })
                 .SetUnscaledTime()
                 .OnComplete([this, _bool] {
                     // After a cover the object stays active at full alpha; only an uncover ends
                     // by switching it off.
                     if (!_bool && m_cover) {
                         m_cover->SetActive(false);
                     }
                 });
    if (rotationCircle) {
        rotationCircle->SetEnabled(true);
    }
    // Each call restarts the spinner's time. With a cover at 0 s and an uncover at 1.5 s, the
    // spinner stops at 3.5 s, not at 2 s.
    CancelInvoke("StopCircle");
    Invoke("StopCircle", kSpinnerSeconds, [this] { StopCircle(); });
}

void Loading::StopCircle() {
    if (rotationCircle) {
        rotationCircle->SetEnabled(false);
    }
}

// Also true while an uncover is still fading, since the cover goes inactive only when that fade
// completes.
bool Loading::isCovering() const {
    return m_cover && m_cover->activeInHierarchy();
}

}  // namespace game
