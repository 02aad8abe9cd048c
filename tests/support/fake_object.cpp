/*
 * Poses as a COM object through a table of function pointers that tests fill entry by entry.
 * Calling an entry that was not served fails the test. Interfaces are looked up in a list, and
 * references are counted so that the destructor can check the balance.
 */
#include "tests/support/fake_object.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

HRESULT Unserved() {
    ADD_FAILURE() << "an entry was called that the test does not serve";
    return E_NOTIMPL;
}

}  // namespace

FakeObject::FakeObject() {
    virtualTable_ = entries_.data();
    // Comes before the Serve calls, which would otherwise be overwritten.
    entries_.fill(reinterpret_cast<void*>(&Unserved));
    Serve<0>([this](const IID& iid, void** object) {
        const auto found = std::ranges::find(interfaces_, iid, &std::pair<IID, FakeObject*>::first);
        *object = found != interfaces_.end() ? found->second->HandOut() : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    });
    Serve<1>([this] { return ++references_; });
    Serve<2>([this] {
        // The first reference is the fake's own, so a release at 1 is one too many.
        EXPECT_GT(references_, 1U) << "a reference was released that was never taken";
        return --references_;
    });
    Answers(IUnknown::kIid);
}

FakeObject::~FakeObject() {
    EXPECT_EQ(references_, 1U) << "references do not balance";
}

FakeObject& FakeObject::Answers(const IID& iid, FakeObject& other) {
    // Put in front, so a later answer for the same interface wins.
    interfaces_.emplace(interfaces_.begin(), iid, &other);
    return *this;
}

FakeObject& FakeObject::HasClassCode(uint32_t code) {
    Core().Serve(INModelCore::ClassCode, [code] { return code; });
    return *this;
}

FakeObject& FakeObject::Core() {
    // Made once; later class codes only replace what its entry serves.
    if (!core_) {
        core_ = std::make_unique<FakeObject>();
        Answers(INModelObject::kIid).As<INModelObject>()->core = core_->As<INModelCore>();
    }
    return *core_;
}
