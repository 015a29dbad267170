// A small constexpr table type shared by the enumerations that are stored or printed, so that
// each enum keeps its names and numbers in one place (file format, logs and automation names
// cannot drift apart). Pure: no engine, no allocation except when an unknown value is printed.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

namespace enum_names_detail {

// The name of `value` in `table`, or an empty view when it has none.
template <class E>
constexpr std::string_view NameIn(std::span<const EnumName<E>> table, E value) {
    for (const auto& entry : table) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

// The name of `value`, or its decimal number when it is not a named value.
template <class E>
std::string ToStringIn(std::span<const EnumName<E>> table, E value) {
    std::string_view name = NameIn(table, value);
    if (!name.empty()) {
        return std::string(name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The value named `text` (exact, case-sensitive), or the value of a decimal number written as
// ToStringIn writes unknown values, so that ToString and Parse round-trip; none otherwise.
template <class E>
std::optional<E> ParseIn(std::span<const EnumName<E>> table, std::string_view text) {
    for (const auto& entry : table) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    std::underlying_type_t<E> number{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, number);
    if (!text.empty() && ec == std::errc() && ptr == last) {
        return static_cast<E>(number);
    }
    return std::nullopt;
}

}  // namespace enum_names_detail
