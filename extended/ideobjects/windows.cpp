// The windows that show a module's code, and the environment's other windows.
#include "extended/ideobjects/ide_members.h"

using namespace table;
using namespace ide_objects;

namespace {

// What both kinds of window have

HRESULT NotifyJsViewHost(const PendingCall& pending) {
    // Unlike RefuseIfLocked, this gate refuses nothing. It has the environment prepare its views
    // before the member runs, and skips that step when the call has no object or no environment is
    // found.
    if (IJdeService* environment = pending.call.object ? EnvironmentOf(pending.call) : nullptr) {
        IJdeService::PrepareViews(environment);
    }
    return pending.Proceed();
}

// The view fills the string through its address. If it writes nothing, the script gets an empty
// caption and no error.
HRESULT GetCaption(const MemberCall& call) {
    QString caption;
    Ask(call, IJdeView::GetCaption, &caption);
    return ReturnText(call, caption);
}

// This serves entries that write their number through a pointer instead of returning it. The
// number starts at 0, so an entry that leaves it alone reads as 0.
template <auto Entry>
HRESULT GetByAddress(const MemberCall& call) {
    int32_t number = 0;
    Ask(call, Entry, &number);
    return ReturnNumber(call, number);
}

// The entry wants the address of the value, so the argument is first copied into a local that
// lives until the entry returns. What the entry answers is not looked at, and the script gets
// S_OK.
template <auto Entry>
HRESULT SetByAddress(const MemberCall& call) {
    const int32_t number = call.Argument<int32_t>(0);
    Ask(call, Entry, &number);
    return S_OK;
}

// The parameter is untyped because both module windows and view windows come through here.
// IJdeView::Of turns either into the view that is asked.
bool IsVisible(void* window) {
    return IJdeView::IsVisible(IJdeView::Of(window)) != 0;
}

HRESULT GetVisible(const MemberCall& call) {
    return ReturnBool(call, OneOrZero(IsVisible(call.object)));
}

// The VARIANT_BOOL goes to the view as it came, without the OneOrZero step that GetVisible applies
// on the way out.
HRESULT SetVisible(const MemberCall& call) {
    Ask(call, IJdeView::SetVisible, call.Argument<VARIANT_BOOL>(0));
    return S_OK;
}

// Builds the row for one side of a window from a pair of entries that both work by address. The
// index is a parameter because the two window tables number the sides differently: Left is 2 in
// kModuleWindow and 1 in kViewWindow. The argument is registered as "pos" even for Height and
// Width.
template <auto Get, auto Set>
consteval Row Geometry(int index, const char16_t* name) {
    return Property(index, name, Body{GetByAddress<Get>, SetByAddress<Set>}, u"pos", Int32);
}

// Module windows

// A hidden window counts only when it is not the only one.
HRESULT CountModuleWindows(const MemberCall& call) {
    const int32_t count = Ask(call, IJdeModuleWindows::Count);
    // Only a count of exactly 1 is looked into. Two hidden windows still count as 2, while a
    // single hidden window gives 0.
    if (count != 1) return ReturnNumber(call, count);
    IJdeModuleWindow* only = Ask(call, IJdeModuleWindows::At, 0);
    return ReturnNumber(call, only && IsVisible(only) ? 1 : 0);
}

// A hidden window is refused with the same code as a missing one, so a script cannot tell the two
// apart. This test is made whatever the number of windows, so Item can refuse a window that Count
// has included.
HRESULT GetModuleWindow(const MemberCall& call) {
    IJdeModuleWindow* window = ItemOrLast<IJdeModuleWindows>(call);
    return window && IsVisible(window) ? ReturnBorrowed(call, window) : kIdeInvalidCall;
}

// Two refusals are kept apart: E_FAIL when the window has no component, and kIdeNoCodeModule when
// it has one of another kind.
HRESULT RequireCodeModule(IJdeComponent* component) {
    if (!component) return E_FAIL;
    return IJdeComponent::Kind(component) == IJdeComponent::kCodeModuleKind ? S_OK : kIdeNoCodeModule;
}

// Wraps a member that makes sense only for a window on a code module. The component is checked
// first, and on a failure Work is not called, so a setter wrapped this way changes nothing in a
// window of another kind.
template <HRESULT Work(const MemberCall&)>
HRESULT ForCode(const MemberCall& call) {
    const HRESULT status = RequireCodeModule(Ask(call, IJdeModuleWindow::Component));
    return Failed(status) ? status : Work(call);
}

// The check is made here and not through ForCode because the component itself is needed
// afterwards: it is the very object returned as the code module.
HRESULT GetCodeModule(const MemberCall& call) {
    IJdeComponent* component = Ask(call, IJdeModuleWindow::Component);
    const HRESULT status = RequireCodeModule(component);
    return Failed(status) ? status : ReturnBorrowed(call, component);
}

// The module window's Type is the kind of its component. It is not limited to code modules, since
// its purpose is to tell the kinds apart.
HRESULT GetComponentKind(const MemberCall& call) {
    IJdeComponent* component = Ask(call, IJdeModuleWindow::Component);
    return component ? ReturnNumber(call, IJdeComponent::Kind(component)) : E_FAIL;
}

// The window counts lines from 0 and scripts count from 1, so a window at its first line answers
// 1. That is also the answer if the entry leaves the number untouched.
HRESULT GetTopLine(const MemberCall& call) {
    int32_t line = 0;
    Ask(call, IJdeModuleWindow::GetTopLine, &line);
    return ReturnNumber(call, OneBased(line));
}

HRESULT SetTopLine(const MemberCall& call) {
    const int32_t line = ZeroBased(call.Argument<int32_t>(0));
    Ask(call, IJdeModuleWindow::SetTopLine, &line);
    return S_OK;
}

// Only the rows are converted, while the offsets pass unchanged. Called with 3, 0, 5, 2, the entry
// receives 2, 0, 4, 2.
HRESULT SetSelection(const MemberCall& call) {
    Ask(call, IJdeModuleWindow::SetSelection, ZeroBased(call.Argument<int32_t>(0)), call.Argument<int32_t>(1),
        ZeroBased(call.Argument<int32_t>(2)), call.Argument<int32_t>(3));
    return S_OK;
}

// View windows

HRESULT GetViewWindow(const MemberCall& call) {
    // Index 1 asks for the window at position 0. Unlike GetModuleWindow, this does not test
    // whether the window is visible.
    return ReturnBorrowed(call, Ask(call, IJdeViewWindows::At, ZeroBased(call.Argument<int32_t>(0))), kIdeInvalidCall);
}

// The property is registered as writable, without a parameter, and a write does nothing.
consteval Row IgnoringWrites(Row row) {
    // Only the kind changes: the row still carries just its getter. The row is taken by value, so
    // the change reaches the table only through the returned copy.
    row.member.kind = MemberKind::ReadWrite;
    return row;
}

}  // namespace

