#include "runtime/engine/member.h"

BSTR engine::EmptyBstr() {
    // Not const, as entries take a BSTR; none of them writes to an input.
    static constinit struct {
        uint32_t byteLength = 0;
        char16_t text[2] = {};
    } empty;
    return empty.text;
}

HRESULT MemberCall::ReturnVariant(nwf::NComVariant& value) const {
    if (kScalarKinds.Contains(value.vt) && kScalarKinds.Contains(result->vt)) {
        static_cast<VARIANT&>(*result) = value;
        return S_OK;
    }
    if (const HRESULT status = result->AttachVariant(value); Failed(status)) return status;
    if (IUnknown* stored = ObjectIn(*result)) TypeResult(stored);
    return S_OK;
}

HRESULT MemberCall::Refuse(std::u16string_view text, HRESULT status) const {
    error.SetString(text);
    return status;
}
