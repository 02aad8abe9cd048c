// The standard COM interfaces. Each virtual function is one entry, in order; none of them has a virtual destructor.
#pragma once

#include "platform/automation.h"

struct IUnknown {
    static constexpr IID kIid = Guid("00000000-0000-0000-C000-000000000046");

    // A successful query hands the caller a reference, to be given back with Release.
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    // Protected, so an object cannot be deleted through an interface pointer; it ends by its
    // reference count. A virtual destructor would add entries to the table and shift those of
    // derived interfaces.
    ~IUnknown() = default;
};

using DISPID = int32_t;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

// These are bits and can be combined: a call that may also be a read passes 3.
inline constexpr uint16_t DISPATCH_METHOD = 1;
inline constexpr uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr uint16_t DISPATCH_PROPERTYPUT = 4;

// The named arguments come first; the others follow, last argument first.
struct DISPPARAMS {
    // For f(a, b) without names, element 0 is b and element 1 is a.
    VARIANT* rgvarg;
    DISPID* rgdispidNamedArgs;
    // Counts the named arguments too.
    uint32_t cArgs;
    uint32_t cNamedArgs;
};
static_assert(sizeof(DISPPARAMS) == 24);

// The caller of Invoke owns the three strings.
struct EXCEPINFO {
    uint16_t wCode;
    uint16_t wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    uint32_t dwHelpContext;
    void* pvReserved;
    // When set, it is called to fill in the rest before the strings are read.
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    HRESULT scode;
};
static_assert(sizeof(EXCEPINFO) == 64);

struct ITypeInfo;

// Its entries follow the three inherited ones, so Invoke is the seventh.
struct IDispatch : IUnknown {
    static constexpr IID kIid = Guid("00020400-0000-0000-C000-000000000046");

    virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
    virtual HRESULT GetTypeInfo(uint32_t index, LCID locale, ITypeInfo** info) = 0;
    virtual HRESULT GetIDsOfNames(const IID& reserved, char16_t** names, uint32_t count, LCID locale, DISPID* ids) = 0;
    virtual HRESULT Invoke(DISPID member, const IID& reserved, LCID locale, uint16_t flags, DISPPARAMS* parameters,
                           VARIANT* result, EXCEPINFO* exception, uint32_t* faultyArgument) = 0;

protected:
    ~IDispatch() = default;
};

struct IEnumVARIANT : IUnknown {
    static constexpr IID kIid = Guid("00020404-0000-0000-C000-000000000046");

    // Fewer elements than asked for can arrive at the end; the caller must clear those it
    // receives.
    virtual HRESULT Next(uint32_t count, VARIANT* elements, uint32_t* fetched) = 0;
    virtual HRESULT Skip(uint32_t count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumVARIANT** clone) = 0;

protected:
    ~IEnumVARIANT() = default;
};
