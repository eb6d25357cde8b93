// Non-owning handles that can tell when their target is gone.
// Every Object and Component carries a life token; a Ref holds the raw pointer and a weak view of the token,
// so a stale Ref reads as null instead of dangling. Copies of a Trackable get a token of their own.
#pragma once

#include <cassert>
#include <memory>

namespace platform {

class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) : life_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<char> LifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = target->LifeToken();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    bool IsValid() const { return ptr_ && !life_.expired(); }
    T* Get() const { return IsValid() ? ptr_ : nullptr; }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const {
        assert(IsValid() && "stale Ref dereferenced");
        return ptr_;
    }
    T& operator*() const { return *operator->(); }
    // Identity even after the target is gone, for removing entries from lists.
    const T* Raw() const { return ptr_; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace platform
