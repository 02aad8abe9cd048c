/*
 * Publishes a list of constants as read-only script properties and answers reads of them by member
 * index, both counting from the same firstIndex.
 */
#include "bindings/enums/enumeration.h"

namespace enumeration {

void Enumeration::Register(IJSPropertyList& list) const {
    uint32_t index = firstIndex;
    for (const Constant& constant : constants) {
        IJSPropertyInfo* info = list.AddProperty(constant.name, MemberKind::ReadOnly, index++, 0);
        if (info) info->SetReturnVt(VT_I4);
    }
}

HRESULT Enumeration::Get(int index, NJSVariant& result) const {
    // An index below firstIndex wraps to a huge position and fails the bound: 0 - 1 gives
    // 4294967295.
    const uint32_t position = static_cast<uint32_t>(index) - firstIndex;
    if (position < constants.size()) result.SetInt32(constants[position].value);
    return S_OK;
}

}  // namespace enumeration
