#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/SharedEnums.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The notice popup in its first, minimal form: one persistent panel in front of every
// scene that shows the notice's text and an OK button that closes it. It makes
// itself the first time a notice is shown.
class Note : public engine::Component {
  public:
    using NOTE = NoteID;

    // The notice last shown.
    inline static NOTE eNote = NOTE::NotEnoughtCoin;
    // The free text of AddContent.
    inline static std::string m_strContent;

    engine::Ref<engine::Button> buOk;
    engine::Ref<engine::Text> txtContent;

    static Note* Instance() { return instance_.get(); }

    static void ShowPopupNote(NOTE _note);
    static void ShowPopupNote(const std::string& _content);
    static bool IsShowing();

    // Writes the notice's text into txtContent.
    void TextContent();
    void ButtonOk();

  protected:
    void OnEnable() override;

  private:
    static Note& Create();
    static std::string TextOf(NOTE note);

    inline static engine::Ref<Note> instance_;
};

}  // namespace game
