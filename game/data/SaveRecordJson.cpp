/*
 * Converts save records to JSON and back. Going out, the Value overloads turn each record and its
 * nested parts into JSON, and ToJson puts the record's name beside the result. Coming in, FromJson
 * uses that name to pick the type, and the readers in In check shapes and ranges strictly,
 * throwing a JsonError that FromJson turns into text. Enumerations travel as numbers and null
 * stands for an absent optional. Capacities, change counts and bucket counts are not written, so
 * lists and tables read back get the counters that adding their items one by one produces.
 */
#include "game/data/SaveRecordJson.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

namespace game {
namespace {

using Json = SaveRecordJson::Json;

// Null keeps an absent string distinct from an empty one, and In::Text maps it back.
Json Text(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }

// An absent list becomes null and an empty one becomes [], so the two stay apart on the way back.
// `item` converts one element.
template <class T, class F>
Json ListJson(const std::optional<SaveList<T>>& l, F&& item) {
    if (!l) return nullptr;
    Json a = Json::array();
    for (const T& e : *l) a.push_back(item(e));
    return a;
}

// Writes [key, value] pairs instead of a JSON object: keys stay numbers and the entries keep their
// stored order. A table holding 10 under key 3 becomes [[3, 10]].
template <class K, class V, class F>
Json TableJson(const std::optional<SaveDictionary<K, V>>& d, F&& value) {
    if (!d) return nullptr;
    Json a = Json::array();
    for (const auto& [k, v] : *d) a.push_back(Json::array({static_cast<std::int32_t>(k), value(v)}));
    return a;
}

// The member names in these Value overloads must match the key lists of the readers in In, which
// refuse both missing and additional members.
Json Value(const ItemData& d) {
    const auto amount = [](std::int32_t v) { return Json(v); };
    return {{"datas", TableJson(d.datas, amount)},
            {"adsDatas", TableJson(d.adsDatas, amount)},
            {"progressionSkin", d.progressionSkin},
            {"progressionSkinId", static_cast<std::int32_t>(d.progressionSkinId)},
            {"usingSkin", static_cast<std::int32_t>(d.usingSkin)},
            {"usingPlayerPet", static_cast<std::int32_t>(d.usingPlayerPet)},
            {"usingEnemySkin", static_cast<std::int32_t>(d.usingEnemySkin)},
            {"skinRandomCount", d.skinRandomCount},
            {"skinPetRandomCount", d.skinPetRandomCount},
            {"boosterUsedCount", d.boosterUsedCount}};
}

Json Value(const LevelData& d) {
    return {{"level", d.level},       {"star", d.star},         {"failedCount", d.failedCount},
            {"continueFailedCount", d.continueFailedCount}, {"winCount", d.winCount}, {"firstWinCount", d.firstWinCount}};
}

Json Value(const LevelDataEvent& d) {
    return {{"AttemptFreeRemain", d.AttemptFreeRemain}, {"AttemptPremiumRemain", d.AttemptPremiumRemain}};
}

// Value is overloaded, so its bare name cannot be deduced as the callback type; the lambdas pick
// the overload for the element.
Json Value(const LevelDatas& d) {
    return {{"_playingLevel", d._playingLevel},
            {"_highestLevel", d._highestLevel},
            {"levelDatas", ListJson(d.levelDatas, [](const LevelData& e) { return Value(e); })},
            {"levelDatasEvent", ListJson(d.levelDatasEvent, [](const LevelDataEvent& e) { return Value(e); })}};
}

Json Value(const SettingData& d) {
    return {{"enableVibrate", d.enableVibrate}, {"enableSoundFx", d.enableSoundFx}, {"enableMusic", d.enableMusic},
            {"enableDigit", d.enableDigit},     {"enableAds", d.enableAds},         {"isVip", d.isVip},
            {"ratedGame", d.ratedGame}};
}

Json Value(const UserProfile& d) { return {{"playerName", Text(d.playerName)}, {"day", d.day}}; }

Json Value(const ScheduleTask& d) {
    return {{"id", static_cast<std::int32_t>(d.id)}, {"startTime", d.startTime}, {"usedPeriodCount", d.usedPeriodCount}};
}

// The list is copied into an optional to reuse ListJson. As that optional is filled, the result is
// an array even for an empty list, which suits the reader's refusal of null here.
Json Value(const ScheduleTaskList& l) {
    return ListJson(std::optional<ScheduleTaskList>(l), [](const ScheduleTask& e) { return Value(e); });
}

// Uses the same pair layout as TableJson, so In::Table can read it. Each date is split into ticks
// and kind bits, which In::Date joins again.
Json Value(const ScheduleClock& c) {
    Json a = Json::array();
    for (const auto& [k, v] : c) {
        a.push_back(Json::array({static_cast<std::int32_t>(k), Json{{"ticks", v.Ticks()}, {"kind", v.KindBits()}}}));
    }
    return a;
}

Json Value(const FacebookUserData& d) {
    return {{"id", Text(d.id)}, {"name", Text(d.name)}, {"avatarUrl", Text(d.avatarUrl)}};
}

// Absent parts are written as null rather than left out, because In::Bundle requires all four
// members to be present.
Json Value(const UserDataStructure& d) {
    return {{"item", d.item ? Value(*d.item) : Json(nullptr)},
            {"level", d.level ? Value(*d.level) : Json(nullptr)},
            {"setting", d.setting ? Value(*d.setting) : Json(nullptr)},
            {"timeSchedule", ListJson(d.timeSchedule, [](const ScheduleTask& e) { return Value(e); })}};
}

// Carries a finished message from deep inside nested readers straight to FromJson.
struct JsonError {
    std::string message;
};

// Reads JSON into records; every failure names the path it happened at.
class In {
public:
    // Messages look like "value.datas[2][0]: number out of range". Since this does not return, the
    // readers can go on after a check as if it had passed.
    [[noreturn]] static void Fail(const std::string& path, const std::string& what) { throw JsonError{path + ": " + what}; }

