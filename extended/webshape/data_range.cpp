/*
 * Makes a web data range readable from script, with a table that ties each member's number and
 * name to a body. SkipWithoutRange runs ahead of the bodies, so the getters can count on a range,
 * while CompileNumbers has to cope without one. The bodies take the range from the call and leave
 * their answer in its result.
 */
#include "extended/webshape/number_formats.h"
#include "extended/webshape/web_data.h"
#include "extended/webshape/web_members.h"

using namespace table;
using namespace web;

namespace {

// The gate and the table both use this number, so the exception stays with its row.
constexpr int kCompileNumbers = 5;

// Numbers can be formatted without a data range.
HRESULT SkipWithoutRange(const PendingCall& pending) {
    // A skipped call succeeds and leaves the result untouched, so a script sees no error.
    return pending.call.object || pending.index == kCompileNumbers ? pending.Proceed() : S_OK;
}

template <auto Entry>
HRESULT GetJson(const MemberCall& call) {
    Bstr json;
    Entry(call.Self<IWebDataRange>(), json.Receive());
    call.result->AssignBstrCopy(json.Get());
    return S_OK;
}

HRESULT GetAddress(const MemberCall& call) {
    call.result->AssignWideString(IWebDataRange::Address(call.Self<IWebDataRange>()));
    return S_OK;
}

template <auto Entry>
HRESULT GetVariant(const MemberCall& call) {
    nwf::NComVariant value;
    Entry(call.Self<IWebDataRange>(), &value);
    // Taken over where it can be: the data of a large range is not worth a copy.
    if (Failed(call.result->AttachVariant(value))) call.result->Clear();
    return S_OK;
}

HRESULT CompileNumbers(const MemberCall& call) {
    const NJSVariant& format = call.arguments.items[0];
    const NJSVariant& values = call.arguments.items[1];
    // The types must match exactly. An array of strings, or an array passed by reference, is not
    // formatted, and the call succeeds without a result.
    if (format.vt != VT_BSTR || values.vt != (VT_ARRAY | VT_VARIANT)) return S_OK;
    // The mode is the only thing taken from the range; without one it is 0.
    const int32_t mode = call.object ? IWebDataRange::NumberFormatMode(call.Self<IWebDataRange>()) : 0;
    std::optional<SafeArrayPtr> texts =
        FormatArrayWithNumberFormat(values.parray, format.bstrVal, mode, kDefaultOption);
    return texts ? AttachArray(*call.result, std::move(*texts), VT_SAFEARRAY) : S_OK;
}

constexpr Row kDataRange[] = {
    Getter(0, u"TextInJSON", 1, Body{GetJson<IWebDataRange::GetTextInJson>}),
    Getter(1, u"ValueInJSON", 1, Body{GetJson<IWebDataRange::GetValueInJson>}),
    Getter(2, u"Address", 1, Body{GetAddress}),
    Getter(3, u"Data", 1, Body{GetVariant<IWebDataRange::GetData>}),
    Getter(4, u"Format", 1, Body{GetVariant<IWebDataRange::GetFormat>}),
    Action(kCompileNumbers, u"CompileNumbers", 1, Body{CompileNumbers}, Required(Text), Required(VariantArray)),
    Getter(6, u"HiddenRows", 1, Body{GetVariant<IWebDataRange::GetHiddenRows>}),
    Getter(7, u"HiddenCols", 1, Body{GetVariant<IWebDataRange::GetHiddenColumns>}),
};

}  // namespace

// The gate needs to see calls without an object, or CompileNumbers could not run for them.
DEFINE_GATED_BINDING(JSWEDataRange, kDataRange, SkipWithoutRange, .nullObject = NullObject::LeaveToBodies);
