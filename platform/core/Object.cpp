// Object tree, activation propagation, component attachment, copies of templates and destruction callbacks.
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

// Builds and tears down a tree in which unique_ptr lists own downwards and raw parent_ and scene_
// pointers look upwards. Activity combines an object's own flag with its parent's state, and a
// change runs down the tree, calling Awake, OnEnable or OnDisable on components along the way.
// Destruction has two phases: RunDestroyCallbacks while the tree still exists, then the
// destructors. Copying builds a silent tree first and wakes it only once it is attached.
Object::Object(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

Object::~Object() {
    // Children first, then components; callbacks have already run (RunDestroyCallbacks).
    children_.clear();
    for (auto& c : components_) GetEngine().UnregisterComponent(c.get());
    components_.clear();
}

Engine& Object::GetEngine() const {
    return scene_->GetEngine();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent only the flag changes,
    // and the callbacks wait until that parent becomes active.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    bool now = activeSelf_ && parentActive && !destroying_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Walked by index because callbacks may add components, which can reallocate the vector and
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have hidden the object or disabled the component, so the state is read
            // again. enabledCalled_ pairs each OnEnable with one OnDisable.
            if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
            if (c->enabled_ && !c->destroyed_) GetEngine().QueueStart(c);
        } else {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            c->StopAllRoutines();  // routines end when their object is hidden
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

// On an active object Awake runs before AddComponent returns, so values the caller sets on the
// result come too late for it. On an inactive one it waits for UpdateActiveInHierarchy.
void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    GetEngine().RegisterComponent(c);
    if (!activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

Object* Object::CreateChild(std::string name) {
    return AddChild(std::make_unique<Object>(std::move(name), scene_));
}

Object* Object::AddChild(std::unique_ptr<Object> child) {
    Object* raw = child.get();
    raw->parent_ = this;
    raw->SetSceneRecursive(scene_);
    children_.push_back(std::move(child));
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
    return raw;
}

void Object::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

// The detached object keeps its scene_ and activity state. AddChild or AddRoot compares against
// that state, so a move between two active parents fires no callbacks.
std::unique_ptr<Object> Object::DetachFromParent() {
    if (!parent_) return scene_->DetachRoot(this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<Object> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return owned;
}

void Object::SetParent(Object* newParent) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Object '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    auto owned = DetachFromParent();
    if (newParent)
        newParent->AddChild(std::move(owned));
    else
        scene_->AddRoot(std::move(owned));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    if (from < 0) return;
    // The target is the index after the move. With A B C D, moving A to 2 first leaves B C D, then
    // inserts at 2, giving B C A D. Out-of-range values are clamped, which SetAsLastSibling relies
    // on.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Takes one path segment per round and follows the first child with that name, without trying a
// later namesake if the rest fails. For "Panel/Button" the first round finds Panel and leaves
// "Button". An empty path returns this object.
Object* Object::Find(std::string_view path) const {
    const Object* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : node->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(node);
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

bool Object::SendMessage(std::string_view operation) {
    bool any = false;
    // CallOperation stands left of || so that it runs even after an earlier component answered
    // true.
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->HasOperation(operation))
            any = components_[i]->CallOperation(operation) || any;
    return any;
}

void Object::Destroy() {
    GetEngine().Destroy(this);
}

void Object::RunDestroyCallbacks() {
    bool wasActive = activeInHierarchy_;
    // Set first so that UpdateActiveInHierarchy can no longer turn the object on from a callback.
    destroying_ = true;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    // Children finish completely, OnDestroy included, before this object's own OnDestroy calls,
    // but after its components were disabled.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyCallbacks();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        c->CancelInvoke();
        c->StopAllRoutines();
    }
    activeInHierarchy_ = false;
    (void)wasActive;
}

std::unique_ptr<Object> Object::CloneTree(Scene* scene, CloneMap& map) const {
    auto copy = std::make_unique<Object>(name_, scene);
    copy->activeSelf_ = activeSelf_;
    copy->activeInHierarchy_ = false;
    map.Add(this, copy.get());
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        auto cc = c->Clone();
        // An omitted component gets no map entry, so Remap leaves references to it pointing at the
        // original.
        if (!cc) {
            Log::Warning("Copy of '" + name_ + "': a component cannot be copied and is left out");
            continue;
        }
        map.Add(c.get(), cc.get());
        cc->object_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : children_) {
        auto cchild = child->CloneTree(scene, map);
        cchild->parent_ = copy.get();
        copy->children_.push_back(std::move(cchild));
    }
    return copy;
}

namespace {
void RegisterTree(Object& o, const CloneMap& map, Engine& engine) {
    for (auto& c : o.Components()) {
        engine.RegisterComponent(c.get());
        c->OnCloned(map);
    }
    for (auto* child : o.Children()) RegisterTree(*child, map, engine);
}
}  // namespace

Object* Object::Instantiate(const Object& original, Object* parent) {
    Scene* scene = parent ? parent->scene_ : original.scene_;
    CloneMap map;
    auto copy = original.CloneTree(scene, map);
    Object* raw = copy.get();
    // Runs after the whole tree is copied, so OnCloned can remap references to any copied object
    // or component, even one deeper in the tree.
    RegisterTree(*raw, map, scene->GetEngine());
    // Attached inactive first so every component is in place before any of them wakes.
    bool wanted = raw->activeSelf_;
    // With the top flag off, AddChild and AddRoot find no change in activity and fire nothing.
    // SetActive then wakes the tree if the flag was on.
    raw->activeSelf_ = false;
    if (parent)
        parent->AddChild(std::move(copy));
    else
        scene->AddRoot(std::move(copy));
    raw->SetActive(wanted);
    return raw;
}

}  // namespace platform
