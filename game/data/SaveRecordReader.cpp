/*
 * Maps a parsed object graph onto one typed save record, taking only the class names, member names
 * and value kinds it expects. Read first asks RootMatches whether the root is the wanted record,
 * and only then lets BuildRoot walk down through the Mapper, from record to member to list item or
 * dictionary pair. A mismatch on the way throws Unreadable through Fail; Read catches it and
 * returns a status with the message, so callers get no half-filled record. Each Read call has its
 * own Mapper, which refers to the graph and must not outlive it.
 */
#include "game/data/SaveRecordReader.h"

#include "game/data/NrbfMemberIndex.h"
#include "game/data/NrbfTypeName.h"

#include <type_traits>
#include <utility>

namespace game {
namespace {

// Carries the message from Mapper::Fail to the catch in SaveRecordReader::Read. It does not derive
// from std::exception, so a handler for that type would miss it. Exceptions of other types, such
// as a failed allocation, pass through Read.
struct Unreadable {
    std::string message;
};

// The number after the backquote counts the type arguments: one for a list, two for a dictionary
// or a pair. A stored generic name goes on with the arguments themselves, so it is matched through
// NrbfTypeName::IsGeneric and not compared as a whole.
constexpr std::string_view kList = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kInt32 = "System.Int32";
constexpr std::string_view kDateTime = "System.DateTime";

// Names a place for an error message: "ItemData" and "datas" give "ItemData.datas".
std::string Path(std::string_view owner, std::string_view member) {
    std::string s(owner);
    s += '.';
    s += member;
    return s;
}

// The methods are const but not free of side effects: EnumValue keeps a small cache in mutable
// members, so one Mapper must not be shared between threads.
class Mapper {
public:
    explicit Mapper(const NrbfGraph& g) : graph(g), memberIndex(g) {}

    [[nodiscard]] NrbfValue Root() const { return NrbfValue::Object(graph.root); }

    // The class name of `v`'s object, or nothing when `v` is not a class object.
    [[nodiscard]] std::optional<std::string_view> ClassName(const NrbfValue& v) const {
        // The kind is tested before the object number is taken, and the number before it is used
        // as an index. Record, List and Dictionary index the objects again without a test of their
        // own, which is sound only because a name came back from here.
        if (v.kind != NrbfValue::Kind::Object || v.AsObject() >= graph.objects.size()) return std::nullopt;
        const NrbfObject& o = graph.objects[v.AsObject()];
        if (o.kind != NrbfObject::Kind::Class) return std::nullopt;
        return graph.Text(graph.classes[o.classInfo].name);
    }

    [[nodiscard]] bool IsList(const NrbfValue& v, std::string_view element) const {
        const auto name = ClassName(v);
        return name && NrbfTypeName::IsGeneric(*name, kList, {element});
    }
    [[nodiscard]] bool IsDictionary(const NrbfValue& v, std::string_view key, std::string_view value) const {
        const auto name = ClassName(v);
        return name && NrbfTypeName::IsGeneric(*name, kDictionary, {key, value});
    }

    // The object of class `name` that `v` holds; `what` names the member for the error.
    const NrbfObject& Record(const NrbfValue& v, std::string_view name, const std::string& what) const {
        const auto actual = ClassName(v);
        // The match is exact. A null fails here too, so a member that may be null has to be tested
        // before the call, as Optional does.
        if (!actual || *actual != name) Fail(what + ": expected " + std::string(name));
        return graph.objects[v.AsObject()];
    }

    // The position comes from the class layout, so it holds for every object with the same
    // classInfo; EnumValue and Dictionary reuse it on that ground. Members may be stored in a
    // different order, and one the record does not know goes unnoticed, but an absent one ends the
    // read.
    int MemberIndex(const NrbfObject& o, std::string_view name, std::string_view owner) const {
        const int i = memberIndex.Find(o.classInfo, name);
        if (i < 0) Fail(Path(owner, name) + ": missing");
        return i;
    }
    const NrbfValue& Member(const NrbfObject& o, std::string_view name, std::string_view owner) const {
        return graph.Values(o)[static_cast<std::size_t>(MemberIndex(o, name, owner))];
    }

