// The library's values as scripts see them.
#include "extended/transfer/shm_buffer.h"
#include "runtime/json_value.h"
#include "standin/array_elements.h"
#include "standin/host/bridge.h"
#include "standin/host/script_function.h"

namespace standin {
namespace {

// A binary string keeps its section until the script object that holds it is collected.
size_t SectionSizeOf(const NJSVariant& value) {
    // Anything but a binary string with a section counts as 0, and so does a section that cannot
    // be mapped or queried.
    if (value.vt != kKindBinaryString || !value.byref) return 0;
    const HANDLE section = static_cast<const ShmSectionRef*>(value.byref)->handle.get();
    // A length of 0 maps the section to its end. VirtualQuery then measures the view in whole
    // pages, so 5000 bytes count as 8192 where a page has 4096.
    const MappedView view(section ? MapViewOfFile(section, FILE_MAP_ALL_ACCESS, 0, 0, 0) : nullptr);
    MEMORY_BASIC_INFORMATION information{};
    return view && VirtualQuery(view.get(), &information, sizeof information) != 0 ? information.RegionSize : 0;
}

}  // namespace

JSValueRef Bridge::ToScript(const NJSVariant& value, JSApiObject type, const QString& className) {
    switch (value.vt) {
        case VT_EMPTY:
            return engine_.Undefined();
        case VT_NULL:
            return JSValueMakeNull(engine_.Context());
        case VT_I4:
            return engine_.MakeNumber(value.lVal);
        case VT_R8:
            return engine_.MakeNumber(value.dblVal);
        case VT_BOOL:
            return engine_.MakeBoolean(value.boolVal != VARIANT_FALSE);
        case VT_BSTR:
            return engine_.MakeString(ToQString(BstrView(value.bstrVal)));
        case VT_DATE:
            return CallHelper("fromDays", {engine_.MakeNumber(value.date)});
        case VT_ERROR:
            // DISP_E_PARAMNOTFOUND is how automation marks an omitted argument, hence undefined.
            // Other codes are read unsigned: E_INVALIDARG, 0x80070057, becomes 2147942487 and not
            // a negative number.
            return value.scode == DISP_E_PARAMNOTFOUND ? engine_.Undefined() : engine_.MakeNumber(value.ulVal);
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return ObjectToScript(value, type, className);
        case kKindPointer:
            // A type object: it stands for the class itself, whose members need no object.
            return type.registrar ? Wrap(NJSVariant(), nullptr, type, className) : OpaqueToScript(value);
        default:
            return OtherToScript(value, type);
    }
}

// Takes the kinds that ToScript has no case for. Text, host kinds and arrays are sorted out first,
// so that only the remaining ones reach the automation conversions.
JSValueRef Bridge::OtherToScript(const NJSVariant& value, const JSApiObject& type) {
    if (value.HoldsText()) return engine_.MakeString(ToQString(value.bstrVal));
    if (IsHostKind(value.vt)) return OpaqueToScript(value);
    if (HoldsArray(value)) {
        std::vector<int32_t> indexes;
        return value.parray ? ArrayToScript(value.parray, indexes) : engine_.MakeArray();
    }
    nwf::NComVariant plain;
    // A by-reference value is copied with the reference resolved, and any other is converted to a
    // double: a VT_I2 of 7 becomes 7.0. The result goes through ToScript again, and a failed
    // conversion leaves as a Refusal.
    Check((value.vt & VT_BYREF) != 0 ? VariantCopyInd(&plain, &value) : VariantChangeType(&plain, &value, 0, VT_R8));
    return ToScript(NJSVariant().AssignVariant(plain), type);
}

// The order decides: a type given by the caller wins over whatever the object answers to, and the
// library is asked only when no query has matched. `type` is a copy, so WrapObject can fill it in
// without touching the caller's.
JSValueRef Bridge::ObjectToScript(const NJSVariant& value, JSApiObject type, const QString& className) {
    IUnknown* object = value.punkVal;
    if (!object) return JSValueMakeNull(engine_.Context());
    if (type.registrar) return Wrap(value, object, type, className);
    if (auto extension = Query<IJSExtentionObject>(object)) return Wrap(value, std::move(extension), className);
    if (const auto record = Query<IJSONValue>(object)) return RecordToScript(*record.Get());
    // Hands back the script's own function instead of a wrapper, so it stays identical to the one
    // passed in.
    if (const auto function = Query<IScriptFunction>(object)) return function->Function();
    return service_.WrapObject(true, object, &type) ? Wrap(value, object, type, className) : OpaqueToScript(value);
}

// `indexes` holds the place in the dimensions before this one.
JSValueRef Bridge::ArrayToScript(const SAFEARRAY* array, std::vector<int32_t>& indexes) {
    // The length of `indexes` is the depth of the recursion. Once it equals the number of
    // dimensions, the indexes name a single element.
    const auto dimension = static_cast<uint32_t>(indexes.size());
    if (dimension == SafeArrayGetDim(array))
        return ToScript(NJSVariant().AssignVariant(ElementOf(array, indexes.data())));

    // Automation counts dimensions from 1, while `dimension` counts from 0.
    const Extent extent = ExtentOf(array, dimension + 1);
    const JSObjectRef elements = engine_.MakeArray();
    for (int32_t i = 0; i < extent.count; ++i) {
        // The array's own lower bound is used to read but is dropped in the result. With bounds 1
        // to 2 and 1 to 3, element (2, 3) ends up at [1][2].
        indexes.push_back(extent.first + i);
        engine_.Set(elements, static_cast<uint32_t>(i), ArrayToScript(array, indexes));
        indexes.pop_back();
    }
    return elements;
}

// Makes a copy, nested records included, so later changes to the script object do not reach the
// record. If a key cannot be read, the Refusal leaves no partial object behind.
JSValueRef Bridge::RecordToScript(IJSONValue& record) {
    std::vector<QString> keys;
    Check(record.GetKeys(keys));
    const JSObjectRef object = engine_.MakeObject();
    for (const QString& key : keys) {
        NJSVariant value;
        Check(record.GetValue(key, value));
        engine_.Set(object, key, ToScript(value));
    }
    return object;
}

JSValueRef Bridge::OpaqueToScript(const NJSVariant& value) {
    auto object = std::make_unique<ScriptObject>();
    object->value = value;
    const JSObjectRef made =
        engine_.MakeObject(std::move(object), JSObjectGetPrototype(engine_.Context(), helpers_.Object()));
    // This may collect at once, so it comes after the object is made; `made` is on the stack,
    // where the collector finds it.
    engine_.HoldOutside(SectionSizeOf(value));
    return made;
}

}  // namespace standin
