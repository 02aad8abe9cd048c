// What the channel needs of the application, and the export through which it is told.
#pragma once

#include "ide/channel/wire_format.h"
#include "platform/types.h"

namespace jdeipc {

// Hosts fill these by number: the order is fixed.
struct IJdeIpcHost {
    // The only entry that is called off the main thread. It must return without waiting for the function.
    virtual void PostToMainThread(void (*function)()) = 0;
    virtual void GetAppName(NJdeIpcVar& name) = 0;
    virtual int64_t GetConnectId() = 0;
    virtual int32_t GetConnectSubId() = 0;
    virtual Address GetRootGetProperties() = 0;
    virtual void GetRootObject(NJdeIpcVar& root) = 0;
    // False leaves the request to the channel's default handling.
    virtual bool HandleRequest(NJdeIpcMessage& request, NJdeIpcMessage& reply) = 0;

protected:
    ~IJdeIpcHost() = default;
};

}  // namespace jdeipc

// Opens a channel for the host, which must last until the registry is reset. False for null.
extern "C" DIVOZAZU_API bool RegisterRootObj(jdeipc::IJdeIpcHost* host);