    // The stored type has to be Int32 itself: another primitive type is refused rather than
    // converted, even when the number would fit. Long and Bool are as strict about theirs.
    std::int32_t Int(const NrbfObject& o, std::string_view name, std::string_view owner) const {
        const NrbfValue& v = Member(o, name, owner);
        if (!v.Is(NrbfPrimitive::Int32)) Fail(Path(owner, name) + ": expected an int");
        return v.AsInt32();
    }
    std::int64_t Long(const NrbfObject& o, std::string_view name, std::string_view owner) const {
        const NrbfValue& v = Member(o, name, owner);
        if (!v.Is(NrbfPrimitive::Int64)) Fail(Path(owner, name) + ": expected a long");
        return v.AsInt64();
    }
    bool Bool(const NrbfObject& o, std::string_view name, std::string_view owner) const {
        const NrbfValue& v = Member(o, name, owner);
        if (!v.Is(NrbfPrimitive::Boolean)) Fail(Path(owner, name) + ": expected a bool");
        return v.AsBoolean();
    }
    // Null is a legal value here and stays distinct from a text without characters. The text is
    // copied out of the graph, so the record can outlive it.
    std::optional<std::string> Text(const NrbfObject& o, std::string_view name, std::string_view owner) const {
        const NrbfValue& v = Member(o, name, owner);
        if (v.kind == NrbfValue::Kind::Null) return std::nullopt;
        if (v.kind != NrbfValue::Kind::String) Fail(Path(owner, name) + ": expected a text");
        return std::string(graph.Text(v.AsText()));
    }

    // An enumeration value: a record of the enumeration with its `value__`, or a bare int. The
    // layout of the last enumeration read is remembered: a table holds hundreds of them.
    std::int32_t EnumValue(const NrbfValue& v, std::string_view enumName, const std::string& what) const {
        if (v.Is(NrbfPrimitive::Int32)) return v.AsInt32();
        if (v.kind == NrbfValue::Kind::Object && v.AsObject() < graph.objects.size()) {
            const NrbfObject& o = graph.objects[v.AsObject()];
            // With the same layout and the same enumeration name, the class check and the member
            // lookup have passed before, so the value is taken straight from its known position.
            // The name is compared as well, because a layout accepted as "ItemID" must not pass as
            // "ScheduleID".
            if (o.kind == NrbfObject::Kind::Class && o.classInfo == enumLayout && enumName == enumLayoutName) {
                const NrbfValue& value = graph.Values(o)[static_cast<std::size_t>(enumMember)];
                // Any other kind of value falls through to the full path, where Int raises the
                // error, such as "ItemID.value__: expected an int".
                if (value.Is(NrbfPrimitive::Int32)) return value.AsInt32();
            }
        }
        const NrbfObject& o = Record(v, enumName, what);
        const std::int32_t value = Int(o, "value__", enumName);
        // Remembered only after Record and Int have both succeeded, so an unchecked layout cannot
        // get into the cache. The name is kept as a view: the caller's text has to live as long as
        // the Mapper, as the string literals passed here do.
        enumLayout = o.classInfo;
        enumLayoutName = enumName;
        enumMember = MemberIndex(o, "value__", enumName);
        return value;
    }
    template <class E>
    E Enum(const NrbfObject& o, std::string_view name, std::string_view owner, std::string_view enumName) const {
        return static_cast<E>(EnumValue(Member(o, name, owner), enumName, Path(owner, name)));
    }

    DateTime Date(const NrbfValue& v, const std::string& what) const {
        if (!v.Is(NrbfPrimitive::DateTime)) Fail(what + ": expected a date-time");
        // The raw 64 bits are taken over whole, and IsValid judges them before the value can reach
        // a record.
        const DateTime d{v.bits};
        if (!d.IsValid()) Fail(what + ": date-time out of range");
        return d;
    }

