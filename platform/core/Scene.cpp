// Root objects of one scene and their orderly destruction.
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

// Owns the root objects of a scene and, through them, the whole tree. Adding a root sets its scene
// before updating its activity, so callbacks already see the new owner. Destruction runs the
// callbacks of a whole batch of roots before freeing any of them.
Scene::Scene(std::string name, Engine& engine) : name_(std::move(name)), engine_(engine) {}

Scene::~Scene() {
    DestroyAll();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return AddRoot(std::make_unique<Object>(std::move(name), this));
}

Object* Scene::AddRoot(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(this);
    roots_.push_back(std::move(object));
    raw->UpdateActiveInHierarchy(true);
    return raw;
}

std::unique_ptr<Object> Scene::DetachRoot(Object* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

Object* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // Roots may share a name: if the first "Canvas" has no match for the rest of the path, the
    // search goes on to the next one.
    for (auto& r : roots_)
        if (r->Name() == first) {
            if (slash == std::string_view::npos) return r.get();
            if (auto* found = r->Find(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

namespace {
size_t CountTree(const Object& o) {
    size_t n = 1;
    for (size_t i = 0; i < o.ChildCount(); ++i) n += CountTree(*o.Child(i));
    return n;
}
}  // namespace

size_t Scene::ObjectCount() const {
    size_t n = 0;
    for (auto& r : roots_) n += CountTree(*r);
    return n;
}

void Scene::DestroyAll() {
    // Callbacks may create objects in a dying scene; a bounded number of passes keeps that from looping.
    for (int pass = 0; pass < 8 && !roots_.empty(); ++pass) {
        // With the list moved out, roots created by callbacks land in an empty roots_ and are
        // handled by the next pass.
        auto dying = std::move(roots_);
        roots_.clear();
        for (auto& r : dying)
            if (!r->destroying_) r->RunDestroyCallbacks();
        dying.clear();
    }
    // Roots still left after eight passes are freed without callbacks.
    roots_.clear();
}

}  // namespace platform
