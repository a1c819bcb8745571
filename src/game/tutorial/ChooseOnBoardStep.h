#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class TutorialHint;

// A step that asks for a choice on a board: the control to choose swells, and while the
// board is closed the hint tells the way back to it instead.
class ChooseOnBoardStep : public TutorialStep {
public:
    engine::Ref<TutorialHint> _textHelper;
    std::string _defaultText;

    void Init(TutorialGame& tutorial) override;
    void OnStartStep() override;
    void OnEndStep() override;
    // The control to choose, looked for again while none is held; null without one.
    engine::GameObject* Target();

protected:
    ChooseOnBoardStep(EventID endingEvent, const char* boardClosedText)
        : TutorialStep(endingEvent), boardClosedText_(boardClosedText) {}

    virtual engine::GameObject* FindTarget() const = 0;
    virtual bool BoardOpen() const = 0;
    void Update() override;

private:
    const char* boardClosedText_;
    engine::Ref<engine::GameObject> target_;
};

}  // namespace game
