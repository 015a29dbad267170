// Slot kinds of a level file as one table: number, name, kind classes, the colours of the
// tile and its icon (by name), and the icon. The numbers are the file format, gaps included;
// any int32 value may appear in a file and is kept as is (an unknown value is a movable,
// non-background kind). Pure: included by the game and the level tool.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/level/color_type.h"
#include "core/level/enum_names.h"
#include "core/level/slot_point_type.h"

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

// The kind classes a kind belongs to, as bits of SlotKind::classes.
namespace slot_class {
inline constexpr uint8_t kPoint = 1 << 0;
inline constexpr uint8_t kBegin = 1 << 1;
inline constexpr uint8_t kEnd = 1 << 2;
inline constexpr uint8_t kBackground = 1 << 3;
inline constexpr uint8_t kObstacle = 1 << 4;
inline constexpr uint8_t kBridge = 1 << 5;
inline constexpr uint8_t kRiver = 1 << 6;
inline constexpr uint8_t kColor = 1 << 7;
}  // namespace slot_class

// A colour a kind asks for, by name; the tile resolves it through the theme it follows.
struct KindColor {
    enum class Source : uint8_t {
        Unchanged,   // the part keeps the colour it has
        Foreground,  // the current theme's foreground
        Background,  // the current theme's background
        Palette,     // `palette`, whatever the theme
    };
    Source source = Source::Unchanged;
    ColorType palette = ColorType::DefaultLight;
    // The part's alpha over what lies under it; a theme change keeps it.
    float alpha = 1.0f;

    constexpr bool operator==(const KindColor&) const = default;
};

// The icon a kind's tile shows; the tile's icon holds one sprite per icon.
enum class TileIconKind : uint8_t { None, Begin, End, Duet, Point, Spike, Bridge, Tree };
inline constexpr size_t kTileIconKindCount = 8;

// One row per named kind: what the board, the tile, its icon and the cell under it read
// instead of switching on the number. A new kind is one row here (plus its art, if it brings a
// new icon).
struct SlotKind {
    SlotType type;
    std::string_view name;
    uint8_t classes = 0;
    KindColor body;     // the tile's face
    KindColor icon;     // the icon's colour
    bool paintsShadow;  // the shadow takes the theme's background (keeping its own alpha)
    TileIconKind iconKind = TileIconKind::None;
    // The face of the cell the tile is snapped on: unchanged means it lends the tile's colour.
    KindColor cellFace;
};

// Every named kind, in numeric order.
inline constexpr auto kSlotKinds = [] {
    using namespace slot_class;
    using enum TileIconKind;
    constexpr KindColor fore{KindColor::Source::Foreground};
    constexpr KindColor back{KindColor::Source::Background};
    constexpr KindColor keep{KindColor::Source::Unchanged};
    constexpr auto palette = [](ColorType c) { return KindColor{KindColor::Source::Palette, c}; };
    // The tiles a path links are solid ink with a paper icon. What it must go round is drawn
    // as a faint tile on the paper-coloured cell with an ink icon: obstacles a grey stone,
    // decorations a grass tint. Both stay far from the ink of the link tiles in either theme.
    constexpr KindColor stone{KindColor::Source::Foreground, ColorType::DefaultLight, 0.16f};
    constexpr KindColor grass{KindColor::Source::Palette, ColorType::Green, 0.22f};
    // clang-format off
    return std::to_array<SlotKind>({
        // kind                       name                classes                     body                          icon colour                          shadow icon    cell face
        {SlotType::NONE,             "NONE",             0,                          fore,                         back,                                true,  None,   keep},
        {SlotType::BEGIN,            "BEGIN",            kPoint | kBegin,            fore,                         back,                                true,  Begin,  fore},
        {SlotType::BEGIN_SUB,        "BEGIN_SUB",        kPoint | kBegin,            fore,                         back,                                true,  Begin,  fore},
        {SlotType::SLOT_END,         "SLOT_END",         kPoint | kEnd,              fore,                         back,                                true,  End,    fore},
        {SlotType::SLOT_POINT,       "SLOT_POINT",       kPoint,                     fore,                         back,                                true,  Point,  fore},
        {SlotType::SLOT_END_SUB,     "SLOT_END_SUB",     kPoint | kEnd,              fore,                         back,                                true,  End,    fore},
        {SlotType::SLOT_DUET,        "SLOT_DUET",        kPoint | kBegin | kEnd,     fore,                         back,                                true,  Duet,   fore},
        {SlotType::SLOT_YELLOW,      "SLOT_YELLOW",      kColor,                     palette(ColorType::Yellow),   keep,                                false, None,   keep},
        {SlotType::SLOT_GREEN,       "SLOT_GREEN",       kColor,                     palette(ColorType::Green),    keep,                                false, None,   keep},
        {SlotType::SLOT_RED,         "SLOT_RED",         kColor,                     palette(ColorType::Red),      keep,                                false, None,   keep},
        {SlotType::SLOT_BLUE,        "SLOT_BLUE",        kColor,                     palette(ColorType::Blue),     keep,                                false, None,   keep},
        {SlotType::SLOT_BRIDGE_V,    "SLOT_BRIDGE_V",    kBridge,                    palette(ColorType::Purple),   palette(ColorType::DefaultLight),    true,  Bridge, keep},
        {SlotType::SLOT_BRIDGE_H,    "SLOT_BRIDGE_H",    kBridge,                    palette(ColorType::Purple),   palette(ColorType::DefaultLight),    true,  Bridge, keep},
        {SlotType::SLOT_RIVER,       "SLOT_RIVER",       kBackground | kRiver,       fore,                         back,                                true,  None,   back},
        {SlotType::SLOT_SPIKE_1,     "SLOT_SPIKE_1",     kBackground | kObstacle,    stone,                        fore,                                true,  Spike,  back},
        {SlotType::SLOT_SPIKE_2,     "SLOT_SPIKE_2",     kBackground | kObstacle,    stone,                        fore,                                true,  Spike,  back},
        {SlotType::SLOT_SPIKE_EMPTY, "SLOT_SPIKE_EMPTY", kBackground | kObstacle,    stone,                        fore,                                true,  Spike,  back},
        {SlotType::SLOT_DECO_TREE_1, "SLOT_DECO_TREE_1", kBackground,                grass,                        fore,                                true,  Tree,   back},
        {SlotType::SLOT_DECO_TREE_2, "SLOT_DECO_TREE_2", kBackground,                grass,                        fore,                                true,  Tree,   back},
    });
    // clang-format on
}();

