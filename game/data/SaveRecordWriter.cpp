/*
 * Builds an object graph from a typed save record, laid out as the platform's serializer would
 * store it. Builder holds the growing graph and the general shapes: class layouts, enumerations,
 * lists and dictionaries. RecordBuilder adds the member tables of the individual records on top.
 * Build picks the method for the record type, which creates child objects and hands back the root
 * value, and Finish then moves the graph out. The names and primitive types used here are the ones
 * SaveRecordReader looks up, so a change on one side needs the same change on the other.
 */
#include "game/data/SaveRecordWriter.h"

#include "game/data/NrbfTypeName.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <utility>

namespace game {
namespace {

// Open generic names, completed with their type arguments by NrbfTypeName::Generic. The list,
// dictionary and pair names must equal those in the reader, which otherwise rejects the result.
constexpr std::string_view kList = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kComparer = "System.Collections.Generic.EnumEqualityComparer`1";
constexpr std::string_view kInt32 = "System.Int32";
constexpr std::string_view kDateTime = "System.DateTime";

using Layout = std::initializer_list<std::pair<std::string_view, NrbfMemberType>>;

// Owns the graph under construction along with lookup tables that stop layouts, type names and
// shared objects from being added twice. The tables hold indices into this one graph, so a builder
// makes a single graph.
class Builder {
public:
    Builder() : library(graph.AddLibrary(NrbfTypeName::kGameLibrary)) {}

    // Moves the graph out, so it must be the last call on the builder. The explicit move is needed
    // because a data member would otherwise be copied on return. `root` has to be an object value.
    NrbfGraph Finish(NrbfValue root) {
        graph.root = root.AsObject();
        return std::move(graph);
    }

    // The four parts are the kind of member, its primitive type, its type name and its library.
    // The last is -1 where the type belongs to no listed library, as for primitives, texts and
    // system classes.
    static NrbfMemberType Primitive(NrbfPrimitive p) { return {NrbfBinaryType::Primitive, p, {}, -1}; }
    static NrbfMemberType Text() { return {NrbfBinaryType::String, NrbfPrimitive::None, {}, -1}; }
    // Game types name their library as well as their class; system types, below, carry the name
    // alone.
    NrbfMemberType GameClass(std::string_view name) {
        return {NrbfBinaryType::Class, NrbfPrimitive::None, Intern(name), library};
    }
    NrbfMemberType SystemClass(std::string_view name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::None, Intern(name), -1};
    }

    // A class layout, created once per graph and shared by its objects.
    std::uint32_t Class(std::string_view name, bool game, Layout layout) {
        // The member count is part of the key because a dictionary type has two layouts under one
        // name: three members without buckets, four with. An ItemData with one table of each sort
        // needs both, under keys ending in "#3" and "#4". Two layouts with equal name and count
        // would be taken for the same one, and the first would be used.
        const std::string key = std::string(name) + '#' + std::to_string(layout.size());
        const auto found = classes.find(key);
        if (found != classes.end()) return found->second;
        const std::uint32_t index = graph.AddClass(name, game ? library : -1, {layout.begin(), layout.size()});
        classes.emplace(key, index);
        return index;
    }

    // A new object of `classIndex` whose members are `values`, in layout order.
    NrbfValue Object(std::uint32_t classIndex, bool nested, std::initializer_list<NrbfValue> values) {
        // Arguments are evaluated before the call, so objects built inside `values` already exist
        // and have lower indices than their parent. `values` must have as many entries as the
        // layout has members, since they are copied as one run from firstValue on.
        const std::uint32_t index = graph.NewClassObject(classIndex, nested);
        std::copy(values.begin(), values.end(), graph.values.begin() + graph.objects[index].firstValue);
        return NrbfValue::Object(index);
    }

    // An absent text becomes null, while an empty string is stored as a text of length zero.
    NrbfValue String(const std::optional<std::string>& s) {
        return s ? NrbfValue::String(graph.AddText(*s)) : NrbfValue::Null();
    }

