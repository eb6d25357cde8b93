// A scene object: name, active flag, parent and children, components. A parent owns its children and an
// object owns its components; everything else refers to them through Ref. Destroy is deferred to the end of
// the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class Scene;
class Engine;

// Maps originals to their copies during Object::Instantiate.
class CloneMap {
public:
    void Add(const void* original, void* copy) { map_[original] = copy; }
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        auto it = map_.find(ref.Get());
        return it == map_.end() ? ref : Ref<T>(static_cast<T*>(it->second));
    }
    template <class T>
    T* Remap(T* ptr) const {
        auto it = map_.find(ptr);
        return it == map_.end() ? ptr : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

class Object : public Trackable {
public:
    Object(std::string name, Scene* scene);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene* GetScene() const { return scene_; }
    Engine& GetEngine() const;

    Object* Parent() const { return parent_; }
    Object* CreateChild(std::string name);
    Object* AddChild(std::unique_ptr<Object> child);
    // Moves this object under a new parent (null: a root of its scene), keeping it alive.
    void SetParent(Object* newParent);
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t index) const { return children_[index].get(); }
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Path of child names separated by '/', relative to this object.
    Object* Find(std::string_view path) const;
    bool IsChildOf(const Object* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the named operation on every component of this object that defines it.
    bool SendMessage(std::string_view operation);

    // Destroyed at the end of the frame (children and components with it).
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    Ref<Object> GetRef() { return Ref<Object>(this); }

    // A copy of `original` (inactive templates stay inactive in the copy unless activated) under `parent`.
    static Object* Instantiate(const Object& original, Object* parent);

private:
    friend class Scene;
    friend class Engine;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<Object> DetachFromParent();
    void RunDestroyCallbacks();
    std::unique_ptr<Object> CloneTree(Scene* scene, CloneMap& map) const;

    std::string name_;
    Scene* scene_;
    Object* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
