// What a call may allocate, counted by the address sanitizer's hooks.
#include <gtest/gtest.h>

#include "tests/support/script_object.h"

extern "C" int __sanitizer_install_malloc_and_free_hooks(  // NOLINT(bugprone-reserved-identifier)
    void (*onAllocation)(const volatile void*, size_t), void (*onFree)(const volatile void*));

namespace {

// Per thread, so that what other threads allocate meanwhile does not count.
thread_local int allocations = 0;

// The std::function is built before the count starts, and the difference is taken before
// EXPECT_EQ, so neither adds to it. The static installs the hooks once, however often this runs.
int AllocationsOf(const std::function<HRESULT()>& call) {
    static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t) { ++allocations; }, [](const volatile void*) {});
    EXPECT_NE(installed, 0);
    const int before = allocations;
    const HRESULT status = call();
    const int count = allocations - before;
    EXPECT_EQ(status, S_OK);
    return count;
}

TEST(Allocations, NoneForNumbersAndObjectsAndOneForAStringsOwner) {
    FakeObject range;
    // Allocated here, outside the measured calls. Entry 200 gives this very string away, which
    // leaves its owner as the one allocation.
    Bstr id(u"id");
    range.Serve<146>([](int32_t* row) { return *row = 1, S_OK; });
    range.Serve<130>([](int32_t) { return S_OK; });
    range.Serve<124>([&](VARIANT, VARIANT, IUnknown** offset) { return *offset = range.HandOut(), S_OK; });
    range.Serve<200>([&](BSTR* text) { return *text = id.Detach(), S_OK; });
    const ScriptObject script = ScriptObject::Of<NjShtRange>(range);
    std::vector arguments = {R8(1), Dispatch(range)};
    arguments.shrink_to_fit();

    EXPECT_EQ(AllocationsOf([&] { return script.Get("Row").status; }), 0);
    EXPECT_EQ(AllocationsOf([&] { return script.Set("PageBreak", R8(2)).status; }), 0);
    // Moved, because copying the vector would itself allocate.
    EXPECT_EQ(AllocationsOf([&] { return script.Call("Offset", std::move(arguments)).status; }), 0);
    EXPECT_EQ(AllocationsOf([&] { return script.Get("ID").status; }), 1);
}

}  // namespace
