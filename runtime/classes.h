// Declares every class of the class list, with its type id.
#pragma once

#include "runtime/binding_class.h"

enum class ClassRole : uint8_t { ModelClass, Enumeration, Slotless };

struct ClassIdentity {
    JSApiTypeId id;
    ClassRole role;
};

// Only a class of the list has one.
template <class Class>
inline constexpr ClassIdentity kIdentity = Class::kIsNotInTheClassList;

template <class Class>
inline constexpr JSApiTypeId kTypeId = kIdentity<Class>.id;

#define IDENTIFY(id, Class, role) \
    template <>                   \
    inline constexpr ClassIdentity kIdentity<Class>{id, ClassRole::role};

#define MODEL_CLASS(id, Class, code) DECLARE_BINDING(Class) IDENTIFY(id, Class, ModelClass)
#define SLOTLESS_CLASS(id, Class) DECLARE_BINDING(Class) IDENTIFY(id, Class, Slotless)
#define ENUMERATION(id, Class)  \
    struct DIVOZAZU_API Class { \
        BINDING_STATICS;        \
    };                          \
    IDENTIFY(id, Class, Enumeration)
#include "runtime/class_list.def"

#undef IDENTIFY
