// Slot kinds of a level file and their kind classes. The numbers are the file
// format, gaps included; any int32 value may appear in a file and is kept as is (an unknown
// value is a movable, non-background kind). Pure: included by the game and the level tool.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/level/enum_names.h"

enum class SlotType : int32_t {
    NONE = 0,
    BEGIN = 10,
    BEGIN_SUB = 11,
    SLOT_END = 12,
    SLOT_POINT = 13,
    SLOT_END_SUB = 14,
    SLOT_DUET = 15,
    SLOT_YELLOW = 20,
    SLOT_GREEN = 21,
    SLOT_RED = 22,
    SLOT_BLUE = 23,
    SLOT_BRIDGE_V = 30,
    SLOT_BRIDGE_H = 31,
    SLOT_RIVER = 40,
    SLOT_SPIKE_1 = 41,
    SLOT_SPIKE_2 = 42,
    SLOT_SPIKE_EMPTY = 45,
    SLOT_DECO_TREE_1 = 50,
    SLOT_DECO_TREE_2 = 51,
};

// Every named kind with its name, in numeric order.
inline constexpr std::array<EnumName<SlotType>, 19> kSlotTypeNames{{
    {SlotType::NONE, "NONE"},
    {SlotType::BEGIN, "BEGIN"},
    {SlotType::BEGIN_SUB, "BEGIN_SUB"},
    {SlotType::SLOT_END, "SLOT_END"},
    {SlotType::SLOT_POINT, "SLOT_POINT"},
    {SlotType::SLOT_END_SUB, "SLOT_END_SUB"},
    {SlotType::SLOT_DUET, "SLOT_DUET"},
    {SlotType::SLOT_YELLOW, "SLOT_YELLOW"},
    {SlotType::SLOT_GREEN, "SLOT_GREEN"},
    {SlotType::SLOT_RED, "SLOT_RED"},
    {SlotType::SLOT_BLUE, "SLOT_BLUE"},
    {SlotType::SLOT_BRIDGE_V, "SLOT_BRIDGE_V"},
    {SlotType::SLOT_BRIDGE_H, "SLOT_BRIDGE_H"},
    {SlotType::SLOT_RIVER, "SLOT_RIVER"},
    {SlotType::SLOT_SPIKE_1, "SLOT_SPIKE_1"},
    {SlotType::SLOT_SPIKE_2, "SLOT_SPIKE_2"},
    {SlotType::SLOT_SPIKE_EMPTY, "SLOT_SPIKE_EMPTY"},
    {SlotType::SLOT_DECO_TREE_1, "SLOT_DECO_TREE_1"},
    {SlotType::SLOT_DECO_TREE_2, "SLOT_DECO_TREE_2"},
}};

// The raw number of a kind.
constexpr int32_t ToInt(SlotType t) {
    return static_cast<int32_t>(t);
}

// Point kinds: 10 ... 15.
constexpr bool IsPoint(SlotType t) {
    return ToInt(t) >= 10 && ToInt(t) <= 15;
}
// Begin kinds: BEGIN, BEGIN_SUB, SLOT_DUET.
constexpr bool IsBegin(SlotType t) {
    return t == SlotType::BEGIN || t == SlotType::BEGIN_SUB || t == SlotType::SLOT_DUET;
}
// End kinds: SLOT_END, SLOT_END_SUB, SLOT_DUET.
constexpr bool IsEnd(SlotType t) {
    return t == SlotType::SLOT_END || t == SlotType::SLOT_END_SUB || t == SlotType::SLOT_DUET;
}
// Background kinds: 40, 41, 42, 45, 50, 51 (not the undefined 43, 44, 46 ... 49).
constexpr bool IsBackground(SlotType t) {
    return t == SlotType::SLOT_RIVER || t == SlotType::SLOT_SPIKE_1 ||
           t == SlotType::SLOT_SPIKE_2 || t == SlotType::SLOT_SPIKE_EMPTY ||
           t == SlotType::SLOT_DECO_TREE_1 || t == SlotType::SLOT_DECO_TREE_2;
}
// Obstacle kinds: the three spikes.
constexpr bool IsObstacle(SlotType t) {
    return t == SlotType::SLOT_SPIKE_1 || t == SlotType::SLOT_SPIKE_2 ||
           t == SlotType::SLOT_SPIKE_EMPTY;
}
// Bridge kinds: SLOT_BRIDGE_V, SLOT_BRIDGE_H.
constexpr bool IsBridge(SlotType t) {
    return t == SlotType::SLOT_BRIDGE_V || t == SlotType::SLOT_BRIDGE_H;
}
// The river marker (makes no tile).
constexpr bool IsRiver(SlotType t) {
    return t == SlotType::SLOT_RIVER;
}
// Colour kinds 20 ... 23.
constexpr bool IsColor(SlotType t) {
    return ToInt(t) >= 20 && ToInt(t) <= 23;
}
// Fixed kinds (the tile property IsStatic): point or background.
constexpr bool IsStatic(SlotType t) {
    return IsPoint(t) || IsBackground(t);
}
// Movable kinds: everything that is not fixed, unknown values included.
constexpr bool IsMovable(SlotType t) {
    return !IsStatic(t);
}

// The name of a named kind ("BEGIN"), or an empty view for an unknown value.
constexpr std::string_view NameOf(SlotType t) {
    return enum_names_detail::NameIn<SlotType>(kSlotTypeNames, t);
}
// The name of a kind, or its decimal number ("43") when it has none.
inline std::string ToString(SlotType t) {
    return enum_names_detail::ToStringIn<SlotType>(kSlotTypeNames, t);
}
// The kind named `text`, or written as a decimal number; none otherwise.
inline std::optional<SlotType> ParseSlotType(std::string_view text) {
    return enum_names_detail::ParseIn<SlotType>(kSlotTypeNames, text);
}
