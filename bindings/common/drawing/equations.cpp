// The equations of a text frame. They are objects of the application's own, without Application, Creator and Parent.
#include "platform/equations.h"

#include "runtime/table.h"

using namespace table;

namespace {

// Wraps around where the difference does not fit.
int32_t LengthBetween(int32_t start, int32_t end) {
    return static_cast<int32_t>(int64_t{end} - start);
}

// Whatever breaks the way to the text is E_FAIL, but text that is no text range of the model is a null result.
HRESULT CoveredRange(const MemberCall& call) {
    auto* const equation = call.Self<INEquation>();
    ComPtr<INEquationOwner> owner;
    if (Failed(INEquation::Owner(equation, owner.Receive())) || !owner) return E_FAIL;
    ComPtr<INEquationText> text;
    if (Failed(INEquationOwner::Text(owner.Get(), text.Receive())) || !text) return E_FAIL;
    int32_t start = 0;
    int32_t end = 0;
    if (Failed(INEquation::Positions(equation, &start, &end))) return E_FAIL;

    // A range counts whatever status comes with it.
    ComPtr<INEquationRange> range;
    INEquationText::Range(text.Get(), start, LengthBetween(start, end), range.Receive());
    if (!range) return E_FAIL;
    IUnknown* const modelObject = INEquationRange::ModelObject(range.Get(), 0);
    return call.ReturnObject(Query<IUnknown>(modelObject, kInterfaceId<NjCmnTextRange2>));
}

}  // namespace

constexpr Row kOMaths[] = {
    ReadOnly(4, u"Count", Entry{25}, Int32),
    Method(5, u"Item", Entry{26}, In(u"Index", Int32), Returns(Object<NjCmnOMath>.StoredAsUnknown())),
};
DEFINE_BINDING(NjCmnOMaths, kOMaths, .layout = Layout::Free, .nullObject = NullObject::Fail);

constexpr Row kOMath[] = {
    ReadOnly(3, u"Range", Body{CoveredRange}, Object<NjCmnTextRange2>),
};
DEFINE_BINDING(NjCmnOMath, kOMath, .layout = Layout::Free, .nullObject = NullObject::Fail);
