#include "standin/application/model_object.h"

namespace standin {

ModelObject::ModelObject(const ModelClass& modelClass, Facet automation) : class_(modelClass), automation_(automation) {
    static const auto coreTable = VirtualTable<ModelObject>(Unserved::Null)
                                      .CountedWith<&ModelObject::QueryCore>()
                                      .Serve<&ModelObject::ClassCode>(INModelCore::ClassCode);
    core_ = coreTable.FacetOf(this);
    core = core_.As<INModelCore>();
    applicationCore = nullptr;
}

IUnknown* ModelObject::FindInterface(const IID& iid) {
    if (iid == INModelObject::kIid) return this;
    return iid == IUnknown::kIid || iid == IDispatch::kIid || iid == class_.iid ? Dispatch() : nullptr;
}

IUnknown* ModelObject::FindCoreInterface(const IID& iid) {
    return iid == IUnknown::kIid ? core : nullptr;
}

nwf::NComVariant CopyOf(const VARIANT& value) {
    nwf::NComVariant copy;
    Check(VariantCopyInd(&copy, &value));
    return copy;
}

nwf::NComVariant Converted(const VARIANT& value, VARTYPE kind) {
    nwf::NComVariant converted;
    Check(VariantChangeType(&converted, &value, 0, kind));
    return converted;
}

QString TextOf(const VARIANT& value) {
    return ToQString(BstrView(Converted(value, VT_BSTR).bstrVal));
}

int32_t IntegerOr(const VARIANT& argument, int32_t whenMissing) {
    return IsMissing(argument) ? whenMissing : Converted(argument, VT_I4).lVal;
}

bool BooleanOr(const VARIANT& argument, bool whenMissing) {
    // A workbook that is opened from memory is protected with empty switches, not missing ones.
    if (IsMissing(argument) || argument.vt == VT_EMPTY) return whenMissing;
    return Converted(argument, VT_BOOL).boolVal != VARIANT_FALSE;
}

nwf::NComVariant TextVariant(const QString& text) {
    nwf::NComVariant value;
    value.vt = VT_BSTR;
    Deliver(text, &value.bstrVal);
    return value;
}

}  // namespace standin
