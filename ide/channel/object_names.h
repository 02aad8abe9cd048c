// The names under which both processes find a channel's segment and events. Peers spell them out too.
#pragma once

#include <QString>

namespace jdeipc {

// Both numbers are written in decimal with the one separator between them: the stem "Event_Scan_"
// with 42, '.' and 0 gives "Event_Scan_42.0". A negative number keeps its minus sign.
inline QString NumberedName(const char* stem, int64_t first, char separator, int64_t second) {
    return QLatin1String(stem) + QString::number(first) + QLatin1Char(separator) + QString::number(second);
}

}  // namespace jdeipc

// The number comes before the application name, so 7 and "Demo" give "Channel_7_Demo".
inline QString MakeChannelName(int64_t connectId, const QString& applicationName) {
    return QLatin1String("Channel_") + QString::number(connectId) + QLatin1Char('_') + applicationName;
}

// The index follows the channel name directly, without a separator: "Channel_7_Demo" and 2 give
// "ShareMemory_Channel_7_Demo2".
inline QString MakeSharedMemoryKey(const QString& channelName, int32_t index) {
    return QLatin1String("ShareMemory_") + channelName + QString::number(index);
}

inline QString MakeInitFinishedEventName(int64_t connectId, int32_t index) {
    return jdeipc::NumberedName("Event_InitFinished_", connectId, '.', index);
}

// The number here is the application's, not the connect id that the init-finished event is named
// after.
inline QString MakeScanEventName(int64_t applicationId, int32_t index) {
    return jdeipc::NumberedName("Event_Scan_", applicationId, '.', index);
}

inline QString MakeExitEventName(int64_t applicationId, int32_t index) {
    return jdeipc::NumberedName("Event_Exit_", applicationId, '.', index);
}

inline QString MakeConnectEventName(int64_t peerA, int32_t index) {
    return jdeipc::NumberedName("Event_Connect_", peerA, '.', index);
}

// This stem has a prefix that the connect event's lacks. A peer that builds the name itself must
// match it exactly.
inline QString MakeConnectWaitEventName(int64_t peerA, int32_t index) {
    return jdeipc::NumberedName("MPIPC_Event_ConnectWait_", peerA, '.', index);
}

inline QString MakeEndExecEventName(int64_t peerB, int32_t index) {
    return jdeipc::NumberedName("MPIPC_EndExec_", peerB, '.', index);
}

inline QString MakeAbandonEventName(int64_t peerB, int32_t index) {
    return jdeipc::NumberedName("MPIPC_Event_Abandon_", peerB, '.', index);
}

// The order of the two ids counts: 3 and 5 give a name ending in "_3_5", which is another event
// than "_5_3".
inline QString MakeNotifyEventName(int64_t peerA, int64_t peerB) {
    return jdeipc::NumberedName("MPIPC_Event_Notify_", peerA, '_', peerB);
}

// Only the stem tells this event from the plain notify event of the same pair.
inline QString MakeLevelNotifyEventName(int64_t peerA, int64_t peerB) {
    return jdeipc::NumberedName("MPIPC_Event_LevelNotify_", peerA, '_', peerB);
}

inline QString MakeRenderNestEventName(int64_t peerA, int64_t peerB) {
    return jdeipc::NumberedName("MPIPC_Event_RenderNest_", peerA, '_', peerB);
}
