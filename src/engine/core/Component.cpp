/*
 * Forwards a component's requests to the current Runtime: enabling goes to the Runtime itself,
 * delayed calls to its scheduler and coroutines to its routine runner. The component passes itself
 * along as the owner, which is how its calls and routines can later be cancelled together.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() = default;

// The owner is set when the component is attached, so this must not be called from a constructor.
Transform& Component::transform() const {
    return owner_->transform();
}

// An override that calls this base version marks itself as having no Update and stops being
// called.
void Component::Update() {
    noUpdate_ = true;
}

void Component::LateUpdate() {
    noLateUpdate_ = true;
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

// Before Awake, or while the object is inactive, only the flag changes and no callback runs.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (!awoken_ || !owner_->activeInHierarchy()) {
        return;
    }
    // Guarded by live_: a component disabled in its own Awake has had no OnEnable
    // yet, so it must not get an OnDisable either.
    if (enabled && !live_) {
        Runtime::Current().EnableComponent(*this);
    } else if (!enabled && live_) {
        Runtime::Current().DisableComponent(*this);
    }
}

// The delay becomes an absolute game time: called at 12.0 with a delay of 0.5, it is due at 12.5.
void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    Runtime& rt = Runtime::Current();
    rt.scheduler().Schedule(*this, name, rt.clock().time + delay, 0.0f, false, std::move(fn));
}

void Component::InvokeRepeating(std::string_view name, float first, float interval,
                                std::function<void()> fn) {
    if (interval <= 0.0f) {
        // A zero interval would fire without end inside one frame.
        Debug::LogWarning("InvokeRepeating '" + std::string(name) +
                          "': interval must be positive; called once");
        Invoke(name, first, std::move(fn));
        return;
    }
    // At time 10 with first 2 and interval 0.5, calls are due at 12, 12.5, 13 and so on.
    Runtime& rt = Runtime::Current();
    rt.scheduler().Schedule(*this, name, rt.clock().time + first, interval, true, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    Runtime::Current().scheduler().Cancel(*this, name);
}

void Component::CancelInvoke() {
    Runtime::Current().scheduler().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return Runtime::Current().scheduler().IsScheduled(*this, name);
}

// Only the object's activity matters here, not whether this component is enabled. The result 0
// means nothing was started.
RoutineId Component::StartCoroutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        Debug::LogWarning("Routine not started: '" + owner_->name() + "' is inactive");
        return 0;
    }
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Runtime::Current().routines().Stop(id);
}

void Component::StopAllCoroutines() {
    Runtime::Current().routines().StopAll(*this);
}

}  // namespace engine
