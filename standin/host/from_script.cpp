// Scripts' values as the library takes them.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/json_value.h"
#include "standin/array_elements.h"
#include "standin/host/bridge.h"
#include "standin/host/script_function.h"

namespace standin {
namespace {

// Ends an object that contains itself.
constexpr int kDeepestNesting = 32;
// A script's array may be far longer than what it holds.
constexpr uint64_t kMostElements = uint64_t{1} << 24;

NJSVariant NumberValue(double number) {
    const bool isInteger = std::abs(number) <= std::numeric_limits<int32_t>::max() && number == std::trunc(number) &&
                           !(number == 0 && std::signbit(number));
    return isInteger ? NJSVariant().SetInt32(static_cast<int32_t>(number)) : NJSVariant().SetDouble(number);
}

}  // namespace

// Undefined and null stay as they are: the library takes them for an argument that is left out.
NJSVariant Bridge::ArgumentFromScript(JSValueRef value, VARTYPE kind) {
    NJSVariant argument = FromScript(value);
    if (IsLeftOut(argument) || argument.vt == kind) return argument;
    if (kObjectKinds.Contains(kind)) {
        Require(kObjectKinds.Contains(argument.vt), DISP_E_TYPEMISMATCH);
    } else if (kind == VT_BSTR || (kind > VT_NULL && kScalarKinds.Contains(kind))) {
        Require(IsAutomationKind(argument.vt), DISP_E_TYPEMISMATCH);
        Check(argument.ChangeType(kind));
    }
    return argument;
}

NJSVariant Bridge::FromScript(JSValueRef value, int depth) {
    switch (JSValueGetType(engine_.Context(), value)) {
        case kJSTypeUndefined:
            return {};
        case kJSTypeNull:
            return NJSVariant().SetInt32As(0, VT_NULL);
        case kJSTypeBoolean:
            return NJSVariant().SetBool(JSValueToBoolean(engine_.Context(), value));
        case kJSTypeNumber:
            return NumberValue(engine_.ToNumber(value));
        case kJSTypeString:
            return NJSVariant().SetString(WideView(engine_.ToText(value)));
        case kJSTypeObject:
            return ObjectFromScript(const_cast<JSObjectRef>(value), depth + 1);
        default:
            throw Refusal{DISP_E_TYPEMISMATCH};
    }
}

NJSVariant Bridge::ObjectFromScript(JSObjectRef object, int depth) {
    if (const auto* wrapped = ScriptEngine::DataOf<ScriptObject>(object)) {
        // Such as the Office object or an enumeration class. It would pass for an argument that is left out.
        Require(wrapped->value.vt != VT_EMPTY, DISP_E_TYPEMISMATCH);
        return wrapped->value;
    }
    Require(depth <= kDeepestNesting, DISP_E_TYPEMISMATCH);
    if (IsArray(object)) return ArrayFromScript(object, depth);
    if (JSValueIsDate(engine_.Context(), object)) {
        const double days = engine_.ToNumber(CallHelper("toDays", {object}));
        Require(!std::isnan(days), DISP_E_TYPEMISMATCH);
        return NJSVariant().SetDouble(days, VT_DATE);
    }
    if (JSObjectIsFunction(engine_.Context(), object)) {
        return NJSVariant().SetObject(MakeCounted<ScriptFunction>(engine_, object), VT_UNKNOWN);
    }
    return RecordFromScript(object, depth);
}

// An array of nothing but arrays has two dimensions, rows first, and its short rows end in empty values.
//
// Each length and each element is read once, as a getter or a Proxy may answer otherwise the next time: what decides
// the shape is what is converted. What has been read is kept in an array of the engine's, where the collector sees it;
// without a prototype, no setter of the script's can intercept that.
NJSVariant Bridge::ArrayFromScript(JSObjectRef array, int depth) {
    const uint64_t rows = LengthOf(array);
    Require(rows <= kMostElements, E_OUTOFMEMORY);
    const JSObjectRef read = engine_.MakeArray();
    JSObjectSetPrototype(engine_.Context(), read, JSValueMakeNull(engine_.Context()));
    uint32_t readCount = 0;
    std::vector<uint32_t> rowLengths;
    bool hasRows = rows > 0;
    while (hasRows && readCount < rows) {
        const JSValueRef element = engine_.Get(array, readCount);
        engine_.Set(read, readCount++, element);
        hasRows = IsArray(element);
        if (hasRows) {
            const uint64_t length = LengthOf(element);
            Require(length <= kMostElements, E_OUTOFMEMORY);
            rowLengths.push_back(static_cast<uint32_t>(length));
        }
    }
    const uint32_t columns = hasRows ? std::ranges::max(rowLengths) : 1;
    Require(rows * columns <= kMostElements, E_OUTOFMEMORY);

    const auto rowCount = static_cast<uint32_t>(rows);
    nwf::NComVariant converted =
        hasRows ? MakeVariantArray({{rowCount, 0}, {columns, 0}}) : MakeVariantArray({{rowCount, 0}});
    const auto put = [&converted](uint32_t row, uint32_t column, const NJSVariant& element) {
        const int32_t indexes[] = {static_cast<int32_t>(row), static_cast<int32_t>(column)};
        Check(SafeArrayPutElement(converted.parray, indexes, static_cast<const VARIANT*>(&element)));
    };
    for (uint32_t row = 0; row < rowCount; ++row) {
        const JSValueRef element = row < readCount ? engine_.Get(read, row) : engine_.Get(array, row);
        if (!hasRows) {
            put(row, 0, FromScript(element, depth));
            continue;
        }
        const JSObjectRef line = engine_.ToObject(element);
        for (uint32_t column = 0; column < rowLengths[row]; ++column) {
            put(row, column, FromScript(engine_.Get(line, column), depth));
        }
    }
    NJSVariant result;
    Check(result.AttachVariant(converted));
    return result;
}

NJSVariant Bridge::RecordFromScript(JSObjectRef object, int depth) {
    ComPtr<IJSONValue> record = CreateJSONValue();
    const JSObjectRef keys = engine_.ToObject(CallHelper("keys", {object}));
    for (uint32_t i = 0, count = static_cast<uint32_t>(LengthOf(keys)); i < count; ++i) {
        const QString key = engine_.ToText(engine_.Get(keys, i));
        Check(record->SetValue(key, FromScript(engine_.Get(object, key), depth)));
    }
    return NJSVariant().SetObject(std::move(record), VT_UNKNOWN);
}

// The engine's C interface takes a Proxy over an array for a record.
bool Bridge::IsArray(JSValueRef value) {
    const JSContextRef context = engine_.Context();
    if (!JSValueIsObject(context, value)) return false;
    return JSValueIsArray(context, value) || JSValueToBoolean(context, CallHelper("isArray", {value}));
}

// As the language reads a length, which a Proxy may give as any value.
uint64_t Bridge::LengthOf(JSValueRef array) {
    constexpr double kLongest = 0x1p53 - 1;
    const double length = engine_.ToNumber(engine_.Get(engine_.ToObject(array), "length"));
    if (!(length > 0)) return 0;
    return static_cast<uint64_t>(std::min(length, kLongest));
}

}  // namespace standin