    // A list object: its first `_size` slots, each an object of class `element`.
    template <class T, class ReadItem>
    std::optional<SaveList<T>> List(const NrbfValue& v, std::string_view element, const std::string& what,
                                    ReadItem&& readItem) const {
        // A null list stays apart from an empty one, so the next save can write back the same
        // thing.
        if (v.kind == NrbfValue::Kind::Null) return std::nullopt;
        if (!IsList(v, element)) Fail(what + ": expected a list of " + std::string(element));
        const NrbfObject& list = graph.objects[v.AsObject()];
        const std::int32_t size = Int(list, "_size", what);
        const std::int32_t version = Int(list, "_version", what);
        const NrbfValue& itemsValue = Member(list, "_items", what);
        SaveList<T> out;
        std::uint32_t capacity = 0;
        if (itemsValue.kind != NrbfValue::Kind::Null) {
            const NrbfObject& items = Array(itemsValue, what + "._items");
            capacity = items.length;
            // Slots from `_size` on are spare capacity and are not read: a `_size` of 3 with an
            // array of 8 gives three items and a capacity of 8.
            if (size < 0 || static_cast<std::uint32_t>(size) > items.length) Fail(what + "._size: out of range");
            const auto slots = graph.Values(items);
            // The values leave out null slots and carry their positions, so a gap shows as a
            // shifted position. With `_size` 3 and values at positions 0, 1 and 3, the third value
            // has position 3 instead of 2, and the list is refused. The `size > 0` test keeps an
            // empty list from indexing slot -1.
            if (slots.size() < static_cast<std::size_t>(size) ||
                (size > 0 && slots[static_cast<std::size_t>(size) - 1].position != static_cast<std::uint32_t>(size) - 1)) {
                Fail(what + "._items: null item");
            }
            const std::string itemsWhat = what + "._items";
            for (std::int32_t i = 0; i < size; ++i) {
                out.Add(readItem(Record(slots[static_cast<std::size_t>(i)], element, itemsWhat)));
            }
        } else if (size != 0) {
            // Without an array only a count of 0 fits; any other count, a negative one included,
            // is refused.
            Fail(what + "._items: missing");
        }
        // Both setters must come after the loop, because Add grows the capacity and counts a
        // change for each item. Three items leave capacity 4 and version 3; the numbers from the
        // file then replace these. Set earlier, the version would end up 3 too high.
        out.SetCapacity(static_cast<std::int32_t>(capacity));
        out.SetVersion(version);
        return out;
    }

    // A dictionary object, rebuilt from its `KeyValuePairs` alone.
    template <class K, class V, class ReadKey, class ReadValue>
    std::optional<SaveDictionary<K, V>> Dictionary(const NrbfValue& v, std::string_view key, std::string_view value,
                                                   const std::string& what, ReadKey&& readKey,
                                                   ReadValue&& readValue) const {
        if (v.kind == NrbfValue::Kind::Null) return std::nullopt;
        if (!IsDictionary(v, key, value)) Fail(what + ": expected a dictionary");
        const NrbfObject& dict = graph.objects[v.AsObject()];
        const std::int32_t version = Int(dict, "Version", what);
        const std::int32_t hashSize = Int(dict, "HashSize", what);
        if (hashSize < 0) Fail(what + ".HashSize: negative");
        std::vector<std::pair<K, V>> entries;
        // Looked up with Find instead of Member, because absence is no error here: a missing or
        // null `KeyValuePairs` gives an empty dictionary that still gets its stored version and
        // hash size.
        if (memberIndex.Find(dict.classInfo, "KeyValuePairs") >= 0) {
            const NrbfValue& pairsValue = Member(dict, "KeyValuePairs", what);
            if (pairsValue.kind != NrbfValue::Kind::Null) {
                const NrbfObject& pairs = Array(pairsValue, what + ".KeyValuePairs");
                // Null slots are not among the values, so fewer values than the array's length
                // means a null pair. The test also has to precede reserve, which then asks only
                // for as many entries as the graph really holds, not for whatever length was
                // declared.
                if (graph.Values(pairs).size() != pairs.length) Fail(what + ".KeyValuePairs: null pair");
                entries.reserve(pairs.length);
                // The pairs share one layout; it is checked once, not once per pair.
                std::uint32_t checkedLayout = kNoLayout;
                int keyAt = -1;
                int valueAt = -1;
                for (const NrbfValue& p : graph.Values(pairs)) {
                    // Needed for each pair, even one of a known layout: a name also proves that
                    // the value is a class object with a valid number, which the indexing below
                    // relies on.
                    const auto name = ClassName(p);
                    if (!name) Fail(what + ".KeyValuePairs: expected a key/value pair");
                    const NrbfObject& pair = graph.objects[p.AsObject()];
                    // A pair with another layout is checked anew and gets its own positions, so
                    // pairs stored with different member orders still read correctly.
                    if (pair.classInfo != checkedLayout) {
                        if (!NrbfTypeName::IsGeneric(*name, kPair, {key, value})) {
                            Fail(what + ".KeyValuePairs: expected a key/value pair");
                        }
                        keyAt = MemberIndex(pair, "key", what);
                        valueAt = MemberIndex(pair, "value", what);
                        checkedLayout = pair.classInfo;
                    }
                    const auto members = graph.Values(pair);
                    entries.emplace_back(readKey(members[static_cast<std::size_t>(keyAt)]),
                                         readValue(members[static_cast<std::size_t>(valueAt)]));
                }
            }
        }
        SaveDictionary<K, V> out;
        // Assign gets the pairs in file order. Its refusal ends the whole read, so no amount is
        // dropped or overwritten silently when a key occurs twice.
        if (!out.Assign(std::move(entries), version, hashSize)) Fail(what + ": a key repeats");
        return out;
    }

