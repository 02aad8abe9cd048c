// What every object of the stand-in application has in common, and how they read their arguments.
#pragma once

#include "platform/model_cores.h"
#include "standin/application/entries.h"
#include "standin/virtual_table.h"

namespace standin {

// What an object answers once its workbook has been closed.
inline constexpr HRESULT kDisconnected = StatusCode(0x80010108);
inline constexpr HRESULT kProtected = StatusCode(0x80070005);

// The object itself is its INModelObject; its automation interface and its core are facets.
class ModelObject : public NJCNQ_RefCountWarp<Destroyable<INApplicationObject>> {
public:
    HRESULT QueryInterface(const IID& iid, void** object) final { return AnswerQuery(FindInterface(iid), object); }
    IDispatch* Dispatch() { return automation_.As<IDispatch>(); }

protected:
    ModelObject(const ModelClass& modelClass, Facet automation);

    // Borrowed, or null. A class that has further interfaces, or whose core has, overrides these.
    virtual IUnknown* FindInterface(const IID& iid);
    virtual IUnknown* FindCoreInterface(const IID& iid);

private:
    HRESULT QueryCore(const IID& iid, void** object) { return AnswerQuery(FindCoreInterface(iid), object); }
    uint32_t ClassCode() const { return class_.code; }

    const ModelClass& class_;
    Facet automation_;
    Facet core_;
};

template <std::derived_from<ModelObject> Object, std::derived_from<IDispatch> Automation>
void Deliver(ComPtr<Object> object, Automation** out) {
    *out = object ? static_cast<Automation*>(object.Detach()->Dispatch()) : nullptr;
}

template <std::derived_from<ModelObject> Object>
void Deliver(ComPtr<Object> object, VARIANT* out) {
    *out = IntegerVariant(0, VT_DISPATCH);
    Deliver(std::move(object), &out->pdispVal);
}

// Borrowed; null when the value holds no object of that class.
template <std::derived_from<ModelObject> Object>
Object* ModelObjectIn(const VARIANT& value) {
    return dynamic_cast<Object*>(Query<INModelObject>(ObjectIn(value)).Get());
}

inline bool IsMissing(const VARIANT& argument) {
    return argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND;
}

// These refuse a value that cannot be copied or converted.
nwf::NComVariant CopyOf(const VARIANT& value);
nwf::NComVariant Converted(const VARIANT& value, VARTYPE kind);
QString TextOf(const VARIANT& value);
int32_t IntegerOr(const VARIANT& argument, int32_t whenMissing);
bool BooleanOr(const VARIANT& argument, bool whenMissing);

nwf::NComVariant TextVariant(const QString& text);

}  // namespace standin
