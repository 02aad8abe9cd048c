// An application with three connection points, and a host with an event manager and a notification hub.
#pragma once

#include <gmock/gmock.h>

#include "platform/app_events.h"
#include "tests/support/fake_host.h"
#include "tests/support/script_object.h"

using Log = std::vector<std::string>;

// A connection point that takes one sink, and writes down "advise <name>" and "unadvise <name> <cookie in hex>".
struct EventSource {
    EventSource(const std::string& name, const IID& events, uint32_t cookie, Log& log);

    // The values stand in the order of the event's parameters.
    HRESULT Raise(DISPID id, std::vector<VARIANT> values = {}) const;
    HRESULT Invoke(DISPID id, DISPPARAMS* call) const;

    IID iid;
    FakeObject point;
    IDispatch* sink = nullptr;  // stays set after Unadvise, like the copy that an application walks during an event
};

VARIANT ByReference(VARIANT_BOOL& flag);
VARIANT ByReference(int32_t& integer);

class Bridge : public testing::Test {
protected:
    static constexpr DISPID kAfterCalculate = 0xA34;
    static constexpr DISPID kWorkbookBeforeSave = 0x623;
    static constexpr DISPID kDocumentBeforeOpen = 0xD;
    static constexpr DISPID kDocumentRightsInfo = 0x1;

    Bridge();
    ~Bridge() override;

    void Connect() { host.service->RegisterAppEvents(nullptr); }
    int32_t Notify(int32_t code);

    Log log;
    // Each firing as "Name(item, item)", then " cancellable" when there is a flag, or " with integer".
    Log fired;
    bool hasListeners = true;
    // Runs during each firing, and gives the decision.
    std::function<int32_t(JSEventArguments&)> listener = [](JSEventArguments&) { return 0; };
    int32_t managerInt = 0;

    EventSource applicationEvents{"application", DIID_AppEvents, 1, log};
    EventSource auxiliaryEvents{"auxiliary", DIID_AuxiliaryAppEvents, 2, log};
    EventSource extendedEvents{"extended", DIID_ExtendedAppEvents, 3, log};
    FakeObject extendedObject;
    FakeObject manager;
    FakeObject hub;
    FakeHost host;

    // What a firing calls an item, by its payload, in place of its number.
    std::map<int64_t, std::string> labels;

private:
    std::string Describe(const QString& name, const JSEventArguments& arguments) const;
};
