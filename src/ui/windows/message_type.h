// The three kinds of message box, with their names (the automation state reports them).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/level/enum_names.h"

enum class MessageType : int32_t {
    Single = 0,   // one button
    Double = 1,   // two buttons
    Spinner = 2,  // a waiting box that gives up after 20 seconds
};

inline constexpr std::array<EnumName<MessageType>, 3> kMessageTypeNames{{
    {MessageType::Single, "Single"},
    {MessageType::Double, "Double"},
    {MessageType::Spinner, "Spinner"},
}};

constexpr std::string_view MessageTypeName(MessageType t) {
    return enum_names_detail::NameIn<MessageType>(kMessageTypeNames, t);
}
