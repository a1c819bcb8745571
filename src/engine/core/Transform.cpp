/*
 * Computes world values from the stored local ones by walking up the parent links on each call; no
 * result is cached, so a changed parent shows in its descendants' next read. Points go through
 * affine matrices, while angles, scale and mirroring are composed by separate rules. Setters of
 * world values undo the parent's part and store what remains as the local value. A link lives in
 * two places, the child's parent_ and the parent's children_, and both must change together
 * because the sibling methods search the list and erase what they find without a check.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Tilts about x or y are reduced to a yes or no: 180 mirrors, 60 does not, and nothing is drawn
// narrower in between.
bool IsMirrorAngle(float degrees) {
    return std::cos(degrees * mathf::kDeg2Rad) < 0.0f;
}

// A zero parent scale cannot be undone; the local value is kept instead.
float DivideOrKeep(float value, float divisor) {
    return divisor != 0.0f ? value / divisor : value;
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below, while 725
    // gives 5.
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

// The product applies l to a point first and this second, so the parent must be the left side:
// parent.Then(local).
Transform::Affine Transform::Affine::Then(const Affine& l) const {
    return {a * l.a + b * l.c, a * l.b + b * l.d,        c * l.a + d * l.c,
            c * l.b + d * l.d, a * l.tx + b * l.ty + tx, c * l.tx + d * l.ty + ty,
            tz + l.tz};
}

Transform::Affine Transform::Affine::Inverse() const {
    const float det = a * d - b * c;
    // A determinant this close to zero (a scale of 0, for instance) gives a zero matrix instead of
    // infinities; x and y of the result are then 0 for finite input.
    const float inv = std::abs(det) > 1e-12f ? 1.0f / det : 0.0f;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0, -tz};
    // The translation has to be undone in the inverse's own axes. With scale 2 and tx 10, a is 0.5
    // and tx becomes -5, so 14 maps back to 0.5 * 14 - 5 = 2.
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    return r;
}

Transform::Affine Transform::LocalAffine() const {
    const float radians = localEuler_.z * mathf::kDeg2Rad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // A mirror is folded into the sign of the scale: x scale 2 with a y angle of 180 gives -2. It
    // acts before the z rotation, and the z scale has no part in the matrix.
    const float sx = localScale_.x * (IsMirrorAngle(localEuler_.y) ? -1.0f : 1.0f);
    const float sy = localScale_.y * (IsMirrorAngle(localEuler_.x) ? -1.0f : 1.0f);
    return {cs * sx,          -sn * sy,         sn * sx,         cs * sy,
            localPosition_.x, localPosition_.y, localPosition_.z};
}

Transform::Affine Transform::WorldAffine() const {
    const Affine local = LocalAffine();
    return parent_ != nullptr ? parent_->WorldAffine().Then(local) : local;
}

Vector3 Transform::position() const {
    // The parent's matrix alone is used, since a transform's own rotation and scale do not move
    // its origin.
    return parent_ != nullptr ? parent_->WorldAffine().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ != nullptr ? parent_->WorldAffine().Inverse().Apply(world) : world;
}

bool Transform::mirrored() const {
    // Mirrors about both axes cancel out, and so do a mirrored parent and a mirrored child; hence
    // the inequality tests, which work as exclusive or.
    const bool self = IsMirrorAngle(localEuler_.y) != IsMirrorAngle(localEuler_.x);
    return parent_ != nullptr ? parent_->mirrored() != self : self;
}

Vector3 Transform::eulerAngles() const {
    if (parent_ == nullptr) {
        return {WrapDegrees(localEuler_.x), WrapDegrees(localEuler_.y), WrapDegrees(localEuler_.z)};
    }
    const Vector3 p = parent_->eulerAngles();
    // Inside a mirror a counter-clockwise turn appears clockwise. With a parent at 30 and a local
    // 20, the world angle is 50 normally and 10 when the parent is mirrored.
    const float z = parent_->mirrored() ? p.z - localEuler_.z : p.z + localEuler_.z;
    return {WrapDegrees(p.x + localEuler_.x), WrapDegrees(p.y + localEuler_.y), WrapDegrees(z)};
}

void Transform::SetEulerAngles(Vector3 world) {
    if (parent_ == nullptr) {
        localEuler_ = world;
        return;
    }
    const Vector3 p = parent_->eulerAngles();
    const float dz = world.z - p.z;
    // Reverses the rule in eulerAngles: world 10 under a mirrored parent at 30 gives dz -20,
    // stored as 20.
    localEuler_ = {world.x - p.x, world.y - p.y, parent_->mirrored() ? -dz : dz};
}

Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    const Vector3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldAffine().Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return WorldAffine().Inverse().Apply(world);
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The walk starts at the new parent itself, so parenting to itself is refused too, and it runs
    // before anything changes, so a refusal leaves the tree as it was.
    for (Transform* up = parent; up != nullptr; up = up->parent_) {
        if (up == this) {
            return;  // would make a cycle
        }
    }
    // World values compose through the current parent, so they must be read before the link is
    // changed.
    const Vector3 worldPos = position();
    const Vector3 worldEuler = eulerAngles();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = owner_->activeInHierarchy();
    owner_->BeforeReparent();
    DetachFromParent();
    parent_ = parent;
    if (parent != nullptr) {
        // Appending makes this the last sibling, even when the new parent is the same as the old
        // one.
        parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // A world scale of 3 under a parent scale of 2 is stored as 1.5.
        localScale_ = {DivideOrKeep(worldScale.x, parentScale.x),
                       DivideOrKeep(worldScale.y, parentScale.y),
                       DivideOrKeep(worldScale.z, parentScale.z)};
    }
    owner_->AfterReparent(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // The first child with a matching name decides the result: if "b" is missing under it, "a/b"
    // gives null even when a later sibling also named "a" has one.
    for (Transform* child : children_) {
        if (child->owner_->name() == head) {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.push_back(this);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

}  // namespace engine
