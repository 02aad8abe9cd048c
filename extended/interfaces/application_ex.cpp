// The extension of the Application object, and the cloud service and data operator that it hands out.
#include "extended/interfaces/items.h"
#include "extended/results.h"
#include "platform/extension_interfaces.h"

using namespace table;

namespace {

// Only a failure code stops this getter. Another success code, such as S_FALSE, still goes on to
// ReturnTypedObject with whatever service was received, which is looser than DataOperator.
HRESULT CloudService(const MemberCall& call) {
    if (!call.object) return call.RefuseNullObject();
    ComPtr<IUnknown> service;
    const HRESULT status = IApplicationEx::GetCloudService(call.Self<IApplicationEx>(), service.Receive());
    // The reference that the application gave is moved into the result, so this function neither
    // adds one nor releases it.
    return Failed(status) ? status : ReturnTypedObject(call, std::move(service));
}

// Here anything but S_OK ends the call, so S_FALSE goes back to the host as it is and no object is
// returned with it.
HRESULT DataOperator(const MemberCall& call) {
    if (!call.object) return call.RefuseNullObject();
    ComPtr<IUnknown> dataOperator;
    const HRESULT status = IApplicationEx::GetDataOperator(call.Self<IApplicationEx>(), dataOperator.Receive());
    return status != S_OK ? status : ReturnTypedObject(call, std::move(dataOperator));
}

// A switch that the application cannot read is off.
template <auto Getter>
HRESULT ReadSwitch(const MemberCall& call) {
    if (!call.object) return call.RefuseNullObject();
    // The getter's status is dropped, so this starting value is what the script sees when the
    // getter fails without writing. The member then answers false with S_OK, not an error.
    VARIANT_BOOL isOn = VARIANT_FALSE;
    Getter(call.Self<IApplicationEx>(), &isOn);
    call.result->SetBool(isOn);
    return S_OK;
}

}  // namespace

// Shared by the rows that can be written, so that their parameter is registered under one name and
// type.
constexpr auto kEnable = Value(u"enable", Bool);

// In an Entry pair the first place serves the get and the second the set. SetForceBackUpEnabled
// therefore has None first and can only be written, while GetForceBackUpEnabled has None second
// and can only be read. The other switches read through ReadSwitch and write through a numbered
// entry.
constexpr Row kApplicationEx[] = {
    ReadOnly(0, u"ZebCloudService", Body{CloudService}, Object<NjShtCloudService>),
    Method(1, u"SetWatermarkInfo", Entry{14}, In(nullptr, Text)),
    // Two properties, not methods, of which each serves one direction.
    ReadWrite(2, u"SetForceBackUpEnabled", Entry{None, 19}, kEnable),
    ReadWrite(3, u"GetForceBackUpEnabled", Entry{ReadSwitch<IApplicationEx::GetForceBackUpEnabled>, None},
              Bool.Unregistered())
        .Described(),
    ReadWrite(4, u"EmbedTrueTypeFonts", Entry{ReadSwitch<IApplicationEx::GetEmbedTrueTypeFonts>, 32}, kEnable),
    ReadWrite(5, u"EnableProtectEyes", Entry{ReadSwitch<IApplicationEx::GetEnableProtectEyes>, 33}, kEnable)
        .RegisteringResult(),
    ReadOnly(6, u"DataOperator", Body{DataOperator}, Object<NjShtDataOperatorEx>),
    ReadWrite(7, u"SilentOpenMode", Entry{ReadSwitch<IApplicationEx::GetSilentOpenMode>, 23}, kEnable),
};
// Null objects are left to the bodies, which is why CloudService, DataOperator and ReadSwitch each
// test call.object before using it. A new body in this table needs the same test.
DEFINE_BINDING(NjShtApplicationEx, kApplicationEx, .nullObject = NullObject::LeaveToBodies);

constexpr Row kCloudService[] = {
    ReadOnly(0, u"LoginToken", Entry{7}, Text.Unregistered()),
};
DEFINE_BINDING(NjShtCloudService, kCloudService);

// Each row goes directly to a numbered entry, and the number is the row's index plus 7: index 3
// calls entry 10. File names are taken with the AnyText items, so a value that has no text reaches
// the entry as null instead of being refused for its kind. Ranges are held with an extra reference
// for the length of the call.
constexpr Row kDataOperatorEx[] = {
    Method(0, u"AddMergeWorksheets", Entry{7}, InAnyText(u"Filename"), Optional(u"SheetItems", Array)),
    Method(1, u"MergeSheets", Entry{8}, In(u"Type", Int32), OptionalAnyText(u"Dirname"), Optional(u"TitleRows", Int32),
           Returns(Bool)),
    Method(2, u"MergeRanges", Entry{9}, InHeld(u"Range1", Object<NjShtRange>), InHeld(u"Range2", Object<NjShtRange>),
           In(u"HasHeader", Bool)),
    Method(3, u"ManageRangeDuplicates", Entry{10}, In(u"OperationType", Int32), InHeld(u"Range", Object<NjShtRange>),
           Optional(u"Columns", Array), Optional(u"ExtraParm1"), Optional(u"ExtraParm2")),
    Method(4, u"ManageRangesDuplicates", Entry{11}, In(u"OperationType", Int32), InHeld(u"Range1", Object<NjShtRange>),
           InHeld(u"Range2", Object<NjShtRange>), Optional(u"HasTitle", Bool), Optional(u"ExtraParm1"),
           Optional(u"ExtraParm2")),
    Method(5, u"ManageSheetDuplicates", Entry{12}, In(u"OperationType", Int32), InAnyText(u"Filename"),
           In(u"SheetIdx", Int32), OptionalAnyText(u"ColorStr")),
    Method(6, u"ManageSheetsDuplicates", Entry{13}, In(u"OperationType", Int32), InAnyText(u"Filename1"),
           In(u"SheetIdx1", Int32), OptionalAnyText(u"Filename2"), In(u"SheetIdx2", Int32),
           Optional(u"ContrastType", Int32), OptionalAnyText(u"ColorStr")),
};
DEFINE_BINDING(NjShtDataOperatorEx, kDataOperatorEx);