// Rows stand out of index order here, Item with 2 before JSIDE with 1, which goes with the free
// layout below. The index, not the position in the array, identifies a member.
constexpr Row kModuleWindows[] = {
    ReadOnly(0, u"Count", Body{CountModuleWindows}, Int32),
    Method(2, u"Item", Body{GetModuleWindow}, In(u"Index", Int32), Returns(IdeObject<NjCmnJSModuleWindow>)),
    ReadOnly(1, u"JSIDE", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
    ReadOnly(3, u"Parent", Body{GetObject<IJdeModuleWindows::Component>}, IdeObject<NjCmnJSComponent>),
};
DEFINE_BINDING(NjCmnJSModuleWindows, kModuleWindows, .layout = Layout::Free);

// Members that depend on lines of code are wrapped in ForCode. Caption, the geometry, WindowState
// and Visible are not, so they work for a window on a component of any kind. WindowState mixes two
// styles: its state is read as a return value but set by address. No row has index 12.
constexpr Row kModuleWindow[] = {
    ReadOnly(0, u"Caption", Body{GetCaption}, Text),
    ReadOnly(1, u"CountOfVisibleLines", Body{ForCode<GetNumber<IJdeModuleWindow::VisibleLineCount>>}, Int32),
    Geometry<IJdeView::GetLeft, IJdeView::SetLeft>(2, u"Left"),
    Geometry<IJdeView::GetTop, IJdeView::SetTop>(3, u"Top"),
    ReadOnly(11, u"Type", Body{GetComponentKind}, Int32),
    Geometry<IJdeView::GetHeight, IJdeView::SetHeight>(4, u"Height"),
    ReadOnly(16, u"CodeModule", Body{GetCodeModule}, IdeObject<NjCmnJSCodeModule>),
    Geometry<IJdeView::GetWidth, IJdeView::SetWidth>(6, u"Width"),
    Property(7, u"WindowState", Body{GetNumber<IJdeModuleWindow::State>, SetByAddress<IJdeModuleWindow::SetState>},
             u"state", Int32),
    Property(10, u"TopLine", Body{ForCode<GetTopLine>, ForCode<SetTopLine>}, u"lineNumber", Int32),
    Method(8, u"Close", Entry{NumberOf(IJdeModuleWindow::Close)}).Described().KeepingSuccessCode(),
    Method(9, u"SetFocus", Entry{NumberOf(IJdeModuleWindow::SetFocus)}).Described().KeepingSuccessCode(),
    Method(13, u"SetSelection", Body{ForCode<SetSelection>}, In(u"StartRow", Int32), In(u"StartOffset", Int32),
           In(u"EndRow", Int32), In(u"EndOffset", Int32)),
    ReadOnly(15, u"JSComponent", Body{GetObject<IJdeModuleWindow::Component>}, IdeVariant<NjCmnJSComponent>),
    ReadOnly(14, u"JSIDE", Body{GetEnvironment}, IdeVariant<NjCmnJSIDE>),
    Property(5, u"Visible", Body{GetVisible, SetVisible}, u"isVisible", Bool),
};
// Every member of the table passes the gate, so the views are prepared even before a plain read
// such as Caption.
DEFINE_GATED_BINDING(NjCmnJSModuleWindow, kModuleWindow, NotifyJsViewHost);

// JSIDE and Parent share one body, so both answer the environment. In kModuleWindows, by contrast,
// Parent is a component.
constexpr Row kViewWindows[] = {
    ReadOnly(0, u"Count", Body{GetNumber<IJdeViewWindows::Count>}, Int32),
    Method(3, u"Item", Body{GetViewWindow}, In(u"Index", Int32), Returns(IdeObject<NjCmnJSViewWindow>)),
    ReadOnly(1, u"JSIDE", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
    ReadOnly(2, u"Parent", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
};
DEFINE_BINDING(NjCmnJSViewWindows, kViewWindows, .layout = Layout::Free);

constexpr Row kViewWindow[] = {
    ReadOnly(0, u"Caption", Body{GetCaption}, Text),
    Geometry<IJdeView::GetLeft, IJdeView::SetLeft>(1, u"Left"),
    Geometry<IJdeView::GetTop, IJdeView::SetTop>(2, u"Top"),
    IgnoringWrites(ReadOnly(6, u"Type", Body{GetNumber<IJdeViewWindow::Type>}, Int32)),
    Geometry<IJdeView::GetHeight, IJdeView::SetHeight>(3, u"Height"),
    Geometry<IJdeView::GetWidth, IJdeView::SetWidth>(4, u"Width"),
    Property(5, u"Visible", Body{GetVisible, SetVisible}, u"isVisible", Bool),
    ReadOnly(7, u"JSIDE", Body{GetEnvironment}, IdeObject<NjCmnJSIDE>),
};
DEFINE_GATED_BINDING(NjCmnJSViewWindow, kViewWindow, NotifyJsViewHost);
