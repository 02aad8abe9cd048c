// The extension interfaces that scripts get as arguments of events. For them every answer but S_OK is a failure.
#include "extended/classes.h"
#include "extended/interfaces/items.h"
#include "extended/results.h"
#include "platform/extension_interfaces.h"

using namespace table;

namespace {

// The index is taken as a VARIANT and converted here, so a script may pass something other than an
// integer, although the host is told VT_I4.
HRESULT EntityAt(const MemberCall& call) {
    NJSVariant index;
    // The conversion works on this copy, so the script's own argument is left as it was.
    index.AssignVariant(call.Argument<VARIANT>(0));
    ComPtr<IUnknown> entity;
    const HRESULT status =
        ILinkedDataTypeEntities::Item(call.Self<ILinkedDataTypeEntities>(), VariantToInt32(index), entity.Receive());
    // S_FALSE counts as a refusal too: it is returned unchanged, without an object.
    return status != S_OK ? status : ReturnTypedObject(call, std::move(entity));
}

}  // namespace

// The three texts are read through ReadIfOk, while the methods call their numbered entries
// directly and keep the success code that the entry gives, so a caller can see more than plain
// S_OK.
constexpr Row kEntity[] = {
    ReadOnly(0, u"DataTypeName", Body{ReadIfOk<ILinkedDataTypeEntity::GetDataTypeName>}, Text.Unregistered()),
    ReadOnly(1, u"EntityKey", Body{ReadIfOk<ILinkedDataTypeEntity::GetEntityKey>}, Text.Unregistered()),
    ReadOnly(2, u"ServiceId", Body{ReadIfOk<ILinkedDataTypeEntity::GetServiceId>}, Text.Unregistered()),
    Method(3, u"BeginRefresh", Entry{10}).KeepingSuccessCode(),
    Method(4, u"EndRefresh", Entry{11}).KeepingSuccessCode(),
    Method(5, u"SetFieldValue", Entry{12}, InAnyText(u"Key"), InAnyText(u"Value")).KeepingSuccessCode(),
    Method(6, u"SetFieldValues", Entry{13}, InAnyText(u"KeyValues")).KeepingSuccessCode(),
};
DEFINE_BINDING(NjShtLinkedDataTypeEntityEx, kEntity);

// Item alone needs a body, because its index has to be converted and the entity wrapped as an
// object of the class bound above. The refresh methods use entries 9 and 10 here but 10 and 11 on
// a single entity, so the numbers cannot be copied between the tables.
constexpr Row kEntities[] = {
    ReadOnly(0, u"Count", Body{ReadIfOk<ILinkedDataTypeEntities::GetCount>}, Int32.Unregistered()),
    Method(1, u"Item", Body{EntityAt}, In(u"Index", Variant.RegisteredAs(VT_I4)),
           Returns(Object<NjShtLinkedDataTypeEntityEx>)),
    Method(2, u"BeginRefresh", Entry{9}).KeepingSuccessCode(),
    Method(3, u"EndRefresh", Entry{10}).KeepingSuccessCode(),
};
DEFINE_BINDING(NjShtLinkedDataTypeEntitysEx, kEntities);

// The two members differ in type: PrintOutRange is a number and PrintOutPages a text.
constexpr Row kPrintoutPage[] = {
    ReadOnly(0, u"PrintOutRange", Body{ReadIfOk<IPrintoutPage::GetRange>}, Int32),
    ReadOnly(1, u"PrintOutPages", Body{ReadIfOk<IPrintoutPage::GetPages>}, Text),
};
DEFINE_BINDING(NjShtPrintoutPageEx, kPrintoutPage);
