// A range as scripts see it.
#include "extended/customised/members.h"
#include "platform/extension_interfaces.h"
#include "platform/model_cores.h"

using namespace table;

namespace {

void* FirstAreaOf(INRangeAreas* areas) {
    uint32_t count = 0;
    INRangeAreas::Count(areas, &count);
    int32_t unused = 0;
    void* area = nullptr;
    // The count stays 0 if the call before writes nothing, and then no item is asked for.
    if (count != 0) INRangeAreas::Item(areas, 0, &unused, &area);
    return area;
}

// The core range is that of the first area.
HRESULT CoreRange(const MemberCall& call) {
    const auto core = Query<INRangeCore>(call.Self());
    ComPtr<INRangeAreas> areas;
    if (core) INRangeCore::GetAreas(core.Get(), areas.Receive(), 0);
    void* area = areas ? FirstAreaOf(areas.Get()) : nullptr;
    // A missing core, a missing collection and an empty one all end here, with nothing written and
    // no failure reported.
    if (!area) return S_FALSE;
    // Here the access is the area itself, not a model object. The answer is dropped, so scripts
    // see success even when nothing was created.
    GetJSCoreRunTimeLoader().CreateCoreObject(CoreObjectKind::Range, call.result, area, call.resultType);
    return S_OK;
}

}  // namespace

// The condition of RANGE makes the loader look for its module for every caller, add-in or not. One
// that is no add-in is still turned down afterwards.
constexpr Row kCustomRange[] = {
    Method(192, u"GetRangeEx", Body{ReturnExtension<IRangeEx>}, Returns(Object<NjShtRangeEx>)),
    ReadOnly(193, u"RangeEx", Body{ReturnExtension<IRangeEx>}, Object<NjShtRangeEx>),
    ReadOnly(194, u"RANGE", Body{CoreRange}, AnyObject.Named(u"ShtCore.NjShtRANGE")).When(SeesCoreObjects),
};
DEFINE_CUSTOMISED_BINDING(NjShtCustomRange, NjShtRange, kCustomRange);
