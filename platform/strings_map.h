// Read-only lists of texts, in which dialogs take their parameters and give their results. The caller frees each
// string that it is given.
#pragma once

#include "platform/com.h"

inline constexpr HRESULT kIndexOutOfRange = StatusCode(0xFFF10001);

struct IROStrings : IUnknown {
    virtual HRESULT GetCount(uint32_t* count) = 0;
    virtual HRESULT GetItem(int32_t index, BSTR* item) = 0;
    virtual int32_t IndexOf(BSTR item) = 0;
    virtual HRESULT GetText(BSTR* text) = 0;

protected:
    ~IROStrings() = default;
};

// Pairs of a key and a value. Keys may repeat, and their case matters.
struct IROStringsMap : IROStrings {
    static constexpr IID kIid = Guid("CFFAB09E-5D17-4ECE-B041-F82FC526B4D9");

    virtual HRESULT GetKeyAt(int32_t index, BSTR* key) = 0;
    virtual HRESULT GetValueAt(int32_t index, BSTR* value) = 0;
    virtual HRESULT GetValueOf(BSTR key, BSTR* value) = 0;
    virtual int32_t IndexOfKey(BSTR key) = 0;

protected:
    ~IROStringsMap() = default;
};
