// Foreign interfaces, of which only scattered entries are known.
//
//     struct IJSHostApp : Interface<IJSHostApp> {
//         static constexpr Slot<34, IJSApiRuntime*()> Runtime{};
//     };
//     IJSApiRuntime* runtime = IJSHostApp::Runtime(app);
//
// Callers and servers (stand-ins, fakes) both go through the one declaration, so they cannot disagree.
#pragma once

#include <cstddef>

// An entry of an object's virtual table, which takes the object and then the given parameters.
template <class Result, class... Parameters>
auto EntryOf(void* object, size_t entry) {
    using Function = Result (*)(void*, Parameters...);
    return (*static_cast<const Function* const*>(object))[entry];
}

template <class Owner, size_t Entry, class Signature>
struct InterfaceSlot;

template <class Owner, size_t Entry, class Result, class... Parameters>
struct InterfaceSlot<Owner, Entry, Result(Parameters...)> {
    Result operator()(Owner* object, Parameters... arguments) const {
        return EntryOf<Result, Parameters...>(object, Entry)(object, static_cast<Parameters&&>(arguments)...);
    }
};

// An entry whose parameter list ends with an ellipsis.
template <class Owner, size_t Entry, class Result, class... Parameters>
struct InterfaceSlot<Owner, Entry, Result(Parameters..., ...)> {
    template <class... Further>
    Result operator()(Owner* object, Parameters... arguments, Further... further) const {
        using Function = Result (*)(void*, Parameters..., ...);
        return (*reinterpret_cast<const Function* const*>(object))[Entry](object, arguments..., further...);
    }
};

// The base of an interface that is not known to begin with IUnknown: no reference to it is ever counted.
struct Uncounted {};

template <class Self, class Base = Uncounted>
struct Interface : Base {
    template <size_t Entry, class Signature>
    using Slot = InterfaceSlot<Self, Entry, Signature>;

protected:
    ~Interface() = default;
};
