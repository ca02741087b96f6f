#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Flow/Subscription.h"
#include "Engine/Flow/WatchScheduler.h"

namespace Engine {
template <class... Args>
class WiredEvent;
}

namespace Engine::Watch {

/// The value of a stream whose events carry none, such as a click.
struct Nothing {
    bool operator==(const Nothing&) const = default;
};

namespace Detail {

/// A subscription to values of T: its filters, whether it ends after one value, and its handler.
template <class T>
class Entry : public Engine::Detail::WatchEntry {
public:
    std::vector<std::function<bool(const T&)>> filters;
    bool first = false;
    std::function<void(T)> handler;

    void Emit(const T& value) {
        for (const auto& keep : filters) {
            if (!keep(value)) return;
        }
        if (first) End();
        handler(value);
    }
};

/// Reads a value each frame and passes it on when it differs from the last one passed on; the first
/// value is passed on when subscribed.
template <class T>
class ReadEntry : public Entry<T> {
public:
    explicit ReadEntry(std::function<T()> read) : _read(std::move(read)) {}
    void Attach(const TimeState& time) override { Poll(time); }
    void Poll(const TimeState&) override {
        T value = _read();
        if (_last && *_last == value) return;
        _last = std::move(value);
        this->Emit(*_last);
    }

private:
    std::function<T()> _read;
    std::optional<T> _last;
};

template <class... Args>
struct EventOf {
    using Type = std::tuple<std::decay_t<Args>...>;
};
template <>
struct EventOf<> {
    using Type = Nothing;
};
template <class A>
struct EventOf<A> {
    using Type = std::decay_t<A>;
};

/// Passes on what a callback list raises, as it raises it. `listen` adds a handler owned by the
/// subscription's owner, once, when subscribed.
template <class... Args>
class CallbackEntry : public Entry<typename EventOf<Args...>::Type> {
public:
    using Listen = std::function<void(Object* owner, std::function<void(Args...)> handler)>;

    explicit CallbackEntry(Listen listen) : _listen(std::move(listen)) {}
    void Attach(const TimeState&) override {
        std::weak_ptr<Engine::Detail::WatchEntry> weak = this->weak_from_this();
        // The handler dies with the owner too; the source is never touched again.
        _listen(this->Owner(), [weak](Args... args) {
            auto self = std::static_pointer_cast<CallbackEntry>(weak.lock());
            if (!self || self->Ended()) return;
            self->Guarded([&] {
                if constexpr (sizeof...(Args) == 0) {
                    self->Emit(Nothing{});
                } else if constexpr (sizeof...(Args) == 1) {
                    self->Emit(args...);
                } else {
                    self->Emit(std::make_tuple(args...));
                }
            });
        });
        _listen = nullptr;
    }
    void Poll(const TimeState&) override {}

private:
    Listen _listen;  // only until attached
};

}  // namespace Detail

/// A recipe for a subscription: a source, filters and how it ends. Nothing runs until Subscribe.
/// Build and subscribe in one go: a stream does not keep its owner or source alive.
template <class T>
class Stream {
public:
    using Make = std::function<std::shared_ptr<Detail::Entry<T>>()>;

    Stream(Object* owner, Make make) : _owner(owner), _hasOwner(owner != nullptr), _make(std::move(make)) {}

    /// Passes on only the values the test keeps.
    Stream Where(std::function<bool(const T&)> test) const {
        Stream stream = *this;
        stream._filters.push_back(std::move(test));
        return stream;
    }
    /// Ends after the first value passed on.
    Stream First() const {
        Stream stream = *this;
        stream._first = true;
        return stream;
    }
    /// Ends also when the owner, a component, is disabled or its entity deactivated.
    Stream UntilDisabled() const {
        Stream stream = *this;
        stream._untilDisabled = true;
        return stream;
    }

    /// Nothing is subscribed when the owner is gone already.
    Subscription Subscribe(std::function<void(T)> handler) const {
        if (_hasOwner && !_owner) return {};
        std::shared_ptr<Detail::Entry<T>> entry = _make();
        entry->filters = _filters;
        entry->first = _first;
        entry->handler = std::move(handler);
        entry->SetOwner(_owner.Get(), _untilDisabled);
        Engine::Detail::AddWatch(entry);
        return Subscription(entry);
    }
    Subscription Subscribe(std::function<void()> handler) const {
        return Subscribe(std::function<void(T)>([handler = std::move(handler)](const T&) { handler(); }));
    }

private:
    Ref<Object> _owner;
    bool _hasOwner;
    Make _make;
    std::vector<std::function<bool(const T&)>> _filters;
    bool _first = false;
    bool _untilDisabled = false;
};

/// Reads `read` each frame and passes on the value when it changes, the first one at once. The
/// subscription ends with `owner` (null: only by hand).
template <class F>
auto EveryFrame(Object* owner, F read) {
    using T = std::decay_t<std::invoke_result_t<F&>>;
    return Stream<T>(owner, [read = std::move(read)]() -> std::shared_ptr<Detail::Entry<T>> {
        return std::make_shared<Detail::ReadEntry<T>>(read);
    });
}

/// Passes on 0 once, after so many seconds (scaled, unless `ignoreTimeScale`).
Stream<int64_t> Timer(Object* owner, float seconds, bool ignoreTimeScale = false);
/// Passes on 0, 1, 2... every so many seconds, at most once a frame.
Stream<int64_t> Interval(Object* owner, float seconds, bool ignoreTimeScale = false);

/// Passes on what the callback raises: Nothing, its one argument, or a tuple of them. Subscribe while
/// the callback exists; afterwards the subscription never touches it again.
template <class... Args>
Stream<typename Detail::EventOf<Args...>::Type> FromCallback(Object* owner, Callback<Args...>& callback) {
    using T = typename Detail::EventOf<Args...>::Type;
    return Stream<T>(owner, [&callback]() -> std::shared_ptr<Detail::Entry<T>> {
        return std::make_shared<Detail::CallbackEntry<Args...>>(
            [&callback](Object* o, std::function<void(Args...)> handler) {
                callback.Add(o, std::move(handler));
            });
    });
}

/// The same for a wired event, such as a button's clicks: each raise, after its bound handlers.
template <class... Args>
Stream<typename Detail::EventOf<Args...>::Type> FromEvent(Object* owner, WiredEvent<Args...>& event) {
    using T = typename Detail::EventOf<Args...>::Type;
    return Stream<T>(owner, [&event]() -> std::shared_ptr<Detail::Entry<T>> {
        return std::make_shared<Detail::CallbackEntry<Args...>>(
            [&event](Object* o, std::function<void(Args...)> handler) {
                event.AddListener(o, std::move(handler));
            });
    });
}

}  // namespace Engine::Watch
