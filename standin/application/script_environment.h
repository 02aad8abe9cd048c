// The application's core, as far as it leads to a script development environment. That has one project and no windows.
#pragma once

#include "standin/application/script_project.h"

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
    static const VirtualTable<ScriptEnvironment>& ProjectsTable();

    IJdeService* Service() { return service_.As<IJdeService>(); }
    const char16_t* Version() const { return u"1.0"; }
    bool IsOpenToScripts() const { return true; }
    IJdeProjects* Projects() { return projects_.As<IJdeProjects>(); }
    IJdeProject* Project() { return project_.Project(); }

    HRESULT QueryProjects(const IID& iid, void** object);
    int32_t ProjectCount() const { return 1; }
    IJdeProject* ProjectAt(int32_t position) { return position == 0 ? Project() : nullptr; }

    IUnknown& owner_;
    Facet core_ = CoreTable().FacetOf(this);
    Facet service_ = ServiceTable().FacetOf(this);
    Facet projects_ = ProjectsTable().FacetOf(this);
    ScriptProject project_{ApplicationCore()};
};

}  // namespace standin
