// The application as the development environment's channel knows it.
#pragma once

#include "ide/channel/ipc_host.h"
#include "ide/request_handler.h"

class CmnJdeIpcHost final : public jdeipc::IJdeIpcHost {
public:
    // The script host may be null, and is kept without a reference.
    explicit CmnJdeIpcHost(IJSApiHost* scriptHost) : scriptHost_(scriptHost) {}
    CmnJdeIpcHost(const CmnJdeIpcHost&) = delete;
    CmnJdeIpcHost& operator=(const CmnJdeIpcHost&) = delete;
    // Resets the whole registry. It may run inside a request, which then still gets its reply.
    ~CmnJdeIpcHost();

    // The connect string is "id#index". Each call opens one more channel.
    void Connect(const char16_t* connectString, const char16_t* applicationName, JSApiRegistrar rootRegistrar,
                 IUnknown* rootObject);

    void PostToMainThread(void (*function)()) override;
    void GetAppName(NJdeIpcVar& name) override { name.Assign(applicationName_); }
    int64_t GetConnectId() override { return connectId_; }
    int32_t GetConnectSubId() override { return connectSubId_; }
    jdeipc::Address GetRootGetProperties() override { return jdeipc::AddressOf(root_.registrar); }
    void GetRootObject(NJdeIpcVar& root) override { root.SetObject(jdeipc::AddressOf(root_.object)); }
    // Answers every request, also one that throws.
    bool HandleRequest(NJdeIpcMessage& request, NJdeIpcMessage& reply) override;

private:
    IJSApiHost* const scriptHost_;
    NJdeIpcVar applicationName_;
    JdeRoot root_;
    int64_t connectId_ = 0;
    int32_t connectSubId_ = -1;
    const std::shared_ptr<JdeHandleTable> handles_ = std::make_shared<JdeHandleTable>();
};
