/*
 * Makes a web data source callable from script. The table leads each call to a body, which unpacks
 * the arguments, calls the matching entry of IWebDataSource and turns the outcome into a script
 * value. SkipWithoutSource runs first, so only Activate and GetAllRangeInfo need to test for a
 * missing object. Failures are mostly reported as false or as an untouched result; InitDemoRange
 * and SetDemoRangeItem instead return the engine's status as their own.
 */
#include <QJsonDocument>
#include <QJsonObject>

#include "extended/webshape/web_data.h"
#include "extended/webshape/web_members.h"

using namespace table;
using namespace web;

namespace {

// This number and the next are used by both the gate and the table, so that a row cannot be
// renumbered without its exception.
constexpr int kActivate = 6;
constexpr int kGetAllRangeInfo = 7;

// Only two members have something to answer without a data source.
HRESULT SkipWithoutSource(const PendingCall& pending) {
    const bool runs = pending.call.object || pending.index == kActivate || pending.index == kGetAllRangeInfo;
    return runs ? pending.Proceed() : S_OK;
}

IWebDataSource* SourceOf(const MemberCall& call) {
    return call.Self<IWebDataSource>();
}

// A failure reaches the script as the value false, not as an error, since the call itself
// succeeds.
HRESULT ReturnSuccess(const MemberCall& call, HRESULT status) {
    call.result->SetBool(Succeeded(status));
    return S_OK;
}

// The entry takes the arguments and then writes a data range, or none, which leaves the result as it is.
HRESULT ReturnRange(const MemberCall& call, auto entry, auto... arguments) {
    ComPtr<IWebDataRange> range;
    entry(SourceOf(call), arguments..., range.Receive());
    // Tested before the move below, which empties the pointer. The result type is resolved only
    // when there is a range to describe.
    if (!range) return S_OK;
    call.result->SetObject(std::move(range), VT_UNKNOWN);
    Resolve(&ResolveType<JSWEDataRange>, call.flag, call.resultType);
    return S_OK;
}

// Left out it is empty, not the missing value.
VARIANT FirstArgumentOrEmpty(const MemberCall& call) {
    // A plain copy of the structure, which owns nothing: a string or an object in it still belongs
    // to the call's arguments and must not be cleared through the copy.
    return call.arguments.count != 0 ? static_cast<const VARIANT&>(call.arguments.items[0]) : VARIANT{};
}

HRESULT GetType(const MemberCall& call) {
    call.result->SetInt32(IWebDataSource::Type(SourceOf(call)));
    return S_OK;
}

HRESULT RegisterDataRange(const MemberCall& call) {
    // The second argument is optional, so the count is checked before it is read.
    IUnknown* object = call.arguments.count > 1 ? AsObject(call.arguments.items[1]) : nullptr;
    const auto range = Query<IWebDataRange>(object, IID_IWebDataRange);
    return ReturnSuccess(call, Forward<1>(IWebDataSource::RegisterDataRange, SourceOf(call), call, range.Get(), 0));
}

HRESULT UnregisterDataRange(const MemberCall& call) {
    return ReturnSuccess(call, Forward<1>(IWebDataSource::UnregisterDataRange, SourceOf(call), call));
}

HRESULT GetDataRange(const MemberCall& call) {
    // Can be read without checking the count, as the row marks this argument as required.
    return ReturnRange(call, IWebDataSource::GetDataRange, &call.arguments.items[0]);
}

HRESULT CreateDataRange(const MemberCall& call) {
    return ReturnRange(call, IWebDataSource::CreateDataRange, FirstArgumentOrEmpty(call));
}

HRESULT CreateDataRangeAsync(const MemberCall& call) {
    // No range is handed back here, so the result stays as it was.
    IWebDataSource::CreateDataRangeAsync(SourceOf(call), FirstArgumentOrEmpty(call));
    return S_OK;
}

HRESULT Activate(const MemberCall& call) {
    // Without a source the status is a failure, so the script gets false where other members would
    // be skipped.
    return ReturnSuccess(call, call.object ? IWebDataSource::Activate(SourceOf(call)) : E_FAIL);
}

QString RangeInfoAsJson(IWebDataSource* source) {
    ComPtr<IRangeInfoEnumerator> ranges;
    IWebDataSource::EnumerateRanges(source, ranges.Receive());
    QJsonObject info;
    // The object keeps one value for a key, so a later pair replaces an earlier one with the same
    // key.
    ForEachPair(ranges.Get(), [&info](const QString& key, const QString& value) { info.insert(key, value); });
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact));
}

