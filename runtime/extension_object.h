// Extension objects: what the host keeps beside a script object that needs more than a class of statics.
#pragma once

#include "runtime/binding_class.h"
#include "runtime/ref_counted.h"

// The spelling is the host's.
struct IJSExtentionObject : IUnknown {
    static constexpr IID kIid = Guid("42710844-66D0-463E-93F0-C1C282FD986D");

    virtual void* Destroy(uint32_t flags) = 0;
    // E_FAIL while there is no script runtime.
    virtual JSApiTypeId GetTypeId() = 0;
    // Unlike everywhere else, the result type comes before the result.
    virtual HRESULT GetProperty(const JSContextEnv& context, int index, JSApiObject* resultType, NJSVariant& result,
                                NJSVariant& error) = 0;
    virtual HRESULT SetProperty(const JSContextEnv& context, int index, NJSVariant& value, NJSVariant& error) = 0;
    virtual HRESULT Invoke(const JSContextEnv& context, int index, JSApiArguments& arguments, NJSVariant& result,
                           JSApiObject* resultType, NJSVariant& error) = 0;
    virtual HRESULT GetProperties(const JSContextEnv& context, IJSPropertyList* list) = 0;
    virtual void* GetCoreObject() = 0;
    virtual void Initialize() = 0;
    virtual void SetCoreObject(void* core) = 0;
    virtual void GetObjectFlags(uint32_t* flags) = 0;
    virtual void SetObjectFlags(uint32_t flags) = 0;

protected:
    ~IJSExtentionObject() = default;
};

// Makes an extension object over the core value and puts its script object into the result.
using JSApiCreator = HRESULT (*)(NJSVariant& result, JSApiObject* resultType, int64_t coreValue);

// Hands the object to the host's extension registry. E_FAIL when there is none; its own answer is not looked at.
HRESULT WrapExtensionObject(ComPtr<IJSExtentionObject> object, NJSVariant& result, int64_t coreValue,
                            JSApiObject* resultType);

// The type id that the host gives a class of extension objects, asked for until there is one.
class HostTypeId {
public:
    JSApiTypeId Get();

private:
    JSApiTypeId id_ = -1;
};

class NJCExtentionObjBase : public NJCUnknownWarp<IJSExtentionObject> {
public:
    void* GetCoreObject() override { return core_; }
    void Initialize() override {}
    void SetCoreObject(void* core) override { core_ = core; }
    void GetObjectFlags(uint32_t* /*flags*/) override {}
    void SetObjectFlags(uint32_t /*flags*/) override {}

private:
    void* core_ = nullptr;  // not counted: the host keeps it alive, and it may be a mere number
};

// An extension object that forwards to the statics of a binding class.
template <class Class>
class NJCStaticExtendJsObj : public NJCExtentionObjBase {
public:
    static HRESULT CreateInstance(NJSVariant& result, JSApiObject* resultType, int64_t coreValue) {
        return WrapExtensionObject(MakeCounted<NJCStaticExtendJsObj>(), result, coreValue, resultType);
    }

    JSApiTypeId GetTypeId() override { return typeId_.Get(); }
    HRESULT GetProperty(const JSContextEnv& context, int index, JSApiObject* resultType, NJSVariant& result,
                        NJSVariant& error) override {
        return Class::GetInMainThread(true, context, index, GetCoreObject(), result, resultType, error);
    }
    HRESULT SetProperty(const JSContextEnv& context, int index, NJSVariant& value, NJSVariant& error) override {
        return Class::SetInMainThread(context, index, GetCoreObject(), value, error);
    }
    HRESULT Invoke(const JSContextEnv& context, int index, JSApiArguments& arguments, NJSVariant& result,
                   JSApiObject* resultType, NJSVariant& error) override {
        return Class::ExecuteInMainThread(true, context, index, GetCoreObject(), arguments, result, resultType, error);
    }
    HRESULT GetProperties(const JSContextEnv& context, IJSPropertyList* list) override {
        RegisterMembers(&Class::GetProperties, GetCoreObject(), context, list);
        return S_OK;
    }

private:
    static constinit inline HostTypeId typeId_;
};
