// Reader and writer of level lists; see level_list.h.
#include "core/level/level_list.h"

#include "core/level/json_fields.h"

// Converts level lists between JSON text and records. Reading is all or nothing: the first wrong
// type ends it with a reason, and items already read are dropped. Writing puts out the same two
// keys per item, so a written list can be read back.
std::optional<std::vector<LevelListData>> ParseLevelList(std::string_view text,
                                                         std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::vector<LevelListData>> {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    nlohmann::json j;
    std::string why;
    if (!level_json::ParseText(text, j, why)) {
        return fail(why);
    }
    if (!j.is_object()) {
        return fail("not a JSON object");
    }
    std::vector<LevelListData> items;
    auto it = j.find("items");
    // A missing "items" is a valid empty list, unlike one of the wrong type.
    if (it == j.end()) {
        return items;
    }
    if (!it->is_array()) {
        return fail("\"items\": not an array");
    }
    items.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& e = (*it)[i];
        const std::string where = "\"items\"[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            return fail(where + ": not an object");
        }
        LevelListData item;
        // The first failing key stops the reads, so why describes that key and is appended to the
        // item's position.
        if (!level_json::ReadInt32(e, "l", item.l, why) ||
            !level_json::ReadString(e, "p", item.p, why)) {
            return fail(where + "." + why);
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::string WriteLevelList(const std::vector<LevelListData>& items, bool pretty) {
    nlohmann::ordered_json j;
    // Created as an array so that an empty list is written as [] and not as null.
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const LevelListData& item : items) {
        nlohmann::ordered_json o;
        o["l"] = item.l;
        o["p"] = item.p;
        arr.push_back(std::move(o));
    }
    j["items"] = std::move(arr);
    // Invalid UTF-8 in a string is written as U+FFFD rather than throwing.
    return j.dump(pretty ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
