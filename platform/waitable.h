// The kernel objects that can be waited for. Internal to the platform library.
#pragma once

#include <unistd.h>

#include <utility>

#include "platform/kernel_object.h"

class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    Descriptor(Descriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
    ~Descriptor() {
        if (value_ >= 0) close(value_);
    }

    int Get() const { return value_; }
    explicit operator bool() const { return value_ >= 0; }

private:
    int value_;
};

// Signalled while its descriptor is readable.
class Waitable : public KernelObject {
public:
    explicit Waitable(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

    int File() const { return descriptor_.Get(); }
    // Called when it was seen signalled. False when another waiter has been quicker.
    virtual bool TakeSignal() { return true; }

private:
    Descriptor descriptor_;
};
