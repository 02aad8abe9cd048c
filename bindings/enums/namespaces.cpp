/*
 * Builds one table of enumeration names and type ids from the class list at compile time, and
 * serves it through two classes, one over its front part and one over the whole. Registration uses
 * an entry's position as its member index, and a read turns that index back into the entry and
 * resolves its type id to a type object. Both steps rely on the same table order.
 */
#include "bindings/enums/namespaces.h"

#include <algorithm>

#include "bindings/enums/enumeration.h"
#include "runtime/type_registry.h"

namespace {

struct Entry {
    const char16_t* name;
    JSApiTypeId typeId;
};

// NjCmn and NjSht are equally long, so one length strips either prefix: NjShtXlLookAt becomes
// XlLookAt.
constexpr size_t kPrefixLength = std::u16string_view(u"NjCmn").size();

constexpr Entry kEnumerations[] = {
#define MODEL_CLASS(id, Class, code)
#define SLOTLESS_CLASS(id, Class)
#define ENUMERATION(id, Class) {&(u"" #Class)[kPrefixLength], id},
#include "runtime/class_list.def"
};

// Scripts meet CommonMathType only as the type of a parameter.
constexpr bool IsListed(const Entry& entry) {
    return entry.typeId != kTypeId<NjCmnCommonMathType>;
}

constexpr bool IsCommon(const Entry& entry) {
    return entry.typeId < kFirstShtTypeId;
}

// By member index.
constexpr auto kEntries = [] {
    // Counting with the same test as the copy sizes the array exactly, leaving no blank entry at
    // its end.
    std::array<Entry, std::ranges::count_if(kEnumerations, IsListed)> entries{};
    std::ranges::copy_if(kEnumerations, entries.begin(), IsListed);
    return entries;
}();

struct Namespace {
    std::span<const Entry> entries;

    void Register(IJSPropertyList& list) const {
        uint32_t index = 0;
        for (const Entry& entry : entries) list.AddSimpleProperty(entry.name, MemberKind::ReadOnly, index++, 0);
    }

    HRESULT Get(bool flag, int index, NJSVariant& result, JSApiObject* resultType) const {
        const auto position = static_cast<uint32_t>(index);
        // A negative index casts to a large number, so this one test covers it too.
        if (position >= entries.size()) return S_FALSE;
        if (!Resolve(ResolverSlot(entries[position].typeId), flag, resultType)) return S_FALSE;
        result.SetTypeObject(0);
        return S_OK;
    }
};

// partition_point searches by halves, so the class list must keep all type ids below
// kFirstShtTypeId ahead of the others, or the cut falls in the wrong place.
constexpr Namespace kCommon{{kEntries.begin(), std::ranges::partition_point(kEntries, IsCommon)}};
constexpr Namespace kBothModels{kEntries};

}  // namespace

DEFINE_STATICS_BESIDE_GET(NjCmnEnum, kCommon)

HRESULT NjCmnEnum::GetInMainThread(bool flag, const JSContextEnv&, int index, void*, NJSVariant& result,
                                   JSApiObject* resultType, NJSVariant&) {
    return kCommon.Get(flag, index, result, resultType);
}

DEFINE_STATICS_BESIDE_GET(NjShtEnum, kBothModels)

HRESULT NjShtEnum::GetInMainThread(bool flag, const JSContextEnv&, int index, void*, NJSVariant& result,
                                   JSApiObject* resultType, NJSVariant&) {
    return kBothModels.Get(flag, index, result, resultType);
}
