// The extensions of a worksheet and of a window.
#include "extended/classes.h"
#include "extended/customised/members.h"
#include "extended/gated_binding.h"
#include "extended/interfaces/items.h"
#include "extended/results.h"
#include "platform/extension_interfaces.h"

using namespace table;

namespace {

// These indexes are named because the gates below compare against them as well as the rows, and
// the two must agree.
constexpr int kIsMarkCircles = 2;
constexpr int kObjSheet = 5;
// No class has this id; hosts have always been told it.
constexpr JSApiTypeId kCameraTypeId = 8794;

// Unlike other classes, this one fails the get of an index that it does not serve.
HRESULT FailUnservedGet(const PendingCall& pending) {
    // Only a get on a real object is refused. Method calls go on, and so does a call without an
    // object. A get of index 0, which is a method, therefore answers E_FAIL.
    return pending.IsGet() && pending.call.object && pending.index != kIsMarkCircles ? E_FAIL : pending.Proceed();
}

// Lets index 5 through and leaves the rest to FailUnservedGet. Without this exception, ObjSheet
// would be refused as an index that is not served.
HRESULT FailUnservedCustomGet(const PendingCall& pending) {
    return pending.index == kObjSheet ? pending.Proceed() : FailUnservedGet(pending);
}

// An object without the worksheet extension and an extension with handle 0 end alike in E_FAIL, so
// a script never receives 0 as a handle.
HRESULT ObjSheet(const MemberCall& call) {
    const auto extension = QueryCore<IWorksheetEx>(call.Self());
    const uint64_t handle = extension ? IWorksheetEx::SheetHandle(extension.Get()) : 0;
    return handle != 0 ? ReturnUnsigned64(call, handle) : E_FAIL;
}

// This reads the argument without asking whether it was supplied, so it suits only a required
// parameter, as SetTabColor declares it.
int32_t Int32OrZero(const JSApiArguments& arguments, size_t position) {
    return VariantToInt32(arguments.items[position]);
}

}  // namespace

// FindMergeCells is registered with the class of the range extension but returns a NjShtRange. Its
// flag is false when the argument does not convert, whereas the one of SetCircleInvalidCell is
// also true when it lies beyond the end of the list.
constexpr Row kWorksheetEx[] = {
    Method(0, u"InsertCamera", Entry{7}, InHeld(u"sourceRange"), In(u"left", Float), In(u"top", Float),
           Returns(Object<NjShtShape>.RegisteredAs(VT_UNKNOWN, kCameraTypeId))),
    Method(1, u"SetCircleInvalidCell", Entry{8}, RegisteredAsRequired(OptionalAnyBool(u"IsSetCircle"))),
    ReadOnly(kIsMarkCircles, u"IsMarkCircles", Entry{9}, Bool),
    Method(3, u"FindMergeCells", Entry{10}, InHeld(u"SourceRange", Object<NjShtRange>),
           InAnyBool(u"IsExcludeContained"),
           Returns(Object<NjShtRange>.RegisteredAs(VT_UNKNOWN, kTypeId<NjShtRangeEx>))),
};
DEFINE_GATED_BINDING(NjShtWorksheetEx, kWorksheetEx, FailUnservedGet);

// Only the additional member is listed, since the others come from NjShtWorksheetEx, from which
// the class is derived.
constexpr Row kCustomWorksheetEx[] = {
    ReadOnly(kObjSheet, u"ObjSheet", Body{ObjSheet}, Variant.RegisteredAs(VT_UI8)),
};
DEFINE_GATED_DERIVED_BINDING(NjShtCustomWorksheetEx, NjShtWorksheetEx, kCustomWorksheetEx, FailUnservedCustomGet);

// Both parameters are registered without a name. SetTabFontBold called with no argument passes
// VARIANT_TRUE, while SetTabColor needs its number.
constexpr Row kWindowEx[] = {
    Method(0, u"SetTabColor", Entry{25},
           engine::UncheckedInput<engine::ComputedPlace<int32_t, Int32OrZero>>(nullptr, VT_I4, false)),
    Method(1, u"SetTabFontBold", Entry{26}, OptionalAnyBool(nullptr)),
};
DEFINE_BINDING(NjShtWindowEx, kWindowEx);