    // Enumeration values are value types: inline records with their one `value__` member.
    std::uint32_t EnumClass(std::string_view name) {
        return Class(name, true, {{"value__", Primitive(NrbfPrimitive::Int32)}});
    }
    // Nested, because an enumeration value is part of the object that holds it and not a separate
    // object to refer to.
    NrbfValue Enum(std::uint32_t enumClass, std::int32_t value) {
        return Object(enumClass, true, {NrbfValue::Int32(value)});
    }

    // The platform's generic dictionary: counters, the key type's shared comparer and, once the
    // table has buckets, its pairs in order.
    template <class K, class V, class ValueFn>
    NrbfValue Dictionary(const SaveDictionary<K, V>* d, std::string_view key, std::string_view valueType,
                         NrbfPrimitive valuePrimitive, ValueFn&& valueOf) {
        // The null pointer stands for a null dictionary, which is different from an empty one.
        if (!d) return NrbfValue::Null();
        // The key type is taken from the game library and the value type from the core library.
        // This helper therefore suits enumeration keys with system values such as Int32 or
        // DateTime, not values of a game class.
        const std::pair<std::string_view, std::string_view> k{key, NrbfTypeName::kGameLibrary};
        const std::pair<std::string_view, std::string_view> v{valueType, NrbfTypeName::kCoreLibrary};
        const std::string comparerName = NrbfTypeName::Generic(kComparer, {k});
        const std::string pairName = NrbfTypeName::Generic(kPair, {k, v});
        const std::string pairArrayName = pairName + "[]";
        // The same descriptor serves HashSize further down, as both counters are Int32.
        const NrbfMemberType version = Primitive(NrbfPrimitive::Int32);
        const NrbfMemberType comparer = SystemClass(comparerName);
        const std::string dictName = NrbfTypeName::Generic(kDictionary, {k, v});
        // Without buckets the pair member is left out of the layout altogether, not stored as
        // null. The reader accepts this form and returns an empty dictionary with the stored
        // Version.
        if (d->HashSize() == 0) {
            const std::uint32_t cls = Class(dictName, false, {{"Version", version}, {"Comparer", comparer}, {"HashSize", version}});
            return Object(cls, false, {NrbfValue::Int32(d->Version()), Comparer(comparerName), NrbfValue::Int32(0)});
        }
        const std::uint32_t cls = Class(dictName, false,
                                        {{"Version", version},
                                         {"Comparer", comparer},
                                         {"HashSize", version},
                                         {"KeyValuePairs", SystemClass(pairArrayName)}});
        const std::uint32_t pairClass =
            Class(pairName, false, {{"key", GameClass(key)}, {"value", Primitive(valuePrimitive)}});
        const std::uint32_t keyClass = EnumClass(key);
        // The array is created before its pairs with its final length; the elements are filled in
        // after the loop.
        const std::uint32_t array = graph.NewArray(SystemClass(pairName), NrbfRecordType::BinaryArray,
                                                   static_cast<std::uint32_t>(d->size()), false);
        // An entry adds two objects, the pair and its enumeration key, and three member values,
        // two in the pair and one in the key. The reserve leaves room for one value more: 100
        // entries reserve 200 objects and 400 values.
        graph.objects.reserve(graph.objects.size() + 2 * d->size());
        graph.values.reserve(graph.values.size() + 4 * d->size());
        std::vector<NrbfValue> pairs;
        pairs.reserve(d->size());
        for (const auto& [entryKey, entryValue] : *d) {
            // The pair and its key are both value types, so both are nested. The key is built
            // first, as an argument of the pair.
            NrbfValue pair =
                Object(pairClass, true, {Enum(keyClass, static_cast<std::int32_t>(entryKey)), valueOf(entryValue)});
            // The position is the pair's slot in the array, counted from 0 in the dictionary's own
            // order, so that order survives a round trip.
            pair.position = static_cast<std::uint32_t>(pairs.size());
            pairs.push_back(pair);
        }
        // Building the pairs writes to graph.values, so the elements are gathered in a local
        // vector and handed over in one call.
        graph.SetElements(array, pairs);
        return Object(cls, false, {NrbfValue::Int32(d->Version()), Comparer(comparerName),
                                   NrbfValue::Int32(d->HashSize()), NrbfValue::Object(array)});
    }

