// Scenes by name: builders are registered once; LoadScene is applied at the end of the frame and the first
// request of a frame wins. Objects kept across loads live in a persistent scene that is never unloaded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scene.h"

namespace platform {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Asks for a load at the end of this frame; an unknown name is logged and changes nothing.
    bool LoadScene(const std::string& name);
    // Loads at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    bool HasPendingLoad() const { return pending_.has_value(); }

    Scene* ActiveScene() const { return active_.get(); }
    std::string ActiveSceneName() const { return active_ ? active_->Name() : std::string(); }
    Scene& Persistent() { return *persistent_; }

    // Moves a root object (or the root of the given object) into the persistent scene.
    void KeepAcrossLoads(Object* object);

    void ApplyPendingLoad();
    void UnloadAll();

private:
    void Load(const std::string& name);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
};

void KeepObjectAcrossLoads(Object& object);

// Keeps the first instance of T alive across loads and destroys the object of any later copy.
// Call from Awake: `if (!ClaimSingleton(this, instance_)) return;`
template <class T>
bool ClaimSingleton(T* self, Ref<T>& slot) {
    if (slot.IsValid() && slot.Get() != self) {
        self->SetEnabled(false);  // idle until the end of the frame removes it
        self->GetObject().Destroy();
        return false;
    }
    slot = Ref<T>(self);
    KeepObjectAcrossLoads(self->GetObject());
    return true;
}

}  // namespace platform
