/*
 * Reaches the task-pane container by way of the host application and its shell service, and passes
 * the container's reports on as script events. A report gets through only when the handler has
 * been advised to the container and has been given a listener store. Both the handler's
 * registration and its removal look the container up afresh, so either does nothing when a link of
 * that chain is null.
 */
#include "extended/taskpanes/container.h"

#include <QCoreApplication>

#include "extended/taskpanes/event_target.h"
#include "runtime/host_access.h"
#include "runtime/qt_text.h"

namespace {

// Does not own the handler: its Qt parent deletes it, and the destructor clears this pointer so
// that no later call gets a dead object.
constinit NTaskPaneContainerEventHandle* theHandler = nullptr;

ITaskPaneContainer* ContainerOf(IJSApiHost* host) {
    IShellService* shell = host ? IJSApiHost::ShellService(host) : nullptr;
    return shell ? IShellService::TaskPaneContainer(shell) : nullptr;
}

}  // namespace

IJSApiHost* RequireHost(const NativeCall& call) {
    IJSApiHost* host = GetHostApp();
    if (!host) call.Refuse(u"jsapi app is empty");
    return host;
}

ITaskPaneContainer* RequireContainer(const NativeCall& call) {
    IJSApiHost* host = RequireHost(call);
    ITaskPaneContainer* container = ContainerOf(host);
    // Without a host, RequireHost has already written its reason; the test of the host keeps this
    // one from replacing it.
    if (host && !container) call.Refuse(u"shell service or taskpane container is nullptr");
    return container;
}

NTaskPaneContainerEventHandle::~NTaskPaneContainerEventHandle() {
    // The container must drop its pointer before the handler is gone, or its next report would
    // call a destroyed object.
    if (ITaskPaneContainer* container = ContainerOf(GetHostApp())) ITaskPaneContainer::Unadvise(container, this);
    if (theHandler == this) theHandler = nullptr;
}

void* NTaskPaneContainerEventHandle::Destroy(uint32_t flags) {
    return DestroyObject(this, flags);
}

void NTaskPaneContainerEventHandle::OnChange() {
    Dispatch(kChangeEvent, {});
}

void NTaskPaneContainerEventHandle::OnLockChange(bool isLocked) {
    // The argument is a string of JSON text, not an object, so a listener has to parse it.
    Dispatch(kLockChangeEvent, {NJSVariant().SetString(isLocked ? uR"({"locked":true})" : uR"({"locked":false})")});
}

void NTaskPaneContainerEventHandle::Dispatch(const char16_t* event, const std::vector<NJSVariant>& arguments) const {
    JSContextEnv scope = kEveryContext;
    if (store_) IJSExtentionTypeStore::DispatchEvent(store_, ToQString(event), &scope, arguments);
}

NTaskPaneContainerEventHandle* GetTaskPaneContainerEventHandle() {
    if (!theHandler) theHandler = new NTaskPaneContainerEventHandle(QCoreApplication::instance());
    return theHandler;
}

void AdviseTaskPaneContainerEvents(ITaskPaneContainerEvent* handler) {
    if (ITaskPaneContainer* container = ContainerOf(GetHostApp())) ITaskPaneContainer::Advise(container, handler);
}