    // The platform's generic list: the backing array at its capacity, the count and the counter.
    template <class T, class ItemFn>
    NrbfValue List(const SaveList<T>* l, std::string_view element, ItemFn&& itemOf) {
        if (!l) return NrbfValue::Null();
        const std::string listName = NrbfTypeName::Generic(kList, {{element, NrbfTypeName::kGameLibrary}});
        // Unlike a dictionary, a list has the same three members whether or not it is empty.
        const std::uint32_t cls = Class(listName, false,
                                        {{"_items", GameClass(std::string(element) + "[]")},
                                         {"_size", Primitive(NrbfPrimitive::Int32)},
                                         {"_version", Primitive(NrbfPrimitive::Int32)}});
        // The array must hold every item, so the larger of capacity and size wins: capacity 8 with
        // 3 items gives 8, capacity 4 with 5 items gives 5. Comparing as signed 64-bit values
        // means a negative capacity loses to the size before the cast to unsigned.
        const auto capacity = static_cast<std::uint32_t>(std::max<std::int64_t>(l->Capacity(), static_cast<std::int64_t>(l->size())));
        const NrbfValue items = capacity == 0 ? EmptyArray(element) : NewArray(element, capacity);
        // Capacity is at least the size, so zero means there are no items to store, and the shared
        // empty array is left untouched.
        if (capacity > 0) {
            std::vector<NrbfValue> slots;
            slots.reserve(l->size());
            for (const T& item : *l) {
                NrbfValue v = itemOf(item);
                // Gives the item its slot number. The reader compares the last item's position
                // with the size to detect gaps, so the numbers must run from 0 without a break.
                v.position = static_cast<std::uint32_t>(slots.size());
                slots.push_back(v);
            }
            // There may be fewer elements than the array is long. With capacity 8 and 3 items,
            // slots 3 to 7 get no value and count as null; the reader ignores them because `_size`
            // is 3.
            graph.SetElements(items.AsObject(), slots);
        }
        return Object(cls, false, {items, NrbfValue::Int32(static_cast<std::int32_t>(l->size())), NrbfValue::Int32(l->Version())});
    }

private:
    // Used for type names, which recur in many member descriptors. Record texts go through String
    // and are not looked up here.
    NrbfText Intern(std::string_view s) {
        const auto found = texts.find(std::string(s));
        if (found != texts.end()) return found->second;
        const NrbfText t = graph.AddText(s);
        texts.emplace(std::string(s), t);
        return t;
    }

    // One comparer object per key type: the platform's default comparer is a single instance.
    NrbfValue Comparer(const std::string& name) {
        // Both tables of an ItemData have the same key type and so refer to the same comparer
        // object. The comparer has no members, hence the empty layout and value list.
        const auto found = comparers.find(name);
        if (found != comparers.end()) return found->second;
        const NrbfValue v = Object(Class(name, false, {}), false, {});
        comparers.emplace(name, v);
        return v;
    }

    // Creates the array with its length and no elements; List supplies those afterwards where
    // there are any.
    NrbfValue NewArray(std::string_view element, std::uint32_t length) {
        return NrbfValue::Object(graph.NewArray(GameClass(element), NrbfRecordType::BinaryArray, length, false));
    }

    // Empty lists of one element type share the platform's single empty array.
    NrbfValue EmptyArray(std::string_view element) {
        // Keyed by element type, so empty lists of different types still get separate arrays.
        const auto found = emptyArrays.find(std::string(element));
        if (found != emptyArrays.end()) return found->second;
        const NrbfValue v = NewArray(element, 0);
        emptyArrays.emplace(std::string(element), v);
        return v;
    }

