// The object that the application calls for the events of one interface.
#pragma once

#include "events/event_table.h"

// References to a connection are not counted, so nothing tells when the application has made its last call: it may
// never have been unadvised, or be in the middle of an event. A connection is therefore never freed, only silenced.
class EventConnection final : public IDispatch {
public:
    static EventConnection& Make(const IID& iid, std::span<const AppEvent> events);

    // These look for the source's connection point, and ignore every failure.
    void Advise(IUnknown* source);
    void Unadvise(IUnknown* source);
    // From now on it knows no event.
    void Silence() { events_ = {}; }

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    HRESULT GetTypeInfoCount(uint32_t*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(const IID&, char16_t**, uint32_t, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID member, const IID& reserved, LCID locale, uint16_t flags, DISPPARAMS* parameters,
                   VARIANT* result, EXCEPINFO* exception, uint32_t* faultyArgument) override;
    // The table of a connection has one entry more than IDispatch.
    virtual HRESULT Reserved() { return E_NOTIMPL; }

private:
    static constexpr uint32_t kNotAdvised = 0xFEFEFEFE;

    EventConnection(const IID& iid, std::span<const AppEvent> events, EventConnection* previous)
        : iid_(iid), events_(events), previous_(previous) {}

    IID iid_;
    std::span<const AppEvent> events_;
    uint32_t cookie_ = kNotAdvised;
    EventConnection* previous_;  // chains all that were ever made, so that a leak checker sees them as kept
};
