// The kind of point a tutorial finger marks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/level/enum_names.h"

// Names the points a finger can mark and converts them to and from text through one table.
// FingerPointOf in slot_type.h picks the value from a slot's kind.
enum class SlotPointType : int32_t {
    Begin = 0,
    End = 1,
    Duet = 2,
};

// A new value needs a row and a larger length here, as the functions below use this table.
inline constexpr std::array<EnumName<SlotPointType>, 3> kSlotPointTypeNames{{
    {SlotPointType::Begin, "Begin"},
    {SlotPointType::End, "End"},
    {SlotPointType::Duet, "Duet"},
}};

constexpr std::string_view NameOf(SlotPointType t) {
    return enum_names_detail::NameIn<SlotPointType>(kSlotPointTypeNames, t);
}
inline std::string ToString(SlotPointType t) {
    return enum_names_detail::ToStringIn<SlotPointType>(kSlotPointTypeNames, t);
}
inline std::optional<SlotPointType> ParseSlotPointType(std::string_view text) {
    return enum_names_detail::ParseIn<SlotPointType>(kSlotPointTypeNames, text);
}
