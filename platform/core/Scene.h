// A loaded scene: the owner of its root objects. Scenes are made by the SceneManager from registered
// builders.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Engine;

class Scene {
public:
    Scene(std::string name, Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return engine_; }

    Object* CreateObject(std::string name, Object* parent = nullptr);
    Object* AddRoot(std::unique_ptr<Object> object);
    std::unique_ptr<Object> DetachRoot(Object* object);
    // The root objects in order, as a view over the scene's own list (no copy): do not add or remove roots
    // while walking it. Hand-written rather than a ranges view, which clang 14 (the fuzz build) cannot
    // compile against this standard library.
    class RootsView {
    public:
        using List = std::vector<std::unique_ptr<Object>>;
        class Iterator {
        public:
            explicit Iterator(List::const_iterator at) : at_(at) {}
            Object* operator*() const { return at_->get(); }
            Iterator& operator++() {
                ++at_;
                return *this;
            }
            bool operator==(const Iterator&) const = default;

        private:
            List::const_iterator at_;
        };
        explicit RootsView(const List& list) : list_(list) {}
        Iterator begin() const { return Iterator(list_.begin()); }
        Iterator end() const { return Iterator(list_.end()); }
        size_t size() const { return list_.size(); }

    private:
        const List& list_;
    };
    RootsView Roots() const { return RootsView(roots_); }
    // Path from a root: "Canvas/Panel/Button".
    Object* Find(std::string_view path) const;
    size_t ObjectCount() const;

    // Runs OnDisable/OnDestroy for every object and then frees them.
    void DestroyAll();

private:
    friend class Object;
    std::string name_;
    Engine& engine_;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace platform
