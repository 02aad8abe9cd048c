#include "standin/application/script_environment.h"

namespace standin {

const VirtualTable<ScriptEnvironment>& ScriptEnvironment::CoreTable() {
    static const auto table = VirtualTable<ScriptEnvironment>(Unserved::Null)
                                  .Counted()
                                  .Serve<&ScriptEnvironment::Service>(INApplicationCore::ScriptEnvironment);
    return table;
}

const VirtualTable<ScriptEnvironment>& ScriptEnvironment::ServiceTable() {
    static const auto table = VirtualTable<ScriptEnvironment>(Unserved::Null)
                                  .Counted()
                                  .Serve<&ScriptEnvironment::Version>(IJdeService::Version)
                                  .Serve<&ScriptEnvironment::Projects>(IJdeService::Projects)
                                  .Serve<&ScriptEnvironment::Project>(IJdeService::ActiveProject)
                                  .Serve<&ScriptEnvironment::IsOpenToScripts>(IJdeService::IsOpenToScripts);
    return table;
}

const VirtualTable<ScriptEnvironment>& ScriptEnvironment::ProjectsTable() {
    static const auto table = VirtualTable<ScriptEnvironment>(Unserved::Null)
                                  .CountedWith<&ScriptEnvironment::QueryProjects>()
                                  .Serve<&ScriptEnvironment::ApplicationCore>(IJdeObject::Application)
                                  .Serve<&ScriptEnvironment::ProjectCount>(IJdeProjects::Count)
                                  .Serve<&ScriptEnvironment::ProjectAt>(IJdeProjects::At);
    return table;
}

HRESULT ScriptEnvironment::QueryProjects(const IID& iid, void** object) {
    return AnswerQuery(iid == IUnknown::kIid ? Projects() : nullptr, object);
}

HRESULT ScriptEnvironment::QueryInterface(const IID& iid, void** object) {
    return AnswerQuery(iid == IUnknown::kIid ? Service() : nullptr, object);
}

}  // namespace standin
