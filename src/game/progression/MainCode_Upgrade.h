#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/Difficulty.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonUpgrade;

// The upgrade screen's controller: shows the selected upgrade (name, description,
// price and star colour), buys it with spendable stars of its colour and takes it
// back. Spent stars are always worked out from the active upgrades, so taking one
// back returns its whole price at once.
class MainCode_Upgrade : public engine::Component {
public:
    using STAR = TheEnumManager::STAR;

    // How the upgrades paid in one star colour look.
    struct KindLook {
        engine::Color bgColor;
        std::string marker;  // template path
        engine::Color priceColor;
    };

    static MainCode_Upgrade* Instance() { return ManagerInstance<MainCode_Upgrade>::Get(); }

    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buReset;
    engine::Ref<engine::Button> buUpgrade;
    // None until the first upgrade selects itself.
    engine::Ref<game::ButtonUpgrade> m_ButtonUpgrade;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtContent;
    // Holds the star marker; its parent also holds the text named "Price".
    engine::Ref<engine::GameObject> starPlaceholder;
    // Its parent's picture is the large frame, the parent's parent's the large background.
    engine::Ref<engine::Image> imaMainIcon;
    engine::Color bgColorNormal;
    engine::Color bgColorHard;
    engine::Color bgColorNightmare;
    // Template paths of the star markers.
    std::string starNormal;
    std::string starHard;
    std::string starNightmare;
    engine::Color starNormalColor;
    engine::Color starHardColor;
    engine::Color starNightmareColor;

    KindLook LookOf(STAR eStar) const;

    void SetUpgrade(game::ButtonUpgrade& _buttonUpgrade);
    // The buy and take-back tints and the large icon, for the selection.
    void SetStatus();
    // Buys the selection when the spendable stars of its colour cover its price.
    void ButtonUpgrade();
    // Takes the selection back when it is active.
    void ButtonReset();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Text* PriceText() const;
    void ShowMarker(const KindLook& look);
};

}  // namespace game
