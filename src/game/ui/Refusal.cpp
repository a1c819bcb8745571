/*
 * Shows the reason through Note's free-text overload; the default empty reason skips that, leaving
 * just sound and shake.
 */
#include "game/ui/Refusal.h"

#include "game/services/TheSound.h"
#include "game/ui/Note.h"
#include "game/ui/animation/RefusalShake.h"

namespace game {

void Refuse(engine::GameObject& control, SoundInGame sound, const std::string& reason) {
    TheSound::Play(sound);
    RefusalShake::Play(control);
    if (!reason.empty()) {
        Note::ShowPopupNote(reason);
    }
}

}  // namespace game
