#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

// An authored, ordered list of handlers taking the same arguments, each bound to a method of a
// component. Invoking calls them in order; a handler whose component is gone is skipped, and a
// handler that throws is reported without stopping the others.
template <class... Args>
class ResponseList {
public:
    using Call = std::function<void(Args...)>;

    ResponseList() = default;
    // A copy shares the entries, not an invocation in progress.
    ResponseList(const ResponseList& other) : entries_(other.entries_) {}
    ResponseList& operator=(const ResponseList& other) {
        Clear();
        entries_ = other.entries_;
        return *this;
    }

    // Binds a method taking the list's arguments (or ones they convert to).
    template <class C, class... Params>
    void Add(C* target, void (C::*method)(Params...)) {
        using Method = void (C::*)(Params...);
        Entry entry = Bound(target);
        entry.object = target;
        std::memcpy(entry.method, &method, sizeof(Method));
        entry.invoke = [](const Entry& e, Args... args) {
            Method m;
            std::memcpy(&m, e.method, sizeof(Method));
            (static_cast<C*>(e.object)->*m)(args...);
        };
        Push(std::move(entry));
    }
    // Binds a method that takes nothing; the arguments are dropped. An overloaded name whose
    // overloads include one taking nothing binds that one: name the wanted overload by casting.
    template <class C>
    requires(sizeof...(Args) > 0) void Add(C* target, void (C::*method)()) {
        Add(target, Call([target, method](Args...) { (target->*method)(); }));
    }
    // Binds any call to the life of `target`; a call bound to no target is never made.
    void Add(Component* target, Call call) {
        Entry entry = Bound(target);
        entry.call = std::move(call);
        entry.invoke = [](const Entry& e, Args... args) { e.call(args...); };
        Push(std::move(entry));
    }
    // A call bound to nothing, always invoked.
    void Add(Call call) {
        Entry entry;
        entry.call = std::move(call);
        entry.invoke = [](const Entry& e, Args... args) { e.call(args...); };
        Push(std::move(entry));
    }

    void Invoke(Args... args) const {
        // Handlers may add entries (those wait for the next invocation) or clear the list. A
        // cleared entry is kept until the outermost invocation ends, so none is freed while it
        // runs and the walk needs no reference counting: lists are invoked many times a frame.
        Running running(*this);
        std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            const Entry& e = *entries_[i];
            if (e.bound && e.target.expired()) {
                continue;
            }
            Guarded(e.component, "response handler", [&] { e.invoke(e, args...); });
        }
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void Clear() {
        if (depth_ > 0) {
            retired_.insert(retired_.end(), entries_.begin(), entries_.end());
        }
        entries_.clear();
    }

private:
    // A bound method is called straight through `invoke` with the method pointer kept in the
    // entry; only other calls go through std::function.
    struct Entry {
        std::weak_ptr<const Object> target;
        Component* component = nullptr;
        bool bound = false;
        void* object = nullptr;
        alignas(std::max_align_t) unsigned char method[2 * sizeof(void*)] = {};
        void (*invoke)(const Entry&, Args...) = nullptr;
        Call call;
    };
    // Counts the invocations in progress; the outermost one releases the retired entries.
    class Running {
    public:
        explicit Running(const ResponseList& list) : list_(list) { ++list_.depth_; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running() {
            if (--list_.depth_ == 0 && !list_.retired_.empty()) {
                list_.retired_.clear();
            }
        }

    private:
        const ResponseList& list_;
    };

    static Entry Bound(Component* target);
    void Push(Entry entry) { entries_.push_back(std::make_shared<const Entry>(std::move(entry))); }

    std::vector<std::shared_ptr<const Entry>> entries_;
    mutable std::vector<std::shared_ptr<const Entry>> retired_;
    mutable int depth_ = 0;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class... Args>
typename ResponseList<Args...>::Entry ResponseList<Args...>::Bound(Component* target) {
    Entry entry;
    entry.component = target;
    entry.bound = true;
    if (target != nullptr) {
        entry.target = target->weak_from_this();
    }
    return entry;
}

}  // namespace engine
