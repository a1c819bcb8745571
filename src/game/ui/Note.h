#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/foundation/ManagerInstance.h"
#include "game/ui/NoteID.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The one notice popup: a fixed table of messages, each with its own OK action. The
// free-gem notice pays its gems when it closes, whichever way it closes.
class Note : public engine::Component {
public:
    using NOTE = NoteID;

    // The notice last shown.
    // Kept in the running world's state, so a new world starts afresh.
    struct Shared {
        NOTE eNote = NOTE::NotEnoughtCoin;
        std::string m_strContent;
    };
    static NOTE& eNote() { return engine::State<Shared>().eNote; }
    // The free text of AddContent.
    static std::string& m_strContent() { return engine::State<Shared>().m_strContent; }

    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Button> buOk;
    engine::Ref<engine::Text> txtContent;

    // The popup layer's builder for Note.
    static void BuildScreen(engine::GameObject& screen);

    // The notice's controller once it has been shown; null before.
    static Note* Instance() { return ManagerInstance<Note>::Slot().get(); }

    static void ShowPopupNote(NOTE _note);
    static void ShowPopupNote(const std::string& _content);
    static bool IsShowing();

    static std::string TextOf(NOTE note);

    // Writes the notice's text into txtContent.
    void TextContent();
    void ButtonOk();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Hide();
    static void StartOver();
    static void GiveFreeGems();
};

}  // namespace game
