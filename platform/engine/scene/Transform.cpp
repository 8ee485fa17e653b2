/*
 * Derives world position, rotation and scale from local values by walking up the parent chain, and
 * turns world values back into local ones when they are set. Nothing is cached, so a world read
 * costs more the deeper the object sits. The hierarchy is a two-way link, parent_ on the child and
 * children_ on the parent, and SetParent changes both ends together. Sibling order is the order of
 * children_, which Find and the index methods follow.
 */
#include "platform/engine/scene/Transform.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix stands on the left, so a point goes through the local transform first
    // and then through each ancestor up to the root.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    // The parent's inverse matrix brings the world point into the space that localPosition_ is
    // measured in; a root has no such space and stores p as it is.
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the local part is inverse(parent) * world. Normalizing
    // keeps rounding errors from building up over repeated turns.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis: a parent scale of (2, 1, 1) and a local scale of (3, 1, 1) give (6,
    // 1, 1).
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    // TransformDirection applies rotation without scale, so a local delta of length 1 moves the
    // object 1 world unit even under a scaled parent.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDeg, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDeg);
    // A turn multiplied on the left acts about world axes, one on the right about the object's own
    // axes.
    if (worldSpace) SetRotation(q * rotation());
    else localRotation_ = (localRotation_ * q).normalized();
}

void Transform::Rotate(Vector3 axis, float angleDeg, bool worldSpace) {
    // A zero axis has no direction to normalize, so the rotation stays as it was.
    if (axis.sqrMagnitude() <= 0) return;
    const Quaternion q = Quaternion::AngleAxis(angleDeg, axis.normalized());
    if (worldSpace) SetRotation(q * rotation());
    else localRotation_ = (localRotation_ * q).normalized();
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 dir = target - position();
    // A target at this very position gives no direction to look in, and the rotation is kept.
    if (dir.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(dir, up));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int32_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The size is taken after the removal, so with three siblings the range is 0 to 2 and 2 means
    // last. SetAsLastSibling passes 3 and relies on this clamp.
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int32_t>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as its own child; SetParent needs that to
    // refuse parenting to itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("SetParent: a transform cannot become a child of its own descendant");
        return;
    }
    GameObject* object = gameObject();
    // Active state and world values depend on the parent chain, so they must be read before the
    // link changes.
    bool wasActive = object && object->activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // Divides the new parent's scale out: a world scale of 6 under a parent scale of 2 is
        // stored as 3. A zero parent axis stores 0 instead of dividing by zero.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    if (object && object->activeInHierarchy() != wasActive) object->PropagateActive(!wasActive);
}

void Transform::DetachChildren() {
    // SetParent erases each child from children_, which would break a loop over the member itself.
    auto copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first live child with the name is taken and its later namesakes are not tried, even
        // if the rest of the path fails below it. An empty path returns this transform.
        for (Transform* child : current->children_)
            if (child->gameObject() && child->gameObject()->name() == part && !child->IsDestroyed()) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
