// Serves a foreign interface from member functions, through the Slot declarations that its callers use.
//
//     static const auto table = VirtualTable<Range>().Counted().Serve<&Range::Row>(RangeEntries::Row);
//     Facet facet = table.FacetOf(this);  // its address is the interface pointer
//
// A member takes as many of the entry's leading parameters as it has a use for. Where it leaves the out pointer at the
// end of an entry, its result is delivered there. It fails by throwing a Refusal.
#pragma once

#include <array>
#include <functional>
#include <tuple>

#include "platform/slot.h"
#include "runtime/qt_text.h"
#include "runtime/ref_counted.h"

namespace standin {

struct Refusal {
    HRESULT status;
};

inline void Require(bool condition, HRESULT otherwise = E_INVALIDARG) {
    if (!condition) throw Refusal{otherwise};
}

inline void Check(HRESULT status) {
    Require(Succeeded(status), status);
}

// Adds what NJCUnknownWarp needs to an interface that has no deleting destructor.
template <class Interface>
struct Destroyable : Interface {
    virtual void* Destroy(uint32_t flags) = 0;
};

using EntryPoint = void (*)();

// One interface of an object, which may have several.
struct Facet {
    const EntryPoint* table;
    void* server;

    template <class Interface = IUnknown>
    Interface* As() {
        return reinterpret_cast<Interface*>(this);
    }
};

// Ends a QueryInterface with the interface that was found, or with none.
inline HRESULT AnswerQuery(IUnknown* found, void** object) {
    if (!object) return E_POINTER;
    *object = ComPtr<IUnknown>::Share(found).Detach();
    return found ? S_OK : E_NOINTERFACE;
}

template <class Value>
void Deliver(Value value, Value* out) {
    *out = value;
}
inline void Deliver(bool value, VARIANT_BOOL* out) {
    *out = ToVariantBool(value);
}
inline void Deliver(const QString& value, BSTR* out) {
    *out = Bstr(WideView(value)).Detach();
}
inline void Deliver(nwf::NComVariant value, VARIANT* out) {
    *out = value.Detach();
}

// The member through which a collection hands out its enumerator.
inline constexpr DISPID DISPID_NEWENUM = -4;

struct UnknownEntries : Interface<UnknownEntries> {
    static constexpr Slot<0, HRESULT(const IID& iid, void** object)> QueryInterface{};
    static constexpr Slot<1, uint32_t()> AddRef{};
    static constexpr Slot<2, uint32_t()> Release{};
};

// What the entries answer that nobody serves. Null is for an interface whose entries hand out services.
enum class Unserved { NotImplemented, Null };

template <class Server>
class VirtualTable {
public:
    explicit VirtualTable(Unserved unserved = Unserved::NotImplemented) {
        entries_.fill(unserved == Unserved::Null ? Erase(&AnswerNull) : Erase(&AnswerNotImplemented));
    }

    template <auto Member, class Owner, size_t Entry, class Result, class... Parameters>
    VirtualTable& Serve(InterfaceSlot<Owner, Entry, Result(Parameters...)> /*slot*/) {
        std::get<Entry>(entries_) = Erase(&Enter<Member, Result, Parameters...>);
        return *this;
    }

    // The further arguments of a variadic entry are not read.
    template <auto Member, class Owner, size_t Entry, class Result, class... Parameters>
    VirtualTable& Serve(InterfaceSlot<Owner, Entry, Result(Parameters..., ...)> /*slot*/) {
        return Serve<Member>(InterfaceSlot<Owner, Entry, Result(Parameters...)>{});
    }

    // E_NOTIMPL, in a table whose other entries answer null.
    template <class Owner, size_t Entry, class... Parameters>
    VirtualTable& Refuse(InterfaceSlot<Owner, Entry, HRESULT(Parameters...)> /*slot*/) {
        std::get<Entry>(entries_) = Erase(&AnswerNotImplemented);
        return *this;
    }

    // Serves the entries of IUnknown.
    VirtualTable& Counted() { return CountedWith<&Server::QueryInterface>(); }
    // For a facet that answers other queries than its object does.
    template <auto Query>
    VirtualTable& CountedWith() {
        Serve<Query>(UnknownEntries::QueryInterface);
        Serve<&Server::AddRef>(UnknownEntries::AddRef);
        return Serve<&Server::Release>(UnknownEntries::Release);
    }

    // The table must outlive the facet.
    Facet FacetOf(Server* server) const { return {entries_.data(), server}; }

private:
    // The caller clears the arguments away, so these two stand for any signature.
    static void* AnswerNull() { return nullptr; }
    static HRESULT AnswerNotImplemented() { return E_NOTIMPL; }

    static EntryPoint Erase(auto function) { return reinterpret_cast<EntryPoint>(function); }

    template <auto Member, size_t Count, class Arguments>
    static auto CallWithLeading(Server& server, const Arguments& arguments) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return std::invoke(Member, server, std::get<I>(arguments)...);
        }
        (std::make_index_sequence<Count>());
    }

    template <class Result, class Class, class... Taken>
    static constexpr size_t CountOf(Result (Class::*)(Taken...)) {
        return sizeof...(Taken);
    }
    template <class Result, class Class, class... Taken>
    static constexpr size_t CountOf(Result (Class::*)(Taken...) const) {
        return sizeof...(Taken);
    }

    template <auto Member, class Result, class... Parameters>
    static Result Enter(Facet* facet, Parameters... parameters) {
        constexpr size_t kTaken = CountOf(Member);
        const auto arguments = std::tie(parameters...);
        const auto call = [&] {
            return CallWithLeading<Member, kTaken>(*static_cast<Server*>(facet->server), arguments);
        };
        if constexpr (!std::same_as<Result, HRESULT>) {
            return call();
        } else {
            try {
                if constexpr (std::is_void_v<decltype(call())>) {
                    call();
                } else if constexpr (kTaken == sizeof...(Parameters)) {
                    return call();
                } else {
                    auto* out = std::get<sizeof...(Parameters) - 1>(arguments);
                    Require(out != nullptr, E_POINTER);
                    Deliver(call(), out);
                }
                return S_OK;
            } catch (const Refusal& refusal) {
                return refusal.status;
            }
        }
    }

    std::array<EntryPoint, 1024> entries_;
};

}  // namespace standin
