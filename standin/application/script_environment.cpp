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
                                  .Serve<&ScriptEnvironment::IsOpenToScripts>(IJdeService::IsOpenToScripts);
    return table;
}

HRESULT ScriptEnvironment::QueryInterface(const IID& iid, void** object) {
    return AnswerQuery(iid == IUnknown::kIid ? Service() : nullptr, object);
}

}  // namespace standin
