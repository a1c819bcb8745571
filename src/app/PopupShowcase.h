#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/NoteID.h"
#include "game/ui/PopupID.h"

namespace app {

// `velmora --popup NAME` / `--notice NAME` / `--house-ad`: opens one popup, notice or
// advertisement over the first scene once it has settled, through the calls the game's
// own buttons make, so a screenshot shows it as a player sees it.
class PopupShowcase : public engine::Component {
public:
    // The scene's own start-up (its entrance, a popup it opens itself) is over by then.
    static constexpr float kDelaySeconds = 1.0f;

    // How long a house advertisement may take to become available.
    static constexpr float kAdWaitSeconds = 5.0f;

    PopupShowcase(std::optional<game::PopupID> popup, std::optional<game::NoteID> notice,
                  bool houseAd)
        : popup_(popup), notice_(notice), houseAd_(houseAd) {}

protected:
    void Start() override;

private:
    engine::Routine Open();

    std::optional<game::PopupID> popup_;
    std::optional<game::NoteID> notice_;
    bool houseAd_ = false;
};

}  // namespace app
