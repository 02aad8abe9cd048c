/*
 * Expands one class list at compile time into three kinds of table: resolvers by slot, hints by
 * type id, and type ids by class code. The two Init functions copy the resolvers into the writable
 * global tables. At run time a model object goes from its class code to a type id, then to that
 * id's slot, and the resolver there fills the record. Model objects therefore stay untyped until
 * the tables have been filled, and a slot overwritten later changes their class too. Hints bypass
 * the slots.
 */
#include "runtime/type_registry.h"

#include <algorithm>

#include "platform/application.h"

// Constant initialization leaves every slot null before any dynamic initializer runs, so an early
// lookup finds an empty slot and not an indeterminate one.
constinit std::array<JSApiTypeResolver, 465> CmnTypeResolverTable{};
constinit std::array<JSApiTypeResolver, 590> ShtTypeResolverTable{};
constinit JSApiTypeResolver RangeExResolverSlot = nullptr;

namespace {

constexpr uint32_t kNoClassCode = 0;
// NjCmn has the same length, so one constant strips either prefix: NjCmnShape becomes Shape and
// NjShtXmlSchemas becomes XmlSchemas.
constexpr size_t kPrefixLength = std::u16string_view(u"NjSht").size();

// Only constant expressions read this list; what they make of it is in the library.
struct ListedClass {
    JSApiTypeId id;
    std::u16string_view name;
    JSApiRegistrar registrar;
    JSApiTypeResolver resolver;
    bool hasSlot;
    uint32_t classCode;
};

constexpr ListedClass kClasses[] = {
#define MODEL_CLASS(id, Class, code) {id, u"" #Class, &Class::GetProperties, &ResolveType<Class>, true, code},
#define ENUMERATION(id, Class) MODEL_CLASS(id, Class, kNoClassCode)
#define SLOTLESS_CLASS(id, Class) {id, u"" #Class, &Class::GetProperties, nullptr, false, kNoClassCode},
#include "runtime/class_list.def"
};

// Ids must rise strictly, which also rules out duplicates. In the two alphabetical stretches the
// names must rise as well, so two names swapped between neighbouring rows stop the build. The
// first spreadsheet id is exempt from the name test, as the row before it belongs to the common
// range.
constexpr bool IsOutOfOrder(const ListedClass& before, const ListedClass& after) {
    const bool isOrderedByName = after.hasSlot && (after.id < kTypeId<NjCmnOMaths> || after.id > kFirstShtTypeId);
    return before.id >= after.id || (isOrderedByName && before.name >= after.name);
}
static_assert(std::ranges::adjacent_find(kClasses, IsOutOfOrder) == std::end(kClasses),
              "the class list is out of order");

template <size_t Size>
consteval std::array<JSApiTypeResolver, Size> ResolversFrom(JSApiTypeId first, JSApiTypeId last) {
    std::array<JSApiTypeResolver, Size> resolvers{};
    for (const ListedClass& listed : kClasses) {
        // This test has to come first: the subtraction below is valid only for two slots of the
        // same table.
        if (listed.id < first || listed.id > last) continue;
        // The index is taken from the slots' addresses and not from the ids, so the id that
        // ResolverSlot skips after Shape is left out here in the same way.
        resolvers[static_cast<size_t>(&ResolverSlot(listed.id) - &ResolverSlot(first))] = listed.resolver;
    }
    return resolvers;
}

// A constant map whose keys lie close together. The keys between them have an empty value.
template <class Value, uint32_t FirstKey, uint32_t LastKey>
struct DenseMap {
    std::array<Value, LastKey - FirstKey + 1> values{};