    LevelData ReadLevelData(const NrbfObject& o) const {
        constexpr std::string_view c = "LevelData";
        // The values are matched to the fields by position. All six are ints, so a swapped pair
        // would compile and quietly exchange two counts; the order here must follow the
        // declaration of LevelData.
        return {Int(o, "level", c), Int(o, "star", c), Int(o, "failedCount", c), Int(o, "continueFailedCount", c),
                Int(o, "winCount", c), Int(o, "firstWinCount", c)};
    }
    LevelDataEvent ReadLevelDataEvent(const NrbfObject& o) const {
        constexpr std::string_view c = "LevelDataEvent";
        return {Int(o, "AttemptFreeRemain", c), Int(o, "AttemptPremiumRemain", c)};
    }
    ScheduleTask ReadScheduleTask(const NrbfObject& o) const {
        constexpr std::string_view c = "ScheduleTask";
        return {Enum<ScheduleID>(o, "id", c, "ScheduleID"), Long(o, "startTime", c), Int(o, "usedPeriodCount", c)};
    }

    // `datas` and `adsDatas` have the same shape, ItemID keys with int amounts, and differ only in
    // the member name. The callbacks hold `what` by reference, which works because Dictionary runs
    // them before it returns.
    std::optional<ItemData::Table> ItemTable(const NrbfObject& o, std::string_view member) const {
        const std::string what = Path("ItemData", member);
        return Dictionary<ItemID, std::int32_t>(
            Member(o, member, "ItemData"), "ItemID", kInt32, what,
            [&](const NrbfValue& k) { return static_cast<ItemID>(EnumValue(k, "ItemID", what)); },
            [&](const NrbfValue& v) {
                if (!v.Is(NrbfPrimitive::Int32)) Fail(what + ": expected an int amount");
                return v.AsInt32();
            });
    }

    ItemData ReadItemData(const NrbfObject& o) const {
        constexpr std::string_view c = "ItemData";
        ItemData d;
        d.datas = ItemTable(o, "datas");
        d.adsDatas = ItemTable(o, "adsDatas");
        d.progressionSkin = Int(o, "progressionSkin", c);
        d.progressionSkinId = Enum<ItemID>(o, "progressionSkinId", c, "ItemID");
        d.usingSkin = Enum<ItemID>(o, "usingSkin", c, "ItemID");
        d.usingPlayerPet = Enum<ItemID>(o, "usingPlayerPet", c, "ItemID");
        d.usingEnemySkin = Enum<ItemID>(o, "usingEnemySkin", c, "ItemID");
        d.skinRandomCount = Int(o, "skinRandomCount", c);
        d.skinPetRandomCount = Int(o, "skinPetRandomCount", c);
        d.boosterUsedCount = Int(o, "boosterUsedCount", c);
        // Has to stay last: it works on the finished record, after each member has its value from
        // the file.
        d.OnAfterRead();
        return d;
    }

    LevelDatas ReadLevelDatas(const NrbfObject& o) const {
        constexpr std::string_view c = "LevelDatas";
        LevelDatas d;
        d._playingLevel = Int(o, "_playingLevel", c);
        d._highestLevel = Int(o, "_highestLevel", c);
        d.levelDatas = List<LevelData>(Member(o, "levelDatas", c), "LevelData", Path(c, "levelDatas"),
                                       [&](const NrbfObject& e) { return ReadLevelData(e); });
        d.levelDatasEvent = List<LevelDataEvent>(Member(o, "levelDatasEvent", c), "LevelDataEvent",
                                                 Path(c, "levelDatasEvent"),
                                                 [&](const NrbfObject& e) { return ReadLevelDataEvent(e); });
        return d;
    }

