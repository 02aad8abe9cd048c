/*
 * Creates extension objects for a class around a fake core and checks that listing and reading
 * properties reach that core. The other tests begin with no FakeHost: creation then fails and
 * leaves the result empty, and a type id stays unavailable until a host is attached and its
 * registry gives one that can be kept.
 */
#include "runtime/extension_object.h"

#include <gtest/gtest.h>

#include "tests/support/fake_host.h"
#include "tests/support/script_object.h"

namespace {

TEST(ExtensionObject, ForwardsToItsClassWithTheCoreValue) {
    FakeHost host;
    FakeObject core;
    // Reading Application ends in this entry of the core; HandOut gives the reader a reference of
    // its own.
    core.Serve<7>([&](IUnknown** application) { return *application = host.application.HandOut(), S_OK; });

    NJSVariant wrapped;
    ASSERT_EQ(NJCStaticExtendJsObj<NjCmnMsoDispObj>::CreateInstance(wrapped, nullptr, reinterpret_cast<int64_t>(&core)),
              S_OK);
    const auto object = Query<IJSExtentionObject>(wrapped.punkVal);
    ASSERT_TRUE(object);
    EXPECT_FALSE(Query<IDispatch>(object.Get()));

    MemberList members;
    EXPECT_EQ(object->GetProperties({}, &members), S_OK);
    Outcome outcome;
    EXPECT_EQ(object->GetProperty({}, members["Application"].index, &outcome.type, outcome.result, outcome.error),
              S_OK);
    EXPECT_EQ(outcome.result.punkVal, host.application.As());
    EXPECT_EQ(outcome.type.typeId, kTypeId<NjCmnIDispatchObject>);
}

TEST(ExtensionObject, NothingIsKeptWithoutTheRuntime) {
    NJSVariant result;
    EXPECT_EQ(NJCStaticExtendJsObj<NjCmnMsoDispObj>::CreateInstance(result, nullptr, 0), E_FAIL);
    EXPECT_EQ(Show(result), "empty");
}

TEST(ExtensionObject, ATypeIdIsAskedForUntilThereIsOne) {
    HostTypeId typeId;
    EXPECT_EQ(typeId.Get(), E_FAIL);

    FakeHost host;
    // Served from the back: -5 is passed on but not kept, 1 is kept, and the third Get repeats it
    // without asking, so 2 stays unused.
    std::vector answers = {2, 1, -5};
    host.typeIdRegistry.Serve(IJSTypeIdRegistry::NewTypeId, [&](intptr_t) {
        const int32_t id = answers.back();
        answers.pop_back();
        return id;
    });
    for (const int32_t expected : {-5, 1, 1}) EXPECT_EQ(typeId.Get(), expected);
}

}  // namespace
