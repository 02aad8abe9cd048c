// Calls through the statics, each beside the same call written out by hand with no checks.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <vector>

#include "runtime/host_app_service.h"
#include "runtime/type_registry.h"

namespace {

// The number is ignored, so expanding a pack of thirty indexes through this alias gives a list of
// thirty VARIANT parameters.
template <size_t>
using NumberedVariant = VARIANT;

// Declared only, so that the specialization below can deduce the indexes from a
// std::index_sequence.
template <class Numbers>
struct SumOf;

// Sum takes thirty VARIANTs by value.
template <size_t... I>
struct SumOf<std::index_sequence<I...>> {
    using Signature = HRESULT(NumberedVariant<I>..., double*);

    // Adds the first two terms alone and reads dblVal without looking at vt, so both have to hold
    // doubles. With the 1 and 2 that Call supplies, the sum is 3.
    static HRESULT Serve(void* /*self*/, NumberedVariant<I>... terms, double* sum) {
        const VARIANT* all[] = {&terms...};
        *sum = all[0]->dblVal + all[1]->dblVal;
        return S_OK;
    }
    template <class Call>
    [[gnu::always_inline]] static HRESULT WithEach(const JSApiArguments& arguments, Call call) {
        // The first item is taken without asking whether it was supplied, so the arguments must
        // hold at least one. Every later place that was not supplied gets MissingArgumentValue,
        // because the callee always takes thirty terms.
        return call((I == 0 || arguments.Supplied(I) ? arguments.items[I] : MissingArgumentValue)...);
    }
};
using Thirty = SumOf<std::make_index_sequence<30>>;

// The entries of a range and of the worksheet functions that are measured, and the indexes of their members.
struct IMeasured : Interface<IMeasured, IUnknown> {
    // The number is the place in the object's function table, and Target::Serve stores its
    // function at the same place. The signature leaves out the object, which is passed first.
    static constexpr Slot<14, Thirty::Signature> Sum{};
    static constexpr Slot<36, HRESULT(int32_t*)> Column{};
    static constexpr Slot<124, HRESULT(VARIANT, VARIANT, IUnknown**)> Offset{};
    static constexpr Slot<146, HRESULT(int32_t*)> Row{};
    static constexpr Slot<182, HRESULT(LCID, VARIANT*)> GetValue2{};
    static constexpr Slot<183, HRESULT(LCID, VARIANT)> PutValue2{};
};
// A member's index is not its place in the function table: Row is member 116 but entry 146. kSum
// counts among the members of the worksheet functions, the others among those of a range.
constexpr int kSum = 7;
constexpr int kColumn = 28;
constexpr int kOffset = 97;
constexpr int kRow = 116;
constexpr int kValue2 = 145;

// An application object that does as little as it can, so that the binding is what is measured.
struct Target {
    Target() {
        // Entries 1 and 2 are AddRef and Release, in the order of IUnknown. Release frees nothing
        // at zero, since the target is a member of Caller and dies with it.
        entries[1] = reinterpret_cast<void*>(+[](Target* self) { return ++self->references; });
        entries[2] = reinterpret_cast<void*>(+[](Target* self) { return --self->references; });
        Serve(IMeasured::Sum, &Thirty::Serve);
        Serve(IMeasured::Row, [](void*, int32_t* row) { return *row = 1, S_OK; });
        Serve(IMeasured::Column, [](void*, int32_t* column) { return *column = 1, S_OK; });
        Serve(IMeasured::PutValue2, [](void*, LCID, VARIANT) { return S_OK; });
        // The array is lent: cells goes on owning it although the VARIANT looks like an owner.
        // Whoever receives it must reset vt before the VARIANT is cleared, as GetArray does.
        Serve(IMeasured::GetValue2, [](void* self, LCID, VARIANT* value) {
            value->vt = VT_ARRAY | VT_VARIANT;
            value->parray = static_cast<Target*>(self)->cells.get();
            return S_OK;
        });
        // Answers with the target itself as the new range, so that no call has to create an
        // object.
        Serve(IMeasured::Offset, [](void* self, VARIANT, VARIANT, IUnknown** range) {
            *range = ComPtr<IUnknown>::Share(static_cast<IUnknown*>(self)).Detach();
            return S_OK;
        });
        // This runs for each Caller, before its timed loop begins, so the filling of the tables is
        // not part of the measured time.
        InitJsApiHostService(nullptr)->InitTypeTables();
    }

    // std::type_identity_t keeps the function out of the deduction. The slot alone fixes the
    // parameters, so a lambda without captures converts to the pointer, and one with other
    // parameters does not compile.
    template <size_t Entry, class... Parameters>
    void Serve(InterfaceSlot<IMeasured, Entry, HRESULT(Parameters...)> /*slot*/,
               std::type_identity_t<HRESULT (*)(void*, Parameters...)> function) {
        entries[Entry] = reinterpret_cast<void*>(function);
    }

