

/*
 * Gathers out values by name in one JSON object, which MoveTo hands over as the call's result, so
 * it comes last.
 */
#include "runtime/engine/thunk.h"
#include "runtime/json_value.h"
#include "runtime/qt_text.h"

namespace engine {

OutValues::OutValues() : object_(CreateJSONValue()) {}

void OutValues::Add(const char16_t* key, const NJSVariant& value) {
    static_cast<IJSONValue*>(object_.Get())->SetValue(ToQString(key), value);
}

void OutValues::MoveTo(NJSVariant& result) {
    result.SetObject(std::move(object_), VT_UNKNOWN);
}

}  // namespace engine