    std::map<std::string, std::uint32_t> classes;
    std::map<std::string, NrbfText> texts;
    std::map<std::string, NrbfValue> comparers;
    std::map<std::string, NrbfValue> emptyArrays;
    // Must stay declared before `library`: members are initialised in declaration order, and the
    // constructor calls graph.AddLibrary to obtain that index.
    NrbfGraph graph;
    const std::int32_t library;
};

// Lets an optional collection be passed to List and Dictionary, where a null pointer means null.
// The pointer refers into the optional and is valid as long as that lives.
template <class T>
const T* Ptr(const std::optional<T>& o) {
    return o ? &*o : nullptr;
}

// A free function, so that it can be handed to Dictionary as the converter for int values as well
// as shorten the member lists below.
NrbfValue Int(std::int32_t v) { return NrbfValue::Int32(v); }

// Each record method returns an object value that can serve as the root or as a member of another
// record; Bundle reuses Item, Level, Setting and Tasks in that way.
class RecordBuilder : public Builder {
public:
    NrbfValue Item(const ItemData& d) {
        // The declared type of both table members. It is built from the same parts as the name
        // inside Dictionary, so declaration and stored object agree even when a table is null.
        const std::string table = NrbfTypeName::Generic(
            kDictionary, {{"ItemID", NrbfTypeName::kGameLibrary}, {kInt32, NrbfTypeName::kCoreLibrary}});
        const NrbfMemberType id = GameClass("ItemID");
        const NrbfMemberType i32 = Primitive(NrbfPrimitive::Int32);
        const std::uint32_t cls = Class("ItemData", true,
                                        {{"datas", SystemClass(table)},
                                         {"adsDatas", SystemClass(table)},
                                         {"progressionSkin", i32},
                                         {"progressionSkinId", id},
                                         {"usingSkin", id},
                                         {"usingPlayerPet", id},
                                         {"usingEnemySkin", id},
                                         {"skinRandomCount", i32},
                                         {"skinPetRandomCount", i32},
                                         {"boosterUsedCount", i32}});
        // Values are matched to the layout above by position. Inserting or moving a member means
        // changing both lists in the same place.
        return Object(cls, false,
                      {ItemTable(d.datas), ItemTable(d.adsDatas), Int(d.progressionSkin), ItemId(d.progressionSkinId),
                       ItemId(d.usingSkin), ItemId(d.usingPlayerPet), ItemId(d.usingEnemySkin), Int(d.skinRandomCount),
                       Int(d.skinPetRandomCount), Int(d.boosterUsedCount)});
    }

    NrbfValue Level(const LevelDatas& d) {
        const std::uint32_t cls = Class(
            "LevelDatas", true,
            {{"_playingLevel", Primitive(NrbfPrimitive::Int32)},
             {"_highestLevel", Primitive(NrbfPrimitive::Int32)},
             {"levelDatas", SystemClass(NrbfTypeName::Generic(kList, {{"LevelData", NrbfTypeName::kGameLibrary}}))},
             {"levelDatasEvent",
              SystemClass(NrbfTypeName::Generic(kList, {{"LevelDataEvent", NrbfTypeName::kGameLibrary}}))}});
        // The item layouts are fetched once here and captured by the lambdas, sparing a name
        // lookup for each list item.
        const std::uint32_t levelClass = LevelClass();
        const std::uint32_t eventClass = EventClass();
        return Object(cls, false,
                      {Int(d._playingLevel), Int(d._highestLevel),
                       List(Ptr(d.levelDatas), "LevelData", [&](const LevelData& e) { return LevelRecord(levelClass, e); }),
                       List(Ptr(d.levelDatasEvent), "LevelDataEvent",
                            [&](const LevelDataEvent& e) { return EventRecord(eventClass, e); })});
    }