    // One comparison covers both ends, because the subtraction is unsigned. With FirstKey 4097,
    // key 4096 wraps to 0xFFFFFFFF and fails the test just as a key that is too large does.
    constexpr Value Find(uint32_t key) const {
        return key - FirstKey < values.size() ? values[key - FirstKey] : Value{};
    }
    // Drops a key outside the range silently. The hint maps count on this, as each is offered the
    // whole list.
    constexpr void PutIfWithin(uint32_t key, Value value) {
        if (key - FirstKey < values.size()) values[key - FirstKey] = value;
    }
};

constexpr JSApiHint HintOf(const ListedClass& listed) {
    if (listed.id == kTypeId<NjCmnIDispatchObject>) return {nullptr, u"IDispatch"};
    // The names view string literals, so the pointer past the prefix still ends in a null
    // character.
    return {listed.registrar, listed.id == kTypeId<NjCmnJSIDE> ? u"JDE" : listed.name.data() + kPrefixLength};
}

template <JSApiTypeId First, JSApiTypeId Last>
constexpr auto kHints = [] {
    DenseMap<JSApiHint, First, Last> hints;
    for (const ListedClass& listed : kClasses) hints.PutIfWithin(static_cast<uint32_t>(listed.id), HintOf(listed));
    return hints;
}();

// The codes of the spreadsheet model lie between two runs of office-common ones, so one map holds both models.
constexpr auto kTypeIdOfClassCode = [] {
    DenseMap<uint16_t, 0x80000000, 0x80000526> ids;
    for (const ListedClass& listed : kClasses) {
        if (listed.classCode == kNoClassCode) continue;
        // A throw reached during constant evaluation is a compile error, so neither check costs
        // anything at run time. 0 can mean "empty" because real type ids start at 4097.
        if (ids.Find(listed.classCode) != 0) throw "two classes have one class code";
        ids.PutIfWithin(listed.classCode, static_cast<uint16_t>(listed.id));
        if (ids.Find(listed.classCode) == 0) throw "a class code lies outside the map";
    }
    return ids;
}();

bool ResolveByClassCode(bool flag, const INModelObject& object, JSApiObject* type) {
    // A missing core, a code outside the map and an unassigned code all give 0. A code that is
    // found has a slot, since only MODEL_CLASS rows carry codes.
    const JSApiTypeId id = object.core ? kTypeIdOfClassCode.Find(INModelCore::ClassCode(object.core)) : 0;
    return id != 0 && Resolve(ResolverSlot(id), flag, type);
}

// An object of the model whose code names no class stays untyped, whatever else it answers.
bool ClassifyComObject(bool flag, IUnknown* object, JSApiObject* type) {
    if (const auto modelObject = Query<INModelObject>(object))
        return ResolveByClassCode(flag, *modelObject.Get(), type);
    // Asked before IDispatch, so an enumerator that answers both is typed as an enumerator. These
    // two resolvers are called directly and work even while the tables are empty.
    if (Query<IEnumVARIANT>(object)) return Resolve(ResolveType<NjCmnIEnumVARIANT>, flag, type);
    return Query<IDispatch>(object) && Resolve(ResolveType<NjCmnIDispatchObject>, flag, type);
}

}  // namespace

// Replaces the whole table, so any customised slot has to be written after this call; calling it
// again would undo the customisation.
void InitCmnTypeResolverTable() {
    static constexpr auto kResolvers =
        ResolversFrom<std::tuple_size_v<decltype(CmnTypeResolverTable)>>(kFirstCmnTypeId, kTypeId<NjCmnCommonMathType>);
    CmnTypeResolverTable = kResolvers;
}

void InitShtTypeResolverTable() {
    static constexpr auto kResolvers =
        ResolversFrom<std::tuple_size_v<decltype(ShtTypeResolverTable)>>(kFirstShtTypeId, kTypeId<NjShtXmlSchemas>);
    ShtTypeResolverTable = kResolvers;
}

int JSApiGetFunctionIDispatch(bool flag, IUnknown* object, JSApiObject* type) {
    return ClassifyComObject(flag, object, type);
}

int JSApiGetFunctionIDispatch(bool flag, const nwf::NComVariant& value, JSApiObject* type) {
    return ClassifyComObject(flag, ObjectIn(value), type);
}

int JSApiGetHint(JSApiTypeId id, JSApiHint* hint) {
    const auto key = static_cast<uint32_t>(id);
    const JSApiHint found = id < kFirstShtTypeId ? kHints<kFirstCmnTypeId, kTypeId<NjCmnIEnumVARIANT>>.Find(key)
                                                 : kHints<kFirstShtTypeId, kTypeId<NjShtXmlSchemas>>.Find(key);
    // The name decides and not the registrar, because the IDispatch hint is valid with a null
    // registrar.
    if (!found.name || !hint) return 0;
    *hint = found;
    return 1;
}
