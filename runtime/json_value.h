// The host's JSON value object: script values under names, kept in the order of the names.
#pragma once

#include <vector>

#include "runtime/script_value.h"

class QString;

struct IJSONValue : IUnknown {
    static constexpr IID kIid = Guid("4770436A-5E29-4909-8F38-D8DB0BBB950E");

    virtual size_t Count() = 0;
    // Fills the first `count` items of both arrays, or as many as there are keys.
    virtual HRESULT GetEntries(int32_t count, NJSVariant* keys, NJSVariant* values) = 0;
    virtual HRESULT Clear() = 0;
    // Appends to `keys`.
    virtual HRESULT GetKeys(std::vector<QString>& keys) = 0;
    virtual bool HasKey(const QString& key) = 0;

    // For an absent key these getters leave `out` empty and answer E_FAIL.
    virtual HRESULT GetVariant(const QString& key, VARIANT* out) = 0;
    virtual HRESULT SetVariant(const QString& key, const VARIANT& value) = 0;
    virtual HRESULT GetValue(const QString& key, NJSVariant& out) = 0;
    virtual HRESULT SetValue(const QString& key, const NJSVariant& value) = 0;

    virtual HRESULT SetBool(const QString& key, bool value) = 0;
    virtual HRESULT SetInt32(const QString& key, int32_t value) = 0;
    virtual HRESULT SetInt64(const QString& key, int64_t value) = 0;
    virtual HRESULT SetDouble(const QString& key, double value) = 0;
    virtual HRESULT SetString(const QString& key, const QString& value) = 0;
    virtual HRESULT SetObject(const QString& key, const NJSVariant& value) = 0;

    // The fallback stands for an absent, empty or null value. One that does not convert is false, 0 or empty.
    virtual bool GetBool(const QString& key, bool fallback) = 0;
    virtual int32_t GetInt32(const QString& key, int32_t fallback) = 0;
    virtual int64_t GetInt64(const QString& key, int64_t fallback) = 0;
    virtual double GetDouble(const QString& key, double fallback) = 0;
    virtual QString GetString(const QString& key, const QString& fallback) = 0;
    // E_FAIL unless the value is another JSON value object.
    virtual HRESULT GetObject(const QString& key, IJSONValue** out) = 0;

    virtual void* Destroy(uint32_t flags) = 0;

protected:
    ~IJSONValue() = default;
};

ComPtr<IJSONValue> CreateJSONValue();
