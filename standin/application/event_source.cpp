#include "standin/application/event_source.h"

#include <algorithm>

namespace standin {
namespace {

constexpr DISPID kSheetChange = 0x61C;
constexpr DISPID kNewWorkbook = 0x61D;
constexpr DISPID kWorkbookOpen = 0x61F;
constexpr DISPID kWorkbookBeforeClose = 0x622;
constexpr DISPID kWorkbookBeforeSave = 0x623;
constexpr DISPID kWorkbookAfterSave = 0xB5F;

VARIANT Borrowed(ModelObject& object) {
    VARIANT value = IntegerVariant(0, VT_DISPATCH);
    value.pdispVal = object.Dispatch();
    return value;
}

VARIANT Boolean(bool value) {
    return IntegerVariant(ToVariantBool(value), VT_BOOL);
}

}  // namespace

EventSource::EventSource(ModelObject& application) : application_(application) {
    using Table = VirtualTable<EventSource>;
    static const auto containerTable =
        Table().Counted().Serve<&EventSource::FindConnectionPoint>(IConnectionPointContainer::FindConnectionPoint);
    static const auto pointTable = Table()
                                       .CountedWith<&EventSource::QueryPoint>()
                                       .Serve<&EventSource::Advise>(IConnectionPoint::Advise)
                                       .Serve<&EventSource::Unadvise>(IConnectionPoint::Unadvise);
    container_ = containerTable.FacetOf(this);
    point_ = pointTable.FacetOf(this);
}

void EventSource::NewWorkbook(ModelObject& book) const {
    Raise(kNewWorkbook, {Borrowed(book)});
}

void EventSource::WorkbookOpen(ModelObject& book) const {
    Raise(kWorkbookOpen, {Borrowed(book)});
}

void EventSource::SheetChange(ModelObject& sheet, ModelObject& range) const {
    Raise(kSheetChange, {Borrowed(sheet), Borrowed(range)});
}

void EventSource::WorkbookAfterSave(ModelObject& book, bool hasSucceeded) const {
    Raise(kWorkbookAfterSave, {Borrowed(book), Boolean(hasSucceeded)});
}

bool EventSource::WorkbookBeforeSave(ModelObject& book) const {
    constexpr bool kShowsDialog = false;
    return RaiseCancellable(kWorkbookBeforeSave, {Borrowed(book), Boolean(kShowsDialog)});
}

bool EventSource::WorkbookBeforeClose(ModelObject& book) const {
    return RaiseCancellable(kWorkbookBeforeClose, {Borrowed(book)});
}

HRESULT EventSource::QueryPoint(const IID& iid, void** object) {
    return AnswerQuery(iid == IUnknown::kIid || iid == IConnectionPoint::kIid ? point_.As() : nullptr, object);
}

void EventSource::FindConnectionPoint(const IID& events, IConnectionPoint** point) {
    Require(point != nullptr, E_POINTER);
    *point = events == DIID_AppEvents ? Query<IConnectionPoint>(point_.As()).Detach() : nullptr;
    Require(*point != nullptr, CONNECT_E_NOCONNECTION);
}

uint32_t EventSource::Advise(IUnknown* sink) {
    auto events = Query<IDispatch>(sink, DIID_AppEvents);
    Require(static_cast<bool>(events), CONNECT_E_CANNOTCONNECT);
    sinks_[++lastCookie_] = std::move(events);
    return lastCookie_;
}

void EventSource::Unadvise(uint32_t cookie) {
    Require(sinks_.erase(cookie) != 0, CONNECT_E_NOCONNECTION);
}

void EventSource::Raise(DISPID event, std::vector<VARIANT> values) const {
    std::ranges::reverse(values);
    DISPPARAMS call{values.data(), nullptr, static_cast<uint32_t>(values.size()), 0};
    // A copy, as a sink may be unadvised meanwhile.
    const auto sinks = sinks_;
    for (const auto& [cookie, sink] : sinks) {
        sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &call, nullptr, nullptr, nullptr);
    }
}

bool EventSource::RaiseCancellable(DISPID event, std::vector<VARIANT> values) const {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    values.emplace_back(IntegerVariant(0, VT_BYREF | VT_BOOL)).byref = &cancel;
    Raise(event, std::move(values));
    return cancel == VARIANT_FALSE;
}

}  // namespace standin