// An unknown number: a plain movable tile, as NONE is, without a name.
inline constexpr SlotKind kUnknownSlotKind = [] {
    SlotKind row = kSlotKinds[0];
    row.name = {};
    return row;
}();

namespace slot_kind_detail {
// Row of each number 0 ... 63 in kSlotKinds, -1 for a number without one: the predicates
// answer in one look-up, as the solver asks them in its inner loop. A row numbered outside
// 0 ... 63 stops the build here.
inline constexpr int kIndexSize = 64;
inline constexpr std::array<int8_t, kIndexSize> kRowOf = [] {
    std::array<int8_t, kIndexSize> rows{};
    rows.fill(-1);
    for (size_t i = 0; i < kSlotKinds.size(); ++i) {
        rows[static_cast<size_t>(kSlotKinds[i].type)] = static_cast<int8_t>(i);
    }
    return rows;
}();
}  // namespace slot_kind_detail

// The row of a kind; kUnknownSlotKind for a number no row names.
constexpr const SlotKind& KindOf(SlotType t) {
    const auto n = static_cast<int64_t>(t);
    if (n < 0 || n >= slot_kind_detail::kIndexSize) {
        return kUnknownSlotKind;
    }
    const int8_t row = slot_kind_detail::kRowOf[static_cast<size_t>(n)];
    return row < 0 ? kUnknownSlotKind : kSlotKinds[static_cast<size_t>(row)];
}

// Every named kind with its name, in numeric order (the names of kSlotKinds).
inline constexpr std::array<EnumName<SlotType>, kSlotKinds.size()> kSlotTypeNames = [] {
    std::array<EnumName<SlotType>, kSlotKinds.size()> names{};
    for (size_t i = 0; i < kSlotKinds.size(); ++i) {
        names[i] = {kSlotKinds[i].type, kSlotKinds[i].name};
    }
    return names;
}();

// The raw number of a kind.
constexpr int32_t ToInt(SlotType t) {
    return static_cast<int32_t>(t);
}

constexpr bool HasClass(SlotType t, uint8_t classBit) {
    return (KindOf(t).classes & classBit) != 0;
}
// Point kinds: 10 ... 15.
constexpr bool IsPoint(SlotType t) {
    return HasClass(t, slot_class::kPoint);
}
// Begin kinds: BEGIN, BEGIN_SUB, SLOT_DUET.
constexpr bool IsBegin(SlotType t) {
    return HasClass(t, slot_class::kBegin);
}
// End kinds: SLOT_END, SLOT_END_SUB, SLOT_DUET.
constexpr bool IsEnd(SlotType t) {
    return HasClass(t, slot_class::kEnd);
}
// Background kinds: 40, 41, 42, 45, 50, 51 (not the undefined 43, 44, 46 ... 49).
constexpr bool IsBackground(SlotType t) {
    return HasClass(t, slot_class::kBackground);
}
// Obstacle kinds: the three spikes.
constexpr bool IsObstacle(SlotType t) {
    return HasClass(t, slot_class::kObstacle);
}
// Bridge kinds: SLOT_BRIDGE_V, SLOT_BRIDGE_H.
constexpr bool IsBridge(SlotType t) {
    return HasClass(t, slot_class::kBridge);
}
// The river marker (makes no tile).
constexpr bool IsRiver(SlotType t) {
    return HasClass(t, slot_class::kRiver);
}
// Colour kinds 20 ... 23.
constexpr bool IsColor(SlotType t) {
    return HasClass(t, slot_class::kColor);
}
// Fixed kinds (the tile property IsStatic): point or background.
constexpr bool IsStatic(SlotType t) {
    return IsPoint(t) || IsBackground(t);
}
// Movable kinds: everything that is not fixed, unknown values included.
constexpr bool IsMovable(SlotType t) {
    return !IsStatic(t);
}
// The point a tutorial finger marks on a tile of this kind: start, end or both; none for
// waypoints and every other kind.
constexpr std::optional<SlotPointType> FingerPointOf(SlotType t) {
    if (IsBegin(t) && IsEnd(t)) {
        return SlotPointType::Duet;
    }
    if (IsBegin(t)) {
        return SlotPointType::Begin;
    }
    if (IsEnd(t)) {
        return SlotPointType::End;
    }
    return std::nullopt;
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
