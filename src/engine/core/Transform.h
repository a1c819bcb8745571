#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject and its place in the hierarchy.
// Rotation is kept as Euler degrees: z is the 2D angle (counter-clockwise) and a
// y of 180 mirrors horizontally. World values compose through the parents.
// The tree links are non-owning; the Runtime owns every GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    // Product of the scales up the hierarchy (mirroring not included).
    Vector3 lossyScale() const;
    // True when an odd number of mirrors (y rotation 180) lie on the path to the root.
    bool mirrored() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when worldPositionStays, as a
    // re-parent in an editor does; otherwise keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Direct child by name; "a/b" walks down one level per segment.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    const std::vector<Transform*>& children() const { return children_; }
    Transform& root();

private:
    friend class Runtime;

    // 2D affine (a b; c d) plus translation; z composes additively.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
        Vector3 Apply(Vector3 p) const {
            return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z + tz};
        }
        Affine Then(const Affine& local) const;
        Affine Inverse() const;
    };
    Affine LocalAffine() const;
    Affine WorldAffine() const;
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
