/*
 * Keeps the tree of transforms and converts between local and world space. Only local position,
 * rotation and scale are stored; world values are worked out on each call by walking up the
 * parents, so a moved parent affects its descendants without any update. The world setters convert
 * back through the parent. Link maintains both directions of the tree, while SetParent adds the
 * cycle check, the kept pose and the activity notice. Root order is left to the scene.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace velmor {

namespace {

constexpr float kEpsilon = 1e-6f;

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A zero scale maps everything onto one point; its inverse is taken as zero.
Vector3 DivideScale(Vector3 v, Vector3 scale) {
    // Each axis is tested by itself: (4, 6, 8) divided by (2, 0, 4) gives (2, 0, 2).
    return {scale.x ? v.x / scale.x : 0, scale.y ? v.y / scale.y : 0, scale.z ? v.z / scale.z : 0};
}

}  // namespace

Object& Transform::ownerObject() const {
    return owner_;
}

const std::string& Transform::name() const {
    return owner_.name();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Walks up from the new parent before anything changes. A cycle would make every walk towards
    // the root endless.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this)
            throw std::invalid_argument("a transform cannot be parented to itself or below itself");
    // The world pose and activity depend on the old parent, so they must be taken before Link.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();
    Link(parent);
    if (worldPositionStays) {
        set_position(worldPosition);
        set_rotation(worldRotation);
        // lossyScale ignores rotation, so under a turned parent with uneven scale the visible
        // shape may still change.
        localScale = parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Comes last, so that whatever it sets off finds the new parent and the final pose.
    owner_.HierarchyActivityChanged(wasActive);
}

// Changes the parent pointer and the child lists together, leaving pose and activity alone. A new
// child goes to the end of the list.
void Transform::Link(Transform* parent) {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
}

void Transform::ReleaseFamily() {
    // The children become parentless with their local values unchanged, so those now act as world
    // values; unlike DetachChildren, no world pose is kept.
    for (Transform* child : children_)
        child->parent_ = nullptr;
    children_.clear();
    Link(nullptr);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

// The walk starts at this transform itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("child index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(childCount() - 1) + " of " + name());
    return *children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    // One path segment is matched per round. For "arm/hand" the first covers 0 to 4 without the
    // slash, the second starts at 4, and start then becomes 9, past the length of 8, which ends
    // the loop.
    while (at && start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string segment = path.substr(start, end - start);
        const Transform* next = nullptr;
        // The first match in sibling order wins, and destroyed objects are passed over.
        for (const Transform* child : at->children_)
            if (!child->owner_.destroyed() && child->name() == segment) {
                next = child;
                break;
            }
        at = next;
        start = end + 1;
    }
    return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
    // Loops over a copy because SetParent removes each child from children_ on the way.
    for (Transform* child : std::vector<Transform*>(children_))
        child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return Engine::Current().scene().RootIndex(owner_);
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        Engine::Current().scene().MoveRoot(owner_, index);
        return;
    }
    auto& siblings = parent_->children_;
    // Removal comes before the clamp, so the index is the final place. In A, B, C moving A to 1
    // gives B, A, C, and moving it to 5 is cut to 2, giving B, C, A.
    std::erase(siblings, this);
    auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? childCount() : Engine::Current().scene().RootCount());
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset, then the parent's own steps. Unrotated at (1, 0, 0) with
    // scale 2, the point (3, 0, 0) becomes (7, 0, 0).
    Vector3 p = localPosition + localRotation * Vector3::Scale(localScale, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order, outermost parent first. On an axis of zero scale the
    // result is 0, as the original value cannot be recovered.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    // Only rotation applies, so scale and position leave a direction's length alone.
    return rotation() * local;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
}

Bounds Transform::TransformBounds(const Bounds& local) const {
    Vector3 lo = local.min(), hi = local.max();
    Vector3 first = TransformPoint(lo);
    Vector3 min = first, max = first;
    // Rotation can make any corner the outermost, so all eight are tried. The bits of corner
    // choose high or low per axis: 5 means high x, low y, high z.
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 p = TransformPoint(
            {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    return Bounds{(min + max) * 0.5f, max - min};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::set_position(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::set_rotation(Quaternion world) {
    localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3{0, 0, 1};
}

Vector3 Transform::right() const {
    return rotation() * Vector3{1, 0, 0};
}

Vector3 Transform::up() const {
    return rotation() * Vector3{0, 1, 0};
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // The offset is turned but not scaled: on an object of scale 2, moving by 1 along its own axis
    // still covers one world unit.
    set_position(position() + (relativeTo == Space::Self ? rotation() * translation : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // The order of the product decides the axes: the turn on the right acts in the object's own
    // space, on the left in the world's.
    if (relativeTo == Space::Self)
        localRotation = localRotation * turn;
    else
        set_rotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: half a turn about y through the origin
    // takes (1, 0, 0) to (-1, 0, 0).
    set_position(point + turn * (position() - point));
    set_rotation(turn * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 toward = target - position();
    // Compares squared lengths to avoid a root; targets closer than 1e-6 give no usable direction.
    if (Dot(toward, toward) < kEpsilon * kEpsilon)
        return;
    set_rotation(Quaternion::LookRotation(toward, worldUp));
}

}  // namespace velmor