    SettingData ReadSettingData(const NrbfObject& o) const {
        constexpr std::string_view c = "SettingData";
        // Seven bools matched by position: as in ReadLevelData, the compiler would not notice a
        // swap.
        return {Bool(o, "enableVibrate", c), Bool(o, "enableSoundFx", c), Bool(o, "enableMusic", c),
                Bool(o, "enableDigit", c),   Bool(o, "enableAds", c),     Bool(o, "isVip", c),
                Bool(o, "ratedGame", c)};
    }

    UserProfile ReadUserProfile(const NrbfObject& o) const {
        return {Text(o, "playerName", "UserProfile"), Int(o, "day", "UserProfile")};
    }

    FacebookUserData ReadFacebookUserData(const NrbfObject& o) const {
        constexpr std::string_view c = "FacebookUserData";
        return {Text(o, "id", c), Text(o, "name", c), Text(o, "avatarUrl", c)};
    }

    // Serves both the root of a schedule file and the `timeSchedule` member of UserDataStructure;
    // `what` tells an error message which of them it was.
    std::optional<ScheduleTaskList> ReadScheduleTasks(const NrbfValue& v, const std::string& what) const {
        return List<ScheduleTask>(v, "ScheduleTask", what, [&](const NrbfObject& e) { return ReadScheduleTask(e); });
    }

    // Takes no `what`, since BuildRoot is its only caller and the place in the message is fixed.
    std::optional<ScheduleClock> ReadScheduleClock(const NrbfValue& v) const {
        return Dictionary<ScheduleID, DateTime>(
            v, "ScheduleID", kDateTime, "TimeScheduleClock",
            [&](const NrbfValue& k) { return static_cast<ScheduleID>(EnumValue(k, "ScheduleID", "TimeScheduleClock")); },
            [&](const NrbfValue& d) { return Date(d, "TimeScheduleClock"); });
    }

    // Null is accepted as "not there", but an object of another class is still an error, raised by
    // Record before `read` runs.
    template <class T, class F>
    std::optional<T> Optional(const NrbfValue& v, std::string_view name, const std::string& what, F&& read) const {
        if (v.kind == NrbfValue::Kind::Null) return std::nullopt;
        return read(Record(v, name, what));
    }

    // The nested records go through the same methods as records at a file's root, so `item` gets
    // its OnAfterRead here too, and a fault in one part makes the whole structure unreadable.
    UserDataStructure ReadUserDataStructure(const NrbfObject& o) const {
        constexpr std::string_view c = "UserDataStructure";
        UserDataStructure d;
        d.item = Optional<ItemData>(Member(o, "item", c), "ItemData", Path(c, "item"),
                                    [&](const NrbfObject& e) { return ReadItemData(e); });
        d.level = Optional<LevelDatas>(Member(o, "level", c), "LevelDatas", Path(c, "level"),
                                       [&](const NrbfObject& e) { return ReadLevelDatas(e); });
        d.setting = Optional<SettingData>(Member(o, "setting", c), "SettingData", Path(c, "setting"),
                                          [&](const NrbfObject& e) { return ReadSettingData(e); });
        d.timeSchedule = ReadScheduleTasks(Member(o, "timeSchedule", c), Path(c, "timeSchedule"));
        return d;
    }

private:
    const NrbfObject& Array(const NrbfValue& v, const std::string& what) const {
        if (v.kind != NrbfValue::Kind::Object || graph.objects[v.AsObject()].kind != NrbfObject::Kind::Array) {
            Fail(what + ": expected an array");
        }
        return graph.objects[v.AsObject()];
    }

    // Throws rather than returns, so the lines after a check can rely on its having passed.
    [[noreturn]] static void Fail(std::string message) { throw Unreadable{std::move(message)}; }

    // Stands for "no layout checked yet", so the first enumeration value and the first pair of
    // each dictionary take the full check.
    static constexpr std::uint32_t kNoLayout = 0xFFFFFFFFu;

