/*
 * Finds the camera to draw through and converts between world and reference-screen points. main()
 * searches each root depth first and returns a View by value, so the result is a snapshot that
 * does not follow later camera changes.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

constexpr Vector2 kScreenCentre{Camera::kReferenceWidth * 0.5f, Camera::kReferenceHeight * 0.5f};

const Camera* FirstActiveCamera(const GameObject& object) {
    // An inactive object hides its whole subtree, so its children are not searched. Otherwise its
    // own cameras come before those of its children.
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    for (const Camera* camera : object.GetComponents<Camera>()) {
        if (camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    for (const Transform* child : object.transform().children()) {
        if (const Camera* found = FirstActiveCamera(child->gameObject())) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Vector2 Camera::View::ScreenToWorldPoint(Vector2 screen) const {
    // At the default size, screen (1000, 360) lies 360 pixels right of the centre; 360 / 72 puts
    // it 5 world units right of position. WorldToScreenPoint is the exact inverse.
    return position + (screen - kScreenCentre) / pixelsPerUnit();
}

Vector2 Camera::View::WorldToScreenPoint(Vector2 world) const {
    return kScreenCentre + (world - position) * pixelsPerUnit();
}

Camera::View Camera::main() {
    for (const GameObject* root : Runtime::Current().roots()) {
        if (const Camera* camera = FirstActiveCamera(*root)) {
            return camera->view();
        }
    }
    return {};
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (halfHeight <= 0.0f) {
        Debug::LogWarning("Camera orthographic size must be positive; kept " +
                          std::to_string(orthographicSize_));
        return;
    }
    orthographicSize_ = halfHeight;
}

Camera::View Camera::view() const {
    return {transform().position(), orthographicSize_};
}

}  // namespace engine
