// The host's shell. It has no windows, so its task-pane container holds no panes: only a lock and a state.
#pragma once

#include "platform/host.h"
#include "platform/task_pane_container.h"
#include "standin/virtual_table.h"

namespace standin {

class Shell {
public:
    IShellService* Service() { return service_.As<IShellService>(); }

private:
    static const VirtualTable<Shell>& ServiceTable() {
        static const auto table = VirtualTable<Shell>().Serve<&Shell::Container>(IShellService::TaskPaneContainer);
        return table;
    }
    static const VirtualTable<Shell>& ContainerTable() {
        static const auto table = VirtualTable<Shell>(Unserved::Null)
                                      .Serve<&Shell::IsLocked>(ITaskPaneContainer::Locked)
                                      .Serve<&Shell::SetLock>(ITaskPaneContainer::SetLock)
                                      .Serve<&Shell::State>(ITaskPaneContainer::State)
                                      .Serve<&Shell::SetState>(ITaskPaneContainer::SetState);
        return table;
    }

    ITaskPaneContainer* Container() { return container_.As<ITaskPaneContainer>(); }
    bool IsLocked() const { return isLocked_; }
    void SetLock(bool isLocked) { isLocked_ = isLocked; }
    int32_t State() const { return state_; }
    void SetState(int32_t state) { state_ = state; }

    Facet service_ = ServiceTable().FacetOf(this);
    Facet container_ = ContainerTable().FacetOf(this);
    bool isLocked_ = false;
    int32_t state_ = 0;
};

}  // namespace standin
