// What the members of several customised classes have in common. Their bodies run for a null object too.
#pragma once

#include "extended/classes.h"
#include "extended/core_runtime.h"
#include "platform/application.h"
#include "runtime/table.h"

#define DEFINE_CUSTOMISED_BINDING(Class, Plain, rows) \
    DEFINE_DERIVED_BINDING(Class, Plain, rows, .layout = Layout::Free, .nullObject = NullObject::LeaveToBodies)

// An interface of the core behind an object of the model; null when any step of the way is missing.
template <class Core>
ComPtr<Core> QueryCore(IUnknown* object) {
    const auto modelObject = Query<INModelObject>(object);
    return modelObject ? Query<Core>(modelObject->core) : nullptr;
}

// Conditions of registration

inline bool IsAddIn(const JSContextEnv& context) {
    return context.addInId != kNoAddIn;
}

inline bool SeesCoreObjects(const JSContextEnv& context) {
    return IsCoreIntfExposedToAddon(GetJSCoreRunTimeLoader(), context);
}

// The same answer, but only an add-in makes the loader look for its module.
inline bool IsAddInThatSeesCoreObjects(const JSContextEnv& context) {
    return IsAddIn(context) && SeesCoreObjects(context);
}

// Bodies

// Hands out another interface of the object. S_FALSE, with nothing written, when it has none.
template <class Extension>
HRESULT ReturnExtension(const MemberCall& call) {
    auto extension = Query<Extension>(call.Self());
    return extension ? call.ReturnObject(std::move(extension)) : S_FALSE;
}

// The core runtime writes the result; what it answers is not passed on.
template <CoreObjectKind Kind>
HRESULT ReturnCoreObject(const MemberCall& call) {
    const auto access = Query<INModelObject>(call.Self());
    if (!access) return E_FAIL;
    GetJSCoreRunTimeLoader().CreateCoreObject(Kind, call.result, access.Get(), call.resultType);
    return S_OK;
}