HRESULT GetAllRangeInfo(const MemberCall& call) {
    // The two empty cases differ: no source gives an empty text, while a source without ranges
    // gives "{}".
    call.result->SetString(WideView(call.object ? RangeInfoAsJson(SourceOf(call)) : QString()));
    return S_OK;
}

HRESULT InitDemoRange(const MemberCall& call) {
    return IWebDataSource::InitDemoRange(SourceOf(call), call.Argument<int32_t>(0), call.Argument<int32_t>(1));
}

HRESULT SetDemoRangeItem(const MemberCall& call) {
    // Both positions pass through ZeroBased, unlike the numbers of InitDemoRange, which go to the
    // engine as they are. The value goes by address and stays owned by the arguments.
    return IWebDataSource::SetDemoRangeItem(SourceOf(call), ZeroBased(call.Argument<int32_t>(0)),
                                            ZeroBased(call.Argument<int32_t>(1)), &call.arguments.items[2]);
}

HRESULT ApplyDemoRange(const MemberCall& call) {
    return ReturnRange(call, IWebDataSource::ApplyDemoRange);
}

HRESULT HighlightRange(const MemberCall& call) {
    // The count of 4 matches the parameters in the row of HighlightRange, as the 5 in
    // AdjustAddress matches its own; change a row and its count together. The highlight is set
    // before it is shown.
    Forward<4>(IWebDataSource::SetHighlight, SourceOf(call), call);
    IWebDataSource::ShowHighlight(SourceOf(call), true, -1);
    return S_OK;
}

HRESULT AdjustAddress(const MemberCall& call) {
    Bstr adjusted;
    Forward<5>(IWebDataSource::AdjustAddress, SourceOf(call), call, adjusted.Receive());
    call.result->AssignBstrCopy(adjusted.Get());
    return S_OK;
}

HRESULT SetChartInfo(const MemberCall& call) {
    ForwardIfString(IWebDataSource::SetChartInfo, SourceOf(call), call);
    return S_OK;
}

// What a row marks as required, its body reads without looking at the count. Turning such a
// parameter into an optional one means adding a check, as RegisterDataRange and
// FirstArgumentOrEmpty have.
constexpr Row kDataSource[] = {
    Getter(0, u"Type", 1, Body{GetType}),
    Action(1, u"RegisterDataRange", 1, Body{RegisterDataRange}, Required(Text),
           Optional(nullptr, Variant.RegisteredAs(VT_DISPATCH))),
    Action(2, u"UnRegisterDataRange", 1, Body{UnregisterDataRange}, Required(Text)),
    Action(3, u"GetDataRange", 0, Body{GetDataRange}, Required(Text)),
    Action(4, u"CreateDataRange", 0, Body{CreateDataRange}, Optional(nullptr)),
    Action(5, u"CreateDataRangeAsync", 0, Body{CreateDataRangeAsync}, Optional(nullptr)),
    Action(kActivate, u"Activate", 2, Body{Activate}),
    Action(kGetAllRangeInfo, u"GetAllRangeInfo", 1, Body{GetAllRangeInfo}),
    // The engine converts the numbers of these two, and refuses what is none.
    Method(8, u"InitDemoRange", Body{InitDemoRange}, Required(Int32), Required(Int32)).Flags(1),
    Method(9, u"SetDemoRangeItem", Body{SetDemoRangeItem}, Required(Int32), Required(Int32), Required(Variant))
        .Flags(1),
    Action(10, u"ApplyDemoRange", 2, Body{ApplyDemoRange}),
    Action(11, u"HighlightRange", 2, Body{HighlightRange}, Required(Int32), Required(Text), Required(Text),
           Required(Text)),
    Action(12, u"AdjustAddress", 2, Body{AdjustAddress}, Required(Text), Required(Int32), Required(Int32),
           Required(Int32), Required(Int32)),
    Action(13, u"SetChartInfo", 0, Body{SetChartInfo}, Required(Text)),
};

}  // namespace

// Calls without an object have to get as far as the gate, which lets two members through to answer
// them.
DEFINE_GATED_BINDING(JSWEDataSource, kDataSource, SkipWithoutSource, .nullObject = NullObject::LeaveToBodies);