    // Must stay the first member: the target is cast to IMeasured and IUnknown, and calls through
    // those find the function table at the start of the object.
    void** virtualTable = entries;
    // Has to be longer than the highest slot in use, which is 183. Entries that are not filled
    // stay null and cannot be called.
    void* entries[200] = {};
    std::atomic<uint32_t> references = 1;
    SafeArrayPtr cells;
};

HRESULT RowByHand(bool, const JSContextEnv&, int, void* object, NJSVariant& result, JSApiObject*, NJSVariant&) {
    int32_t row = 0;
    const HRESULT status = IMeasured::Row(static_cast<IMeasured*>(object), &row);
    if (Failed(status)) return status;
    result.SetInt32(row);
    return S_OK;
}

HRESULT Value2ByHand(const JSContextEnv&, int, void* object, NJSVariant& value, NJSVariant&) {
    // The 0 is the locale, which the target ignores.
    const HRESULT status = IMeasured::PutValue2(static_cast<IMeasured*>(object), 0, value);
    // A status that Failed lets through becomes S_OK, because Measure takes anything else for a
    // failure.
    return Failed(status) ? status : S_OK;
}

HRESULT OffsetByHand(bool flag, const JSContextEnv&, int, void* object, JSApiArguments& arguments, NJSVariant& result,
                     JSApiObject* type, NJSVariant&) {
    const auto argument = [&](size_t i) -> const VARIANT& {
        return arguments.Supplied(i) ? arguments.items[i] : MissingArgumentValue;
    };
    ComPtr<IUnknown> range;
    const HRESULT status =
        IMeasured::Offset(static_cast<IMeasured*>(object), argument(0), argument(1), range.Receive());
    if (Failed(status)) return status;
    // The range has been moved from after this, so the next line looks for null in the result. The
    // type is resolved only when there is an object.
    result.SetObject(std::move(range));
    if (result.punkVal) ResolverSlot(kTypeId<NjShtRange>)(flag, type);
    return S_OK;
}

// Flattening asks the compiler to inline the calls made in this body, so that WithEach and the
// lambda add no cost to the hand-written side.
[[gnu::flatten]] HRESULT SumByHand(bool, const JSContextEnv&, int, void* object, JSApiArguments& arguments,
                                   NJSVariant& result, JSApiObject*, NJSVariant&) {
    double sum = 0;
    // The terms arrive by reference, so they are copied only once, into the by-value parameters of
    // Sum.
    const HRESULT status = Thirty::WithEach(arguments, [&](const auto&... terms) {
        return IMeasured::Sum(static_cast<IMeasured*>(object), terms..., &sum);
    });
    if (Failed(status)) return status;
    result.SetDouble(sum);
    return S_OK;
}

// What a host has at hand for a call. It reaches every operation through a pointer that the compiler cannot see
// through.
struct Caller {
    template <class Operation, class Call>
    void Measure(benchmark::State& state, Operation operation, Call call) {
        benchmark::DoNotOptimize(operation);
        HRESULT status = S_OK;
        // The statuses are gathered with OR, which keeps a comparison out of the timed loop. S_OK
        // is 0, so a single failed round leaves a bit set that the check afterwards finds.
        for ([[maybe_unused]] auto round : state) status |= call(operation);
        if (status != S_OK) state.SkipWithError("the call failed");
    }

    // Declared first and therefore destroyed last: after Offset the result can still refer to the
    // target.
    Target target;
    JSContextEnv context;
    NJSVariant result;
    NJSVariant error;
    JSApiObject type;
};

void Get(benchmark::State& state, JSApiGetOperation operation, int index) {
    Caller c;
    c.Measure(state, operation,
              [&](auto get) { return get(true, c.context, index, &c.target, c.result, &c.type, c.error); });
}

void Set(benchmark::State& state, JSApiSetOperation operation, int index) {
    Caller c;
    NJSVariant value;
    value.SetDouble(3);
    c.Measure(state, operation, [&](auto set) { return set(c.context, index, &c.target, value, c.error); });
}

void Call(benchmark::State& state, JSApiExecuteOperation operation, int index) {
    Caller c;
    NJSVariant items[2];
    items[0].SetDouble(1);
    items[1].SetDouble(2);
    // Offset takes these two as its whole list, while Sum gets them as its first two terms and has
    // the other twenty-eight filled in.
    JSApiArguments arguments{2, items};
    c.Measure(state, operation, [&](auto execute) {
        return execute(true, c.context, index, &c.target, arguments, c.result, &c.type, c.error);
    });
}

// The one array goes round and round, so that making and freeing it is not measured.
void GetArray(benchmark::State& state) {
    Caller c;
    c.target.cells.reset(SafeArrayCreateVector(VT_VARIANT, 1, static_cast<uint32_t>(state.range(0))));
    c.Measure(state, &NjShtRange::GetInMainThread, [&](auto get) {
        const HRESULT status = get(true, c.context, kValue2, &c.target, c.result, &c.type, c.error);
        // Makes the result forget the array without freeing it. Otherwise the next round or the
        // end of Caller could free what cells still owns.
        c.result.vt = VT_EMPTY;
        return status;
    });
}

BENCHMARK_CAPTURE(Get, Row, &NjShtRange::GetInMainThread, kRow);
BENCHMARK_CAPTURE(Get, Row_by_hand, &RowByHand, kRow);
BENCHMARK_CAPTURE(Set, Value2, &NjShtRange::SetInMainThread, kValue2);
BENCHMARK_CAPTURE(Set, Value2_by_hand, &Value2ByHand, kValue2);
BENCHMARK_CAPTURE(Call, Offset, &NjShtRange::ExecuteInMainThread, kOffset);
BENCHMARK_CAPTURE(Call, Offset_by_hand, &OffsetByHand, kOffset);
BENCHMARK_CAPTURE(Call, Sum, &NjShtWorksheetFunction::ExecuteInMainThread, kSum);
BENCHMARK_CAPTURE(Call, Sum_by_hand, &SumByHand, kSum);
// Neither a member's index nor an array's size changes the cost.
BENCHMARK_CAPTURE(Get, Column, &NjShtRange::GetInMainThread, kColumn);
BENCHMARK(GetArray)->Arg(1)->Arg(1'000'000);

}  // namespace
