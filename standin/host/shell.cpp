/*
 * Answers a shell service and its task-pane container from one object, through two static tables
 * of entry points. Service() hands out the first facet, whose TaskPaneContainer entry leads to the
 * second, and calls on either arrive at the same Shell. Entries that are not served answer
 * E_NOTIMPL. Activate and SetLock store the new state before they tell the advised handlers, so a
 * handler that asks back sees it.
 */
#include "standin/host/shell.h"

namespace standin {

const VirtualTable<Shell>& Shell::ServiceTable() {
    static const auto table = VirtualTable<Shell>()
                                  .Serve<&Shell::Post>(CallOnMainThread)
                                  .Serve<&Shell::Container>(IShellService::TaskPaneContainer);
    return table;
}

// Positions follow the sorted keys of names_: 0 is "selection", 1 is "styles", and any other gives
// an empty id.
const VirtualTable<Shell>& Shell::ContainerTable() {
    static const auto table = VirtualTable<Shell>()
                                  .Serve<&Shell::Count>(ITaskPaneContainer::Count)
                                  .Serve<&Shell::GetPaneId>(ITaskPaneContainer::GetPaneId)
                                  .Serve<&Shell::GetName>(ITaskPaneContainer::GetName)
                                  .Serve<&Shell::GetIcon>(ITaskPaneContainer::GetIcon)
                                  .Serve<&Shell::GetIconUrls>(ITaskPaneContainer::GetIconUrls)
                                  .Serve<&Shell::IsVisible>(ITaskPaneContainer::IsVisible)
                                  .Serve<&Shell::Activate>(ITaskPaneContainer::Activate)
                                  .Serve<&Shell::IsLocked>(ITaskPaneContainer::Locked)
                                  .Serve<&Shell::SetLock>(ITaskPaneContainer::SetLock)
                                  .Serve<&Shell::State>(ITaskPaneContainer::State)
                                  .Serve<&Shell::SetState>(ITaskPaneContainer::SetState)
                                  .Serve<&Shell::Advise>(ITaskPaneContainer::Advise)
                                  .Serve<&Shell::Unadvise>(ITaskPaneContainer::Unadvise);
    return table;
}

// Queued even when called on the main thread, so the function never runs inside Post. An empty one
// is dropped, as calling it would throw.
void Shell::Post(const std::function<void()>& function) {
    if (function) QMetaObject::invokeMethod(&mainThread_, function, Qt::QueuedConnection);
}

// A locked container refuses even the pane that is already shown. Otherwise, showing the same pane
// again succeeds without an OnChange.
bool Shell::Activate(const QString& id) {
    if (isLocked_ || !names_.contains(id)) return false;
    if (std::exchange(shownId_, id) == id) return true;
    for (ITaskPaneContainerEvent* handler : handlers_) handler->OnChange();
    return true;
}

// Handlers hear of changes only: a second SetLock(true) in a row is silent. The shown pane stays
// as it is.
void Shell::SetLock(bool isLocked) {
    if (std::exchange(isLocked_, isLocked) == isLocked) return;
    for (ITaskPaneContainerEvent* handler : handlers_) handler->OnLockChange(isLocked);
}

}  // namespace standin
