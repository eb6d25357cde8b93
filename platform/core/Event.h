// Multicast events: handlers run in subscription order; subscribing or unsubscribing while the event is
// being raised is safe (a handler added during a raise waits for the next one, a removed one is skipped).
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Unsubscribes when it dies, so a component that keeps one as a member never outlives its handler.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::move(other.cancel_)) {
        other.cancel_ = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::move(other.cancel_);
            other.cancel_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (cancel_) {
            auto cancel = std::move(cancel_);
            cancel_ = nullptr;
            cancel();
        }
    }
    bool Active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(handler), true});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    void Raise(Args... args) {
        auto keep = state_;
        ++keep->depth;
        size_t count = keep->entries.size();
        for (size_t i = 0; i < count && i < keep->entries.size(); ++i) {
            if (!keep->entries[i].live) continue;
            auto handler = keep->entries[i].handler;  // the entry may go away while it runs
            handler(args...);
        }
        if (--keep->depth == 0) keep->Compact();
    }

    size_t HandlerCount() const {
        size_t n = 0;
        for (auto& e : state_->entries) n += e.live ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool live;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        int depth = 0;
        void Remove(uint64_t id) {
            for (auto& e : entries)
                if (e.id == id) e.live = false;
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.live; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
