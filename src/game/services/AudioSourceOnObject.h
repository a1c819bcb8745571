#pragma once

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

// The audio source on the player's own object; an object created bare gets one with
// the given settings.
inline engine::AudioSource& AudioSourceOnObject(engine::GameObject& object,
                                                engine::AudioSourceDef def) {
    if (auto* source = object.GetComponent<engine::AudioSource>()) {
        return *source;
    }
    return object.AddComponent<engine::AudioSource>(std::move(def));
}

}  // namespace game
