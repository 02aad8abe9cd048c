// A worksheet and a window as scripts see them.
#include "extended/customised/members.h"
#include "extended/results.h"
#include "platform/extension_interfaces.h"

using namespace table;

namespace {

// No class has this id; hosts have always been told it.
constexpr JSApiTypeId kDeclaredWorksheetExId = 4457;

// A worksheet without the extension gives a null object.
HRESULT WorksheetEx(const MemberCall& call) {
    return ReturnTypedObject(call, Query<IWorksheetEx>(call.Self()));
}

HRESULT WindowEx(const MemberCall& call) {
    auto extension = QueryCore<IWindowEx>(call.Self());
    return extension ? call.ReturnObject(std::move(extension)) : S_FALSE;
}

}  // namespace

constexpr Row kCustomWorksheet[] = {
    ReadOnly(123, u"INShtWorksheet", Body{ReturnCoreObject<CoreObjectKind::Worksheet>},
             AnyObject.Named(u"ShtCore.NjShtINWorksheet"))
        .When(SeesCoreObjects),
    ReadOnly(124, u"WorksheetEx", Body{WorksheetEx},
             Object<NjShtWorksheetEx>.RegisteredAs(VT_UNKNOWN, kDeclaredWorksheetExId)),
};
DEFINE_CUSTOMISED_BINDING(NjShtCustomWorksheet, NjShtWorksheet, kCustomWorksheet);

constexpr Row kCustomWindow[] = {
    Method(70, u"GetWindowEx", Body{WindowEx}, Returns(Object<NjShtWindowEx>.StoredAsUnknown())),
    ReadOnly(71, u"INShtWindow", Body{ReturnCoreObject<CoreObjectKind::Window>},
             AnyObject.Named(u"ShtCore.NjShtINShtWindow"))
        .When(SeesCoreObjects),
};
DEFINE_CUSTOMISED_BINDING(NjShtCustomWindow, NjShtWindow, kCustomWindow);
