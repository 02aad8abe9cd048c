// An enumeration is a binding class whose members are constants. It has no COM object, so it needs no member table.
//
//     constexpr Constant kXlLookAt[] = {
//         {u"xlPart", 2},
//         {u"xlWhole", 1},
//     };
//     DEFINE_ENUMERATION(NjShtXlLookAt, kXlLookAt);
//
// A constant's place in its list is its member index, so a list is never sorted.
#pragma once

#include "runtime/classes.h"

namespace enumeration {

struct Constant {
    const char16_t* name;
    int32_t value;
};

struct Enumeration {
    std::span<const Constant> constants;
    uint32_t firstIndex = 1;

    void Register(IJSPropertyList& list) const;
    // An index without a constant is no error, and leaves the result as it is.
    HRESULT Get(int index, NJSVariant& result) const;
};

}  // namespace enumeration

// Defines every static but GetInMainThread for a class whose members are only read. `members` registers them.
#define DEFINE_STATICS_BESIDE_GET(Class, members)                                                           \
    void Class::GetProperties(void*, const JSContextEnv&, JSApiGetOperation& get, JSApiSetOperation& set,   \
                              JSApiExecuteOperation& execute, IJSPropertyList* list) {                      \
        get = &GetInMainThread;                                                                             \
        set = &SetInMainThread;                                                                             \
        execute = &ExecuteInMainThread;                                                                     \
        if (list) (members).Register(*list);                                                                \
    }                                                                                                       \
    HRESULT Class::SetInMainThread(const JSContextEnv&, int, void*, NJSVariant&, NJSVariant&) {             \
        return NullMemberOperation();                                                                       \
    }                                                                                                       \
    HRESULT Class::ExecuteInMainThread(bool, const JSContextEnv&, int, void*, JSApiArguments&, NJSVariant&, \
                                       JSApiObject*, NJSVariant&) {                                         \
        return NullMemberOperation();                                                                       \
    }

// Defines an enumeration's four statics from its constants. `.firstIndex = 0` may follow.
#define DEFINE_ENUMERATION(Class, list, ...)                                                                      \
    constexpr enumeration::Enumeration k##Class{.constants = list, __VA_ARGS__};                                  \
    DEFINE_STATICS_BESIDE_GET(Class, k##Class)                                                                    \
    HRESULT Class::GetInMainThread(bool, const JSContextEnv&, int index, void*, NJSVariant& result, JSApiObject*, \
                                   NJSVariant&) {                                                                 \
        return k##Class.Get(index, result);                                                                       \
    }                                                                                                             \
    static_assert(kIdentity<Class>.role == ClassRole::Enumeration)
