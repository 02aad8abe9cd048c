// The road to the application's task-pane container, and the handler that turns its reports into script events.
#pragma once

#include <QObject>

#include "extended/taskpanes/dynamic_object.h"
#include "platform/task_pane_container.h"

inline constexpr char16_t kChangeEvent[] = u"event.taskpanesEx.change";
inline constexpr char16_t kLockChangeEvent[] = u"event.taskpanesEx.lockchange";

// How the members of the collection and of a pane are described to the host, who gives these values their meaning.
inline constexpr uint32_t kPaneMemberFlags = 64;
inline constexpr VARTYPE kKindJson = 0x8004;
inline constexpr JSParameterRecord kSwitchParameter{VT_BOOL, 2};

// These answer null after putting the refusal into the call's error value.
IJSApiHost* RequireHost(const NativeCall& call);
ITaskPaneContainer* RequireContainer(const NativeCall& call);

// It is a QObject only so that the application object owns it.
class NTaskPaneContainerEventHandle final : public ITaskPaneContainerEvent, public QObject {
public:
    using QObject::QObject;
    ~NTaskPaneContainerEventHandle() override;

    // Events are dropped until there is one.
    void SetListenerStore(IJSExtentionTypeStore* store) { store_ = store; }

    void* Destroy(uint32_t flags) override;
    void OnChange() override;
    void OnLockChange(bool isLocked) override;

private:
    void Dispatch(const char16_t* event, const std::vector<NJSVariant>& arguments) const;

    IJSExtentionTypeStore* store_ = nullptr;
};

// The one handler, made on first use.
NTaskPaneContainerEventHandle* GetTaskPaneContainerEventHandle();
// Does nothing when there is no container.
void AdviseTaskPaneContainerEvents(ITaskPaneContainerEvent* handler);
