#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/scene/StaticState.h"

namespace hopline::platform {

using EventToken = std::uint64_t;

// A static multicast event. Handlers run synchronously in subscription order. A handler added while the
// event is being raised waits for the next raise; one removed before its turn is skipped. A handler is
// removed by its token or by identity (object and member function); the latest matching one goes first.
// Every event is emptied when a scene is torn down.
template <class... Args>
class Event {
public:
    Event() {
        StaticState::Register(this, [this] { Clear(); });
    }
    ~Event() { StaticState::Unregister(this); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(std::function<void(Args...)> handler) { return Add(nullptr, {}, std::move(handler)); }

    template <class T>
    EventToken Subscribe(T* target, void (T::*method)(Args...)) {
        return Add(target, KeyOf(method), [target, method](Args... args) { (target->*method)(args...); });
    }

    // Ahead of every handler added so far, for a handler whose results the others read in theirs. Added while the
    // event is being raised, it goes last like any other.
    template <class T>
    EventToken SubscribeFirst(T* target, void (T::*method)(Args...)) {
        EventToken token = Subscribe(target, method);
        if (_depth == 0) std::rotate(_handlers.begin(), _handlers.end() - 1, _handlers.end());
        return token;
    }

    void Unsubscribe(EventToken token) {
        for (auto& h : _handlers)
            if (h.token == token) h.removed = true;
        Compact();
    }

    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        auto key = KeyOf(method);
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (!it->removed && it->target == target && it->method == key) {
                it->removed = true;
                break;
            }
        }
        Compact();
    }

    void Invoke(Args... args) {
        ++_depth;
        const std::size_t count = _handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_handlers[i].removed) continue;
            auto handler = _handlers[i].fn;  // the vector may grow during the call
            handler(args...);
        }
        --_depth;
        Compact();
    }

    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (auto& h : _handlers) n += h.removed ? 0 : 1;
        return n;
    }

    void Clear() {
        for (auto& h : _handlers) h.removed = true;
        Compact();
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Handler {
        EventToken token;
        const void* target;
        MethodKey method;
        std::function<void(Args...)> fn;
        bool removed = false;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    EventToken Add(const void* target, MethodKey method, std::function<void(Args...)> fn) {
        EventToken token = ++_lastToken;
        _handlers.push_back(Handler{token, target, method, std::move(fn)});
        return token;
    }

    void Compact() {
        if (_depth == 0) std::erase_if(_handlers, [](const Handler& h) { return h.removed; });
    }

    std::vector<Handler> _handlers;
    EventToken _lastToken = 0;
    int _depth = 0;
};

}  // namespace hopline::platform