    const NrbfGraph& graph;
    const NrbfMemberIndex memberIndex;
    mutable std::uint32_t enumLayout = kNoLayout;
    mutable std::string_view enumLayoutName;
    mutable int enumMember = 0;
};

// The class a record is stored as at the root of its file.
template <class T>
constexpr std::string_view kRootClass{};
template <>
constexpr std::string_view kRootClass<ItemData>{"ItemData"};
template <>
constexpr std::string_view kRootClass<LevelDatas>{"LevelDatas"};
template <>
constexpr std::string_view kRootClass<SettingData>{"SettingData"};
template <>
constexpr std::string_view kRootClass<UserProfile>{"UserProfile"};
template <>
constexpr std::string_view kRootClass<FacebookUserData>{"FacebookUserData"};
template <>
constexpr std::string_view kRootClass<UserDataStructure>{"UserDataStructure"};

// Looks at the root's class name alone. A root with the right name and broken members therefore
// passes here and ends as Unreadable, not as OtherType, which is what lets a search over several
// record types stop at the right one.
template <class T>
bool RootMatches(const Mapper& m) {
    if constexpr (std::is_same_v<T, ScheduleTaskList>) {
        return m.IsList(m.Root(), "ScheduleTask");
    } else if constexpr (std::is_same_v<T, ScheduleClock>) {
        return m.IsDictionary(m.Root(), "ScheduleID", kDateTime);
    } else {
        return m.ClassName(m.Root()) == kRootClass<T>;
    }
}

template <class T>
T BuildRoot(const Mapper& m) {
    if constexpr (std::is_same_v<T, ScheduleTaskList>) {
        // The dereference relies on RootMatches having passed: the list comes back empty-handed
        // only for a null value, and a matched root is an object.
        return *m.ReadScheduleTasks(m.Root(), "TimeSchedulePath");
    } else if constexpr (std::is_same_v<T, ScheduleClock>) {
        return *m.ReadScheduleClock(m.Root());
    } else {
        const std::string name(kRootClass<T>);
        const NrbfObject& o = m.Record(m.Root(), name, name);
        // One of these lines is compiled in for each T. A new class record needs a line here as
        // well as its own kRootClass.
        if constexpr (std::is_same_v<T, ItemData>) return m.ReadItemData(o);
        if constexpr (std::is_same_v<T, LevelDatas>) return m.ReadLevelDatas(o);
        if constexpr (std::is_same_v<T, SettingData>) return m.ReadSettingData(o);
        if constexpr (std::is_same_v<T, UserProfile>) return m.ReadUserProfile(o);
        if constexpr (std::is_same_v<T, FacebookUserData>) return m.ReadFacebookUserData(o);
        if constexpr (std::is_same_v<T, UserDataStructure>) return m.ReadUserDataStructure(o);
    }
}

}  // namespace

template <class T>
SaveReadResult<T> SaveRecordReader::Read(const NrbfGraph& graph) {
    SaveReadResult<T> result;
    const Mapper mapper(graph);
    // Stands outside the try block because the matching never calls Fail.
    if (!RootMatches<T>(mapper)) {
        result.status = SaveReadStatus::OtherType;
        return result;
    }
    try {
        // The record is assigned only after BuildRoot has returned. When a member fails halfway,
        // the partly built value is discarded with the exception and `record` stays empty.
        result.record = BuildRoot<T>(mapper);
        result.status = SaveReadStatus::Ok;
    } catch (const Unreadable& e) {
        result.status = SaveReadStatus::Unreadable;
        result.error = e.message;
    }
    return result;
}

// The body of Read is in this file, so each record type needs its line here for other files to
// link to it.
template SaveReadResult<ItemData> SaveRecordReader::Read<ItemData>(const NrbfGraph&);
template SaveReadResult<LevelDatas> SaveRecordReader::Read<LevelDatas>(const NrbfGraph&);
template SaveReadResult<SettingData> SaveRecordReader::Read<SettingData>(const NrbfGraph&);
template SaveReadResult<UserProfile> SaveRecordReader::Read<UserProfile>(const NrbfGraph&);
template SaveReadResult<ScheduleTaskList> SaveRecordReader::Read<ScheduleTaskList>(const NrbfGraph&);
template SaveReadResult<ScheduleClock> SaveRecordReader::Read<ScheduleClock>(const NrbfGraph&);
template SaveReadResult<FacebookUserData> SaveRecordReader::Read<FacebookUserData>(const NrbfGraph&);
template SaveReadResult<UserDataStructure> SaveRecordReader::Read<UserDataStructure>(const NrbfGraph&);

}  // namespace game
