// The reference count of the objects that the library hands to the host.
#pragma once

#include <atomic>

#include "platform/owners.h"

// Bit 0 of a deleting destructor's flags: free the object's memory too.
inline constexpr uint32_t kFreeMemory = 1;

// What a deleting destructor does. Its caller expects the address back even when that has been freed.
template <class Object>
void* DestroyObject(Object* object, uint32_t flags) {
    const auto address = reinterpret_cast<uintptr_t>(object);
    (flags & kFreeMemory) != 0 ? delete object : object->~Object();
    return reinterpret_cast<void*>(address);
}

// The interface declares `Destroy`, its deleting destructor, wherever its table has it. An object starts with one
// reference.
template <class Interface>
class NJCNQ_RefCountWarp : public Interface {
public:
    NJCNQ_RefCountWarp() = default;
    NJCNQ_RefCountWarp(const NJCNQ_RefCountWarp&) = delete;
    NJCNQ_RefCountWarp& operator=(const NJCNQ_RefCountWarp&) = delete;

    uint32_t AddRef() override { return ++references_; }
    uint32_t Release() override {
        const uint32_t left = --references_;
        if (left == 0) Destroy(kFreeMemory);
        return left;
    }
    void* Destroy(uint32_t flags) override { return DestroyObject(this, flags); }

protected:
    // Its two slots come after the interface's entries.
    virtual ~NJCNQ_RefCountWarp() = default;

private:
    friend void* DestroyObject<>(NJCNQ_RefCountWarp* object, uint32_t flags);

    std::atomic<uint32_t> references_ = 1;
};

// Answers IUnknown and its interface.
template <class Interface>
class NJCUnknownWarp : public NJCNQ_RefCountWarp<Interface> {
public:
    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = iid == IUnknown::kIid || iid == Interface::kIid ? ComPtr<Interface>::Share(this).Detach() : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
};

template <class Object, class... Arguments>
ComPtr<Object> MakeCounted(Arguments&&... arguments) {
    return ComPtr<Object>::Adopt(new Object(std::forward<Arguments>(arguments)...));
}
