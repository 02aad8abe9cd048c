/*
 * Keeps a counted map from text keys to variants and offers it to the host as IJSONValue. Typed
 * setters wrap their value in an NJSVariant and go through SetValue, which replaces an earlier
 * value of the same key. Typed getters convert a copy taken through GetValue, so reading a number
 * as text leaves the stored variant as it was.
 */
#include "runtime/json_value.h"

#include <map>

#include "runtime/qt_text.h"
#include "runtime/ref_counted.h"

namespace {

// The host asks for this id too, and gets the same interface.
constexpr IID kJsonValueBaseId = Guid("75C124DE-6967-11EE-B1AE-AF8368917F33");

class NJSONValue final : public NJCUnknownWarp<IJSONValue> {
public:
    // The base id is replaced by kIid before the inherited lookup, which therefore needs to know
    // nothing of it.
    HRESULT QueryInterface(const IID& iid, void** object) override {
        return NJCUnknownWarp::QueryInterface(iid == kJsonValueBaseId ? kIid : iid, object);
    }

    size_t Count() override { return values_.size(); }

    // Fills the first min(count, Count()) slots in key order and leaves the others untouched: with
    // three entries, a count of 2 writes two pairs and a count of 5 writes three. Both arrays need
    // room for that many.
    HRESULT GetEntries(int32_t count, NJSVariant* keys, NJSVariant* values) override {
        auto entry = values_.begin();
        for (int32_t i = 0; i < count && entry != values_.end(); ++i, ++entry) {
            keys[i].SetString(WideView(entry->first));
            values[i] = entry->second;
        }
        return S_OK;
    }

    HRESULT Clear() override {
        values_.clear();
        return S_OK;
    }

    // Appends in key order; what the vector already holds stays.
    HRESULT GetKeys(std::vector<QString>& keys) override {
        for (const auto& [key, value] : values_) keys.push_back(key);
        return S_OK;
    }

    bool HasKey(const QString& key) override { return values_.contains(key); }

    HRESULT GetVariant(const QString& key, VARIANT* out) override {
        NJSVariant value;
        const HRESULT found = GetValue(key, value);
        // Runs for a missing key too, handing out the default variant, but the E_FAIL of the
        // lookup then takes precedence.
        const HRESULT handedOut = value.DetachToVariant(out);
        return Failed(found) ? found : handedOut;
    }

    HRESULT SetVariant(const QString& key, const VARIANT& value) override {
        values_[key].AssignVariant(value);
        return S_OK;
    }

    // A missing key resets out to a default variant besides failing; CopyOf relies on this, since
    // it drops the status.
    HRESULT GetValue(const QString& key, NJSVariant& out) override {
        const auto found = values_.find(key);
        out = found != values_.end() ? found->second : NJSVariant();
        return found != values_.end() ? S_OK : E_FAIL;
    }

    HRESULT SetValue(const QString& key, const NJSVariant& value) override {
        values_[key] = value;
        return S_OK;
    }

    HRESULT SetBool(const QString& key, bool value) override { return SetValue(key, NJSVariant().SetBool(value)); }
    HRESULT SetInt32(const QString& key, int32_t value) override { return SetValue(key, NJSVariant().SetInt32(value)); }
    HRESULT SetInt64(const QString& key, int64_t value) override {
        return SetValue(key, NJSVariant().SetInt64As(value, VT_I8));
    }
    HRESULT SetDouble(const QString& key, double value) override {
        return SetValue(key, NJSVariant().SetDouble(value));
    }
    HRESULT SetString(const QString& key, const QString& value) override {
        // Null text goes on as nullptr and empty text as a real pointer, which keeps the two
        // distinguishable.
        return SetValue(key, NJSVariant().AssignWideString(value.isNull() ? nullptr : WideView(value).data()));
    }
    HRESULT SetObject(const QString& key, const NJSVariant& value) override { return SetValue(key, value); }

    bool GetBool(const QString& key, bool fallback) override {
        return GetAs(key, VT_BOOL, &VARIANT::boolVal, ToVariantBool(fallback)) != VARIANT_FALSE;
    }
    int32_t GetInt32(const QString& key, int32_t fallback) override {
        return GetAs(key, VT_I4, &VARIANT::lVal, fallback);
    }
    int64_t GetInt64(const QString& key, int64_t fallback) override {
        return GetAs(key, VT_I8, &VARIANT::llVal, fallback);
    }
    double GetDouble(const QString& key, double fallback) override {
        return GetAs(key, VT_R8, &VARIANT::dblVal, fallback);
    }

    QString GetString(const QString& key, const QString& fallback) override {
        NJSVariant value = CopyOf(key);
        return IsLeftOut(value) ? fallback : ToQString(value.AsString());
    }

    HRESULT GetObject(const QString& key, IJSONValue** out) override {
        NJSVariant value = CopyOf(key);
        if (!out || (!ObjectIn(value) && value.ChangeType(VT_UNKNOWN) != S_OK)) return E_FAIL;
        // Read again, as ChangeType may have put the object there. The query's own reference
        // outlives the copy and passes to the caller.
        ComPtr<IJSONValue> object = Query<IJSONValue>(ObjectIn(value));
        if (!object) return E_FAIL;
        *out = object.Detach();
        return S_OK;
    }

private:
    NJSVariant CopyOf(const QString& key) {
        NJSVariant value;
        GetValue(key, value);
        return value;
    }

    // The fallback serves only a value that counts as left out. One that is present but fails to
    // convert yields zero: with a fallback of 7, GetInt32 then answers 0, and GetBool answers
    // false even if its fallback is true.
    template <class Number>
    Number GetAs(const QString& key, VARTYPE kind, Number VARIANT::*payload, Number fallback) {
        NJSVariant value = CopyOf(key);
        if (IsLeftOut(value)) return fallback;
        return value.ChangeType(kind) == S_OK ? value.*payload : Number{};
    }

    std::map<QString, NJSVariant> values_;
};

}  // namespace

ComPtr<IJSONValue> CreateJSONValue() {
    return MakeCounted<NJSONValue>();
}