    // All seven members are booleans, so a value out of order would still be valid data and would
    // read back as a different setting.
    NrbfValue Setting(const SettingData& d) {
        const NrbfMemberType b = Primitive(NrbfPrimitive::Boolean);
        const std::uint32_t cls = Class("SettingData", true,
                                        {{"enableVibrate", b},
                                         {"enableSoundFx", b},
                                         {"enableMusic", b},
                                         {"enableDigit", b},
                                         {"enableAds", b},
                                         {"isVip", b},
                                         {"ratedGame", b}});
        return Object(cls, false,
                      {NrbfValue::Boolean(d.enableVibrate), NrbfValue::Boolean(d.enableSoundFx),
                       NrbfValue::Boolean(d.enableMusic), NrbfValue::Boolean(d.enableDigit), NrbfValue::Boolean(d.enableAds),
                       NrbfValue::Boolean(d.isVip), NrbfValue::Boolean(d.ratedGame)});
    }

    // The name may be null; the member stays declared as a text either way.
    NrbfValue Profile(const UserProfile& d) {
        const std::uint32_t cls =
            Class("UserProfile", true, {{"playerName", Text()}, {"day", Primitive(NrbfPrimitive::Int32)}});
        return Object(cls, false, {String(d.playerName), Int(d.day)});
    }

    NrbfValue Facebook(const FacebookUserData& d) {
        const std::uint32_t cls = Class("FacebookUserData", true, {{"id", Text()}, {"name", Text()}, {"avatarUrl", Text()}});
        return Object(cls, false, {String(d.id), String(d.name), String(d.avatarUrl)});
    }

    // Takes a pointer because the list may be null inside a bundle, whereas the root call passes
    // the address of an existing list. startTime is written as Int64, the one width the reader
    // accepts for it.
    NrbfValue Tasks(const ScheduleTaskList* l) {
        const std::uint32_t cls = Class("ScheduleTask", true,
                                        {{"id", GameClass("ScheduleID")},
                                         {"startTime", Primitive(NrbfPrimitive::Int64)},
                                         {"usedPeriodCount", Primitive(NrbfPrimitive::Int32)}});
        const std::uint32_t id = EnumClass("ScheduleID");
        return List(l, "ScheduleTask", [&](const ScheduleTask& t) {
            return Object(cls, false, {Enum(id, static_cast<std::int32_t>(t.id)), NrbfValue::Int64(t.startTime),
                                       Int(t.usedPeriodCount)});
        });
    }

    // The raw date bits are stored unchanged, and the reader rebuilds the DateTime from those same
    // bits. Taking a reference means the result is an object and never null, as a root requires.
    NrbfValue Clock(const ScheduleClock& c) {
        return Dictionary(&c, "ScheduleID", kDateTime, NrbfPrimitive::DateTime,
                          [](const DateTime& d) { return NrbfValue::Raw(NrbfPrimitive::DateTime, d.dateData); });
    }

    // A missing section is written as null, and the layout keeps its four members, since the
    // reader treats an absent member as an error.
    NrbfValue Bundle(const UserDataStructure& d) {
        const std::uint32_t cls = Class(
            "UserDataStructure", true,
            {{"item", GameClass("ItemData")},
             {"level", GameClass("LevelDatas")},
             {"setting", GameClass("SettingData")},
             {"timeSchedule",
              SystemClass(NrbfTypeName::Generic(kList, {{"ScheduleTask", NrbfTypeName::kGameLibrary}}))}});
        return Object(cls, false,
                      {d.item ? Item(*d.item) : NrbfValue::Null(), d.level ? Level(*d.level) : NrbfValue::Null(),
                       d.setting ? Setting(*d.setting) : NrbfValue::Null(), Tasks(Ptr(d.timeSchedule))});
    }

private:
    // The first call adds the enumeration layout to the graph; later calls find it by name and
    // reuse it.
    NrbfValue ItemId(ItemID id) { return Enum(EnumClass("ItemID"), static_cast<std::int32_t>(id)); }

