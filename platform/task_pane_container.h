// The application's task-pane container, and the handler through which it reports changes.
#pragma once

#include <cstdint>

#include "platform/slot.h"

class QString;
class QStringList;

struct ITaskPaneContainerEvent {
    // The deleting destructor: bit 0 of the flags frees the object.
    virtual void* Destroy(uint32_t flags) = 0;
    virtual void OnChange() = 0;
    virtual void OnLockChange(bool isLocked) = 0;

protected:
    ~ITaskPaneContainerEvent() = default;
};

struct ITaskPaneContainer : Interface<ITaskPaneContainer> {
    static constexpr Slot<1, bool(const QString& paneId)> Activate{};
    static constexpr Slot<2, int32_t()> Count{};
    static constexpr Slot<3, void(bool isLocked)> SetLock{};
    static constexpr Slot<4, bool()> Locked{};
    static constexpr Slot<5, void(int32_t state)> SetState{};
    static constexpr Slot<6, int32_t()> State{};
    static constexpr Slot<7, void(QString* name, const QString& paneId)> GetName{};
    static constexpr Slot<8, void(QString* icon, const QString& paneId)> GetIcon{};
    static constexpr Slot<9, void(QStringList* urls, const QString& paneId)> GetIconUrls{};
    static constexpr Slot<10, void(QString* paneId, int32_t positionFromZero)> GetPaneId{};
    static constexpr Slot<11, bool(const QString& paneId)> IsVisible{};
    static constexpr Slot<12, void(const QString& paneId, bool isVisible)> SetClientTpTitleVisible{};
    // One handler is registered again and again.
    static constexpr Slot<13, void(ITaskPaneContainerEvent* handler)> Advise{};
    static constexpr Slot<14, void(ITaskPaneContainerEvent* handler)> Unadvise{};
};
