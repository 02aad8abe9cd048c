// Gives objects their script class: through a class's resolver slot, or at run time by the object's class code.
#pragma once

#include <array>

#include "runtime/classes.h"

using JSApiTypeResolver = void (*)(bool flag, JSApiObject* type);

// A customised class resolves to the id of its plain class.
template <class Class, class Plain = Class>
void ResolveType(bool /*flag*/, JSApiObject* type) {
    *type = {&Class::GetProperties, kTypeId<Plain>};
}

// Bindings type their results through these slots, so overwriting one changes the class for all of them at once. They
// are empty until the host service fills them.
extern std::array<JSApiTypeResolver, 465> CmnTypeResolverTable;
extern std::array<JSApiTypeResolver, 590> ShtTypeResolverTable;
extern JSApiTypeResolver RangeExResolverSlot;

void InitCmnTypeResolverTable();
void InitShtTypeResolverTable();

inline constexpr JSApiTypeId kFirstCmnTypeId = 4097;
inline constexpr JSApiTypeId kFirstShtTypeId = 8193;

// The slot of a model class or an enumeration.
constexpr JSApiTypeResolver& ResolverSlot(JSApiTypeId id) {
    if (id >= kFirstShtTypeId) return ShtTypeResolverTable[static_cast<size_t>(id - kFirstShtTypeId)];
    // Of the ids without a class, only the one after Shape has no slot either.
    return CmnTypeResolverTable[static_cast<size_t>(id - kFirstCmnTypeId - (id > kTypeId<NjCmnShape> ? 1 : 0))];
}

// False, with nothing written, when the slot is empty or there is no record.
inline bool Resolve(JSApiTypeResolver resolver, bool flag, JSApiObject* type) {
    if (!resolver || !type) return false;
    resolver(flag, type);
    return true;
}

// These answer 1 after filling the record, or 0 with the record untouched.
DIVOZAZU_API int JSApiGetFunctionIDispatch(bool flag, IUnknown* object, JSApiObject* type);
DIVOZAZU_API int JSApiGetFunctionIDispatch(bool flag, const nwf::NComVariant& value, JSApiObject* type);
// Knows nothing of the customised classes and the extension interfaces.
extern "C" DIVOZAZU_API int JSApiGetHint(JSApiTypeId id, JSApiHint* hint);
