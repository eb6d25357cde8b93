// Scene registry, the end-of-frame load and the persistent scene.
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

// Builds scenes by name and keeps at most one active beside a persistent one. LoadScene only
// records a name; ApplyPendingLoad or LoadSceneNow does the work through Load, which destroys the
// old scene, creates an empty one and runs the builder on it. Load itself expects a registered
// name.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", engine)) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return builders_.count(name) > 0;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' cannot be loaded: it is not registered");
        return false;
    }
    if (!pending_) pending_ = name;  // the first request of a frame wins
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' cannot be loaded: it is not registered");
        return false;
    }
    pending_.reset();
    Load(name);
    return true;
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    std::string name = *pending_;
    // Cleared before loading, so a LoadScene call from a callback or the builder is kept as a new
    // request.
    pending_.reset();
    Load(name);
}

void SceneManager::Load(const std::string& name) {
    if (active_) {
        // Moved out first, so ActiveScene() is null while the old scene's callbacks run.
        auto old = std::move(active_);
        old->DestroyAll();
    }
    active_ = std::make_unique<Scene>(name, engine_);
    builders_[name](*active_);
}

void SceneManager::KeepAcrossLoads(Object* object) {
    Object* root = object;
    while (root->Parent()) root = root->Parent();
    if (root->GetScene() == persistent_.get()) return;
    auto owned = root->GetScene()->DetachRoot(root);
    // DetachRoot gives null when the scene's list no longer holds the root, as while DestroyAll
    // runs; the object then stays where it is.
    if (owned) persistent_->AddRoot(std::move(owned));
}

void SceneManager::UnloadAll() {
    pending_.reset();
    if (active_) {
        active_->DestroyAll();
        active_.reset();
    }
    if (persistent_) persistent_->DestroyAll();
}

void KeepObjectAcrossLoads(Object& object) {
    object.GetEngine().Scenes().KeepAcrossLoads(&object);
}

}  // namespace platform
