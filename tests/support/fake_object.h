// A COM object whose entries a test serves one by one, with their true signatures.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/application.h"

// It starts with the test's one reference, and fails the test if it ends with another count or if an entry is called
// that nobody serves.
class FakeObject {
public:
    FakeObject();
    FakeObject(const FakeObject&) = delete;
    FakeObject& operator=(const FakeObject&) = delete;
    ~FakeObject();

    // Serve(IJSHostApp::Runtime, [&] { return ...; })
    template <class Owner, size_t Entry, class Signature>
    FakeObject& Serve(InterfaceSlot<Owner, Entry, Signature> /*slot*/,
                      std::type_identity_t<std::function<Signature>> handler) {
        return Serve<Entry>(std::move(handler));
    }

    // For an entry that only a member table knows: Serve<12>([&](BSTR name) { return S_OK; })
    template <size_t Entry, class Handler>
    FakeObject& Serve(Handler handler) {
        std::function function(std::move(handler));
        std::get<Entry>(entries_) = reinterpret_cast<void*>(TrampolineFor<Entry>(function));
        handlers_[Entry] = std::move(function);
        return *this;
    }

    // Serves an entry that only hands out another object, borrowed.
    template <class Owner, size_t Entry, class Answer, class... Parameters>
    FakeObject& Link(InterfaceSlot<Owner, Entry, Answer*(Parameters...)> slot, FakeObject& answer) {
        return Serve(slot, [&answer](Parameters...) { return answer.As<Answer>(); });
    }

    // QueryInterface gives this object, or another one, for the id. IUnknown is answered from the start.
    FakeObject& Answers(const IID& iid) { return Answers(iid, *this); }
    FakeObject& Answers(const IID& iid, FakeObject& other);
    // Makes it an object of the model, whose core is Core().
    FakeObject& HasClassCode(uint32_t code);
    FakeObject& Core();
    // A pointer that the library reads as data, at a byte offset from the interface pointer.
    void*& Field(size_t offset) { return fields_.at(offset / sizeof(void*) - 1); }

    template <class Interface = IUnknown>
    Interface* As() {
        return reinterpret_cast<Interface*>(this);
    }
    // With a reference for the receiver, as an entry writes it to an out pointer.
    template <class Interface = IUnknown>
    Interface* HandOut() {
        ++references_;
        return As<Interface>();
    }
    uint32_t References() const { return references_; }

private:
    template <size_t Entry, class Result, class... Parameters>
    static auto TrampolineFor(const std::function<Result(Parameters...)>& /*handler*/) {
        return +[](FakeObject* self, Parameters... arguments) -> Result {
            return std::any_cast<std::function<Result(Parameters...)>&>(self->handlers_.at(Entry))(
                std::forward<Parameters>(arguments)...);
        };
    }

    void** virtualTable_;
    std::array<void*, 15> fields_{};
    std::array<void*, 1024> entries_{};
    std::map<size_t, std::any> handlers_;
    std::vector<std::pair<IID, FakeObject*>> interfaces_;
    std::unique_ptr<FakeObject> core_;
    uint32_t references_ = 1;
};
