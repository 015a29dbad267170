// AdMobSettings: lenient reading of the ad settings, one log line for each value it skips.
#include "services/admob/admob_settings.h"

#include <limits>
#include <span>

#include "engine/debug.h"

namespace Tamsel::AdMob {
namespace {

// Reads one JSON object field by field. Each reader method leaves `out` as it was when the key is
// missing, and does so silently; a value of the wrong kind is logged through Skip() and likewise
// leaves the default standing.
class Reader {
public:
    Reader(const nlohmann::json& object, std::string where) : o(object), where(std::move(where)) {}

    // The pointer leads into the document itself. A key that is present with a JSON null is found,
    // so it is reported as the wrong kind and not treated as missing.
    const nlohmann::json* Find(const char* key) const {
        const auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    }
    void Skip(const char* key, const char* expected) const {
        engine::Debug::LogWarning("Vrel:: \"" + std::string(key) + "\" in \"" + where +
                                  "\" is not " + expected + "; using its default.");
    }
    void Bool(const char* key, bool& out) const {
        if (const nlohmann::json* v = Find(key)) {
            // The cast to void gives both branches of the conditional the same type, as Skip()
            // returns nothing.
            v->is_boolean() ? void(out = v->get<bool>()) : Skip(key, "true or false");
        }
    }
    void Float(const char* key, float& out) const {
        if (const nlohmann::json* v = Find(key)) {
            // The range is checked as a double before narrowing to float. Whole numbers pass too:
            // 0, 30 and 86400 are taken, while -1 and 90000 are logged and skipped.
            v->is_number() && v->get<double>() >= 0 && v->get<double>() <= 86400
                ? void(out = v->get<float>())
                : Skip(key, "a number of seconds from 0 to 86400");
        }
    }
    void Text(const char* key, std::string& out) const {
        if (const nlohmann::json* v = Find(key)) {
            v->is_string() ? void(out = v->get<std::string>()) : Skip(key, "a string");
        }
    }
    template <class E, size_t N>
    void Enum(const char* key, const std::array<EnumName<E>, N>& names, E& out) const {
        const nlohmann::json* v = Find(key);
        if (v == nullptr) {
            return;
        }
        // Integers are taken without a look at the names, so a 7 is stored even if no name stands
        // for it, and users of the enum need a default case. 3000000000 exceeds the 32-bit limit
        // of 2147483647 and ends in Skip(), as does 2.0, which JSON reads as a floating-point
        // number.
        if (v->is_number_integer() && v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
            v->get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<E>(v->get<int32_t>());
            return;
        }
        if (v->is_string()) {
            if (const auto parsed =
                    enum_names_detail::ParseIn<E>(std::span(names), v->get<std::string>())) {
                out = *parsed;
                return;
            }
        }
        Skip(key, "one of its names or a number");
    }
    void Strings(const char* key, std::vector<std::string>& out) const {
        const nlohmann::json* v = Find(key);
        if (v == nullptr) {
            return;
        }
        if (!v->is_array()) {
            Skip(key, "a list of strings");
            return;
        }
        // Bad items are dropped one by one: ["a", 5, "b"] yields "a" and "b" and one warning.
        for (const nlohmann::json& item : *v) {
            item.is_string() ? out.push_back(item.get<std::string>()) : Skip(key, "a string");
        }
    }
    void Unit(UnitID& out) const {
        const nlohmann::json* v = Find("UnitId");
        if (v == nullptr) {
            return;
        }
        if (!v->is_object()) {
            Skip("UnitId", "an object with Android and IOS");
            return;
        }
        // The longer path makes warnings point at the nested object. The two halves are read
        // independently, so a bad IOS value does not cost the Android one.
        const Reader unit(*v, where + ".UnitId");
        unit.Text("Android", out.Android);
        unit.Text("IOS", out.IOS);
    }
    // Each entry of the list `key`, read by `entry` into a fresh record.
    template <class T, class F>
    void List(const char* key, std::vector<T>& out, F entry) const {
        const nlohmann::json* v = Find(key);
        if (v == nullptr) {
            return;
        }
        if (!v->is_array()) {
            Skip(key, "a list");
            return;
        }
        for (size_t i = 0; i < v->size(); ++i) {
            // The index is the place in the JSON list, not in `out`. If entry 1 of three is
            // skipped, the last is stored as the second record but its warnings still say [2].
            const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
            if (!(*v)[i].is_object()) {
                engine::Debug::LogWarning("Vrel:: \"" + at + "\" is not an object; skipped.");
                continue;
            }
            // Made anew for each entry, so a field missing here gets its default and not the
            // previous entry's value. A record with bad fields is still added.
            T record;
            entry(Reader((*v)[i], at), record);
            out.push_back(std::move(record));
        }
    }

private:
    // A reference, not a copy: the JSON document must outlive the reader.
    const nlohmann::json& o;
    std::string where;
};

// Fits any record with Name and UnitId, so it serves as the whole entry reader for four lists and
// as the first step for banners.
template <class T>
void NameAndUnit(const Reader& r, T& record) {
    r.Text("Name", record.Name);
    r.Unit(record.UnitId);
}

}  // namespace

AdMobSettings AdMobSettings::FromJson(const nlohmann::json& object, std::string_view source) {
    AdMobSettings s;
    if (!object.is_object()) {
        // A JSON null gives the defaults without a warning; any other non-object is logged first.
        if (!object.is_null()) {
            engine::Debug::LogWarning("Vrel:: \"" + std::string(source) +
                                      "\" is not an object; no ads are set up.");
        }
        return s;
    }
    // The source text serves only as the root of the paths in warnings, such as
    // "source.BannerList[0]".
    const Reader r(object, std::string(source));
    r.Bool("IsAutoLoad", s.IsAutoLoad);
    r.Float("AutoLoadDelay", s.AutoLoadDelay);
    r.Enum("ChildTag", kTagForChildTypeNames, s.ChildTag);
    r.Bool("IsTestMode", s.IsTestMode);
    r.Strings("TestDeviceIds", s.TestDeviceIds);
    r.List("AppOpenList", s.AppOpenList, NameAndUnit<AppOpenData>);
    r.List("BannerList", s.BannerList, [](const Reader& e, BannerData& b) {
        NameAndUnit(e, b);
        e.Enum("AdPosition", kBannerPositionNames, b.AdPosition);
        e.Enum("AdSize", kBannerTypeNames, b.AdSize);
        e.Bool("IsAdaptiveBanner", b.IsAdaptiveBanner);
    });
    r.List("InterstitialList", s.InterstitialList, NameAndUnit<InterstitialData>);
    r.List("RewardVideoList", s.RewardVideoList, NameAndUnit<RewardVideoData>);
    r.List("RewardInterstitialList", s.RewardInterstitialList, NameAndUnit<RewardInterstitialData>);
    return s;
}

}  // namespace Tamsel::AdMob