    // An object with exactly `keys`.
    static const Json& Object(const Json& j, const std::string& path, std::initializer_list<std::string_view> keys) {
        if (!j.is_object()) Fail(path, "expected an object");
        for (const auto& key : keys) {
            if (!j.contains(std::string(key))) Fail(path, "missing member \"" + std::string(key) + "\"");
        }
        // The wanted keys are all present by now and an object's keys are unique, so a differing
        // size can only mean extra members. The search just finds one to name: with keys id and
        // name, an object that also holds x fails on "x".
        if (j.size() != keys.size()) {
            for (const auto& [key, unused] : j.items()) {
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) Fail(path, "unknown member \"" + key + "\"");
            }
        }
        return j;
    }

    // Requires lo to be zero or less and hi to be zero or more, because the unsigned branch
    // compares with hi only.
    static std::int64_t Integer(const Json& j, const std::string& path, std::int64_t lo, std::int64_t hi) {
        if (j.is_number_unsigned()) {
            // Compared while still unsigned: cast first, a value above the signed 64-bit maximum
            // would turn negative and slip under hi. For Int, 5000000000 exceeds 2147483647 and is
            // refused here.
            if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) Fail(path, "number out of range");
            return static_cast<std::int64_t>(j.get<std::uint64_t>());
        }
        // A number stored as floating point fails even when it is whole, so 3.0 is not accepted
        // for 3.
        if (!j.is_number_integer()) Fail(path, "expected an integer");
        const auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) Fail(path, "number out of range");
        return v;
    }
    static std::int32_t Int(const Json& j, const std::string& path) {
        // The range check comes before the narrowing, so the cast cannot change the value.
        return static_cast<std::int32_t>(Integer(j, path, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
    }
    static std::int64_t Long(const Json& j, const std::string& path) {
        return Integer(j, path, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    }
    static bool Bool(const Json& j, const std::string& path) {
        if (!j.is_boolean()) Fail(path, "expected true or false");
        return j.get<bool>();
    }
    static std::optional<std::string> Text(const Json& j, const std::string& path) {
        if (j.is_null()) return std::nullopt;
        if (!j.is_string()) Fail(path, "expected a string or null");
        return j.get<std::string>();
    }

    template <class T, class F>
    static std::optional<SaveList<T>> List(const Json& j, const std::string& path, F&& item) {
        if (j.is_null()) return std::nullopt;
        if (!j.is_array()) Fail(path, "expected an array or null");
        SaveList<T> l;
        // Going through Add builds up the counters as well: five items end with capacity 8 (4,
        // then doubled) and change count 5. The index joins the path so that a failure names its
        // element.
        for (std::size_t i = 0; i < j.size(); ++i) l.Add(item(j[i], path + "[" + std::to_string(i) + "]"));
        return l;
    }

    // Rebuilds the table in array order, which becomes its stored order, with one counted change
    // per entry.
    template <class K, class V, class F>
    static std::optional<SaveDictionary<K, V>> Table(const Json& j, const std::string& path, F&& value) {
        if (j.is_null()) return std::nullopt;
        if (!j.is_array()) Fail(path, "expected an array of [key, value] pairs or null");
        SaveDictionary<K, V> d;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!j[i].is_array() || j[i].size() != 2) Fail(at, "expected a [key, value] pair");
            // The key has to fit 32 bits but is not checked against the enumeration's members, so
            // a number without a name is kept. Key and value are both read before Add looks for a
            // repeat, so a malformed value in a repeated entry is reported as such.
            if (!d.Add(static_cast<K>(Int(j[i][0], at + "[0]")), value(j[i][1], at + "[1]"))) Fail(at, "the key repeats");
        }
        return d;
    }

    static ItemData Item(const Json& j, const std::string& p) {
        // This check has to come first, here and in the readers below: operator[] on a const Json
        // needs the key to exist.
        Object(j, p, {"datas", "adsDatas", "progressionSkin", "progressionSkinId", "usingSkin", "usingPlayerPet",
                      "usingEnemySkin", "skinRandomCount", "skinPetRandomCount", "boosterUsedCount"});
        // Int has no template parameter to fill, but the lambda gives both tables one shared
        // callback for their plain amounts.
        const auto amount = [](const Json& v, const std::string& at) { return Int(v, at); };
        ItemData d;
        d.datas = Table<ItemID, std::int32_t>(j["datas"], p + ".datas", amount);
        d.adsDatas = Table<ItemID, std::int32_t>(j["adsDatas"], p + ".adsDatas", amount);
        d.progressionSkin = Int(j["progressionSkin"], p + ".progressionSkin");
        d.progressionSkinId = static_cast<ItemID>(Int(j["progressionSkinId"], p + ".progressionSkinId"));
        d.usingSkin = static_cast<ItemID>(Int(j["usingSkin"], p + ".usingSkin"));
        d.usingPlayerPet = static_cast<ItemID>(Int(j["usingPlayerPet"], p + ".usingPlayerPet"));
        d.usingEnemySkin = static_cast<ItemID>(Int(j["usingEnemySkin"], p + ".usingEnemySkin"));
        d.skinRandomCount = Int(j["skinRandomCount"], p + ".skinRandomCount");
        d.skinPetRandomCount = Int(j["skinPetRandomCount"], p + ".skinPetRandomCount");
        d.boosterUsedCount = Int(j["boosterUsedCount"], p + ".boosterUsedCount");
        return d;
    }

    static LevelData Level(const Json& j, const std::string& p) {
        Object(j, p, {"level", "star", "failedCount", "continueFailedCount", "winCount", "firstWinCount"});
        // Values are matched to members by position, so this order must follow the declaration of
        // LevelData. Braced lists are evaluated left to right, so the first bad member in this
        // order is the one reported.
        return {Int(j["level"], p + ".level"),       Int(j["star"], p + ".star"),
                Int(j["failedCount"], p + ".failedCount"), Int(j["continueFailedCount"], p + ".continueFailedCount"),
                Int(j["winCount"], p + ".winCount"), Int(j["firstWinCount"], p + ".firstWinCount")};
    }

    static LevelDataEvent Event(const Json& j, const std::string& p) {
        Object(j, p, {"AttemptFreeRemain", "AttemptPremiumRemain"});
        return {Int(j["AttemptFreeRemain"], p + ".AttemptFreeRemain"),
                Int(j["AttemptPremiumRemain"], p + ".AttemptPremiumRemain")};
    }

    static LevelDatas Levels(const Json& j, const std::string& p) {
        Object(j, p, {"_playingLevel", "_highestLevel", "levelDatas", "levelDatasEvent"});
        LevelDatas d;
        d._playingLevel = Int(j["_playingLevel"], p + "._playingLevel");
        d._highestLevel = Int(j["_highestLevel"], p + "._highestLevel");
        // Level itself is the callback and receives the indexed path, so a bad star in the first
        // element is reported at "value.levelDatas[0].star".
        d.levelDatas = List<LevelData>(j["levelDatas"], p + ".levelDatas", Level);
        d.levelDatasEvent = List<LevelDataEvent>(j["levelDatasEvent"], p + ".levelDatasEvent", Event);
        return d;
    }

    static SettingData Setting(const Json& j, const std::string& p) {
        Object(j, p, {"enableVibrate", "enableSoundFx", "enableMusic", "enableDigit", "enableAds", "isVip", "ratedGame"});
        // Seven bools in a row: swapping two of them would still compile and silently exchange the
        // settings, so keep the order in step with SettingData.
        return {Bool(j["enableVibrate"], p + ".enableVibrate"), Bool(j["enableSoundFx"], p + ".enableSoundFx"),
                Bool(j["enableMusic"], p + ".enableMusic"),     Bool(j["enableDigit"], p + ".enableDigit"),
                Bool(j["enableAds"], p + ".enableAds"),         Bool(j["isVip"], p + ".isVip"),
                Bool(j["ratedGame"], p + ".ratedGame")};
    }

    static UserProfile Profile(const Json& j, const std::string& p) {
        Object(j, p, {"playerName", "day"});
        return {Text(j["playerName"], p + ".playerName"), Int(j["day"], p + ".day")};
    }

    static ScheduleTask Task(const Json& j, const std::string& p) {
        Object(j, p, {"id", "startTime", "usedPeriodCount"});
        // startTime is read with Long because it may need the full 64-bit range, unlike the two
        // 32-bit members around it.
        return {static_cast<ScheduleID>(Int(j["id"], p + ".id")), Long(j["startTime"], p + ".startTime"),
                Int(j["usedPeriodCount"], p + ".usedPeriodCount")};
    }

    static DateTime Date(const Json& j, const std::string& p) {
        Object(j, p, {"ticks", "kind"});
        // Ticks and kind are both bounded before FromTicks sees them; a kind of 4 or a negative
        // tick count fails with its own path.
        const std::int64_t ticks = Integer(j["ticks"], p + ".ticks", 0, DateTime::kMaxTicks);
        const auto kind = static_cast<int>(Integer(j["kind"], p + ".kind", 0, 3));
        return DateTime::FromTicks(ticks, kind);
    }

    static FacebookUserData Facebook(const Json& j, const std::string& p) {
        Object(j, p, {"id", "name", "avatarUrl"});
        return {Text(j["id"], p + ".id"), Text(j["name"], p + ".name"), Text(j["avatarUrl"], p + ".avatarUrl")};
    }

    static UserDataStructure Bundle(const Json& j, const std::string& p) {
        Object(j, p, {"item", "level", "setting", "timeSchedule"});
        UserDataStructure d;
        // A null part leaves its optional empty. The timeSchedule list needs no such test, as List
        // handles null itself.
        if (!j["item"].is_null()) d.item = Item(j["item"], p + ".item");
        if (!j["level"].is_null()) d.level = Levels(j["level"], p + ".level");
        if (!j["setting"].is_null()) d.setting = Setting(j["setting"], p + ".setting");
        d.timeSchedule = List<ScheduleTask>(j["timeSchedule"], p + ".timeSchedule", Task);
        return d;
    }

    template <class T>
    static T Record(const Json& j) {
        // The root of the reported paths, named after the document member that holds the record.
        const std::string p = "value";
        if constexpr (std::is_same_v<T, ItemData>) return Item(j, p);
        if constexpr (std::is_same_v<T, LevelDatas>) return Levels(j, p);
        if constexpr (std::is_same_v<T, SettingData>) return Setting(j, p);
        if constexpr (std::is_same_v<T, UserProfile>) return Profile(j, p);
        if constexpr (std::is_same_v<T, FacebookUserData>) return Facebook(j, p);
        if constexpr (std::is_same_v<T, UserDataStructure>) return Bundle(j, p);
        if constexpr (std::is_same_v<T, ScheduleTaskList>) {
            // List returns an empty optional for null, and dereferencing that would be undefined,
            // so null is refused first. Other wrong shapes throw inside List and never reach the
            // dereference.
            if (j.is_null()) Fail(p, "expected an array");
            return *List<ScheduleTask>(j, p, Task);
        }
        if constexpr (std::is_same_v<T, ScheduleClock>) {
            // The same guard for Table, which also maps null to an empty optional.
            if (j.is_null()) Fail(p, "expected an array");
            return *Table<ScheduleID, DateTime>(j, p, Date);
        }
    }

    // The record named by `name`, or nothing when no record has that name.
    template <std::size_t I = 0>
    static std::optional<AnySaveRecord> Named(std::string_view name, const Json& value) {
        // All the alternatives have been compared without a match, which ends the recursion.
        if constexpr (I == std::variant_size_v<AnySaveRecord>) {
            return std::nullopt;
        } else {
            using T = std::variant_alternative_t<I, AnySaveRecord>;
            // The value is read only once the name matches, so its errors are about the type the
            // document claims to hold.
            if (SaveRecordCodec::RecordName<T>() == name) return AnySaveRecord(Record<T>(value));
            return Named<I + 1>(name, value);
        }
    }
};

}  // namespace

Json SaveRecordJson::ToJson(const AnySaveRecord& record) {
    Json j;
    j["record"] = std::string(SaveRecordCodec::RecordName(record));
    j["value"] = std::visit([](const auto& r) { return Value(r); }, record);
    return j;
}

// `error` is written only on failure; on success it keeps whatever the caller had in it.
std::optional<AnySaveRecord> SaveRecordJson::FromJson(const Json& json, std::string& error) {
    try {
        In::Object(json, "the document", {"record", "value"});
        if (!json["record"].is_string()) In::Fail("record", "expected the record's name");
        const std::string name = json["record"].get<std::string>();
        std::optional<AnySaveRecord> record = In::Named(name, json["value"]);
        // Named comes back empty only for an unknown name, since a malformed value throws instead.
        if (!record) In::Fail("record", "unknown record \"" + name + "\"");
        return record;
    } catch (const JsonError& e) {
        error = e.message;
        return std::nullopt;
    }
}

}  // namespace game
