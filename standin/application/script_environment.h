// The application's core, as far as it leads to a script development environment. That has a version and no projects.
#pragma once

#include "platform/script_projects.h"
#include "standin/virtual_table.h"

namespace standin {

class ScriptEnvironment {
public:
    // Its interfaces count their references on the owner.
    explicit ScriptEnvironment(IUnknown& owner) : owner_(owner) {}

    INApplicationCore* ApplicationCore() { return core_.As<INApplicationCore>(); }

    HRESULT QueryInterface(const IID& iid, void** object);
    uint32_t AddRef() { return owner_.AddRef(); }
    uint32_t Release() { return owner_.Release(); }

private:
    static const VirtualTable<ScriptEnvironment>& CoreTable();
    static const VirtualTable<ScriptEnvironment>& ServiceTable();

    IJdeService* Service() { return service_.As<IJdeService>(); }
    const char16_t* Version() const { return u"1.0"; }
    bool IsOpenToScripts() const { return true; }

    IUnknown& owner_;
    Facet core_ = CoreTable().FacetOf(this);
    Facet service_ = ServiceTable().FacetOf(this);
};

}  // namespace standin
