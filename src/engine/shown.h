// Shown<T>: a field the picture depends on (a colour, a sprite, a text). Reading it is free;
// writing a different value marks the picture changed, so a frame in which nothing was written can
// skip gathering the draw list altogether. Read members through `->` (`color->a`); change part of
// a value by assigning the whole (`color = color->WithAlpha(a)`).
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

// Tells every live engine that what it would draw may have changed. Cheap: a counter each.
void MarkPictureChanged();
// The same, told through the object of `owner` too, so a render list keeps what did not change
// (none: as above).
void MarkPictureChanged(const Component* owner);

template <class T>
class Shown {
public:
    Shown() = default;
    Shown(T v) : held(std::move(v)) {}  // NOLINT: a field's initial value reads naturally
    // A field of a component: its writes are told through the component's object.
    explicit Shown(const Component* owner) : owner(owner) {}
    Shown(const Component* owner, T v) : owner(owner), held(std::move(v)) {}
    // A copy holds the value, not the owner: it belongs to whoever holds the copy.
    Shown(const Shown& other) : held(other.held) {}
    Shown& operator=(const Shown& other) { return *this = other.held; }

    Shown& operator=(T v) {
        // Writing what is already there (a theme colour set every frame) changes nothing.
        if constexpr (std::equality_comparable<T>) {
            if (held == v) {
                return *this;
            }
        }
        held = std::move(v);
        MarkPictureChanged(owner);
        return *this;
    }

    operator const T&() const { return held; }  // NOLINT: reads as the value itself

    // The value; for a shared pointer, the pointer it holds, as its own get() gives.
    decltype(auto) get() const {
        if constexpr (kPointer) {
            return held.get();
        } else {
            return (held);
        }
    }
    // Members of the value; for a shared pointer, of what it points at.
    auto operator->() const {
        if constexpr (kPointer) {
            return held.get();
        } else {
            return &held;
        }
    }
    decltype(auto) operator*() const {
        if constexpr (kPointer) {
            return *held;
        } else {
            return (held);
        }
    }
    explicit operator bool() const requires std::is_constructible_v<bool, const T&> {
        return static_cast<bool>(held);
    }

    template <class U>
    requires(!std::is_same_v<U, Shown>) && requires(const T& t, const U& u) {
        { t == u } -> std::convertible_to<bool>;
    }
    friend bool operator==(const Shown& s, const U& v) { return s.held == v; }
    friend bool operator==(const Shown& a, const Shown& b) requires std::equality_comparable<T> {
        return a.held == b.held;
    }
    template <class Stream>
    requires requires(Stream& os, const T& v) { os << v; }
    friend Stream& operator<<(Stream& os, const Shown& s) {
        os << s.held;
        return os;
    }

private:
    static constexpr bool kPointer = requires(const T& t) { t.get(); };
    const Component* owner = nullptr;
    T held{};
};

}  // namespace engine
