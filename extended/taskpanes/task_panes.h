// The collection through which scripts drive the application's task-pane container and listen to it.
#pragma once

#include "extended/taskpanes/event_target.h"

class NjCmnTaskPanesEx final : public NJCExtendJsEventObj<NjCmnTaskPanesEx> {
public:
    // The flag word with which it is handed to the host.
    static constexpr uint32_t kObjectFlags = 3;

    // The one collection of the process. It keeps its first reference, so no Release destroys it.
    static NjCmnTaskPanesEx& Instance();

    // The first call lets the container's events through to the listeners.
    void Initialize() override;

private:
    void DescribeOwnMembers(const ClassDescriber& describer) override;

    bool isInitialized_ = false;
};
