// The core runtime is a module outside this library that shows scripts the application's core objects. The host finds
// it, and not every add-in may use it.
#pragma once

#include "runtime/binding_class.h"

enum class CoreObjectKind : int32_t { Application = 0, Shape = 1, Workbook = 2, Window = 3, Worksheet = 4, Range = 5 };

class NJSCoreRunTimeLoader {
public:
    // `access` is the object's INModelObject, or for a range the core of an area.
    using Entry = HRESULT (*)(CoreObjectKind kind, NJSVariant* result, void* access, JSApiObject* type);

    virtual ~NJSCoreRunTimeLoader() = default;

    // Asks the host for the entry, unless it has been found before.
    void Load(const char16_t* moduleName, const char* entryName);
    bool IsLoaded() const { return entry_ != nullptr; }
    // E_NOTIMPL, with nothing written, until the entry has been found.
    HRESULT CreateCoreObject(CoreObjectKind kind, NJSVariant* result, void* access, JSApiObject* type) const;

private:
    Entry entry_ = nullptr;
};

// The loader of the spreadsheet's module. Every call looks for the module again until it is found.
NJSCoreRunTimeLoader& GetJSCoreRunTimeLoader();

// Whether the members that hand out core objects are registered for this caller.
bool IsCoreIntfExposedToAddon(const NJSCoreRunTimeLoader& loader, const JSContextEnv& context);
