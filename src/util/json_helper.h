// JSONHelper: reads and writes an array of records wrapped in an object under "items", the
// shape of the level lists and the cross-promotion catalogue. A record type T needs nlohmann's
// from_json / to_json. Text that cannot be read gives an empty array and one log line.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/debug.h"

class JSONHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> items;
    };

    // The "items" of `json`; empty when absent. Not JSON, not an object or a record of the
    // wrong shape: empty, and one log line.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        nlohmann::json doc =
            nlohmann::json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded() || !doc.is_object()) {
            engine::Debug::LogWarning(std::string("JSONHelper:: Could not read items: ") +
                                      (doc.is_discarded() ? "not valid JSON" : "not an object"));
            return {};
        }
        auto it = doc.find("items");
        if (it == doc.end() || it->is_null()) {
            return {};
        }
        if (!it->is_array()) {
            engine::Debug::LogWarning("JSONHelper:: Could not read items: not an array");
            return {};
        }
        std::vector<T> out;
        out.reserve(it->size());
        try {
            for (const auto& item : *it) {
                out.push_back(item.get<T>());
            }
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("JSONHelper:: Could not read items: ") +
                                      e.what());
            return {};
        }
        return out;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        return ToJson(array, false);
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        nlohmann::ordered_json doc;
        doc["items"] = nlohmann::ordered_json::array();
        for (const auto& item : array) {
            doc["items"].push_back(nlohmann::ordered_json(item));
        }
        return prettyPrint ? doc.dump(4) : doc.dump();
    }
};