    NrbfValue ItemTable(const std::optional<ItemData::Table>& t) {
        return Dictionary(Ptr(t), "ItemID", kInt32, NrbfPrimitive::Int32, Int);
    }

    // Kept apart from LevelRecord so that Level can resolve the layout once for the whole list.
    // The order here must match the values given there.
    std::uint32_t LevelClass() {
        const NrbfMemberType i32 = Primitive(NrbfPrimitive::Int32);
        return Class("LevelData", true,
                     {{"level", i32},
                      {"star", i32},
                      {"failedCount", i32},
                      {"continueFailedCount", i32},
                      {"winCount", i32},
                      {"firstWinCount", i32}});
    }
    // Not nested: list items are separate objects that the array slots refer to, unlike
    // enumeration values and dictionary pairs.
    NrbfValue LevelRecord(std::uint32_t cls, const LevelData& e) {
        return Object(cls, false, {Int(e.level), Int(e.star), Int(e.failedCount), Int(e.continueFailedCount),
                                   Int(e.winCount), Int(e.firstWinCount)});
    }

    std::uint32_t EventClass() {
        const NrbfMemberType i32 = Primitive(NrbfPrimitive::Int32);
        return Class("LevelDataEvent", true, {{"AttemptFreeRemain", i32}, {"AttemptPremiumRemain", i32}});
    }
    NrbfValue EventRecord(std::uint32_t cls, const LevelDataEvent& e) {
        return Object(cls, false, {Int(e.AttemptFreeRemain), Int(e.AttemptPremiumRemain)});
    }
};

}  // namespace

// Uses a new builder for each record, so no layout, text or shared object passes from one graph to
// the next.
template <class T>
NrbfGraph SaveRecordWriter::Build(const T& record) {
    RecordBuilder b;
    NrbfValue root;
    // One of these lines remains after compilation for a given T. A type without a line of its own
    // would leave `root` at its default value, so a new record type needs a branch here as well as
    // an instantiation below.
    if constexpr (std::is_same_v<T, ItemData>) root = b.Item(record);
    if constexpr (std::is_same_v<T, LevelDatas>) root = b.Level(record);
    if constexpr (std::is_same_v<T, SettingData>) root = b.Setting(record);
    if constexpr (std::is_same_v<T, UserProfile>) root = b.Profile(record);
    if constexpr (std::is_same_v<T, ScheduleTaskList>) root = b.Tasks(&record);
    if constexpr (std::is_same_v<T, ScheduleClock>) root = b.Clock(record);
    if constexpr (std::is_same_v<T, FacebookUserData>) root = b.Facebook(record);
    if constexpr (std::is_same_v<T, UserDataStructure>) root = b.Bundle(record);
    // Each method above returns an object value here, as the record itself is present even when
    // all its optional parts are null.
    return b.Finish(root);
}

// The body of Build is visible in this file alone, so other files can link against these types and
// no others. They are the same eight record types that the reader instantiates.
template NrbfGraph SaveRecordWriter::Build<ItemData>(const ItemData&);
template NrbfGraph SaveRecordWriter::Build<LevelDatas>(const LevelDatas&);
template NrbfGraph SaveRecordWriter::Build<SettingData>(const SettingData&);
template NrbfGraph SaveRecordWriter::Build<UserProfile>(const UserProfile&);
template NrbfGraph SaveRecordWriter::Build<ScheduleTaskList>(const ScheduleTaskList&);
template NrbfGraph SaveRecordWriter::Build<ScheduleClock>(const ScheduleClock&);
template NrbfGraph SaveRecordWriter::Build<FacebookUserData>(const FacebookUserData&);
template NrbfGraph SaveRecordWriter::Build<UserDataStructure>(const UserDataStructure&);

}  // namespace game
