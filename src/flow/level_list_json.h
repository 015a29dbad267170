// The JSON mapping of a level list entry for JSONHelper: members matched by name, a missing
// member keeps its default, other members are ignored, a member of the wrong type (or a number
// that is no 32-bit integer) is an error.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/level/level_list.h"

template <class Json>
void from_json(const Json& j, LevelListData& d) {
    if (!j.is_object()) {
        throw std::invalid_argument("an item is not an object");
    }
    if (auto it = j.find("l"); it != j.end()) {
        const bool fits =
            it->is_number_integer() &&
            (it->is_number_unsigned()
                 ? it->template get<uint64_t>() <=
                       static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                 : it->template get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                       it->template get<int64_t>() <= std::numeric_limits<int32_t>::max());
        if (!fits) {
            throw std::invalid_argument("\"l\" is not a 32-bit integer");
        }
        d.l = static_cast<int32_t>(it->template get<int64_t>());
    }
    if (auto it = j.find("p"); it != j.end()) {
        if (!it->is_string()) {
            throw std::invalid_argument("\"p\" is not a string");
        }
        d.p = it->template get<std::string>();
    }
}

template <class Json>
void to_json(Json& j, const LevelListData& d) {
    j = Json{{"l", d.l}, {"p", d.p}};
}
