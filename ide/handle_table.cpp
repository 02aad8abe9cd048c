/*
 * Keeps count of the objects and classes given to the environment, and answers from that whether a
 * request may use an address. Handing out fills the tables, giving back takes objects out again,
 * and the checks only look things up. Classes and their statics stay known after their last object
 * has gone.
 */
#include "ide/handle_table.h"

#include <algorithm>

using jdeipc::AddressOf;
using jdeipc::RequestKind;

void JdeHandleTable::HandOut(IUnknown* object, JSApiRegistrar registrar) {
    if (registrar) registrars_.insert(AddressOf(registrar));
    if (!object) return;
    ObjectHandle& handle = objects_[AddressOf(object)];
    // Each handing out takes one reference and each giving back releases one, so an object handed
    // out twice stays a handle until the second return.
    ++handle.references;
    object->AddRef();
    if (registrar) handle.registrars.insert(AddressOf(registrar));
}

void JdeHandleTable::GiveBack(Address object) {
    const auto entry = objects_.find(object);
    // Nothing is dereferenced before the address has been found here.
    if (entry == objects_.end()) return;
    // Released last, as that may run code that serves another request.
    const auto reference = ComPtr<IUnknown>::Adopt(reinterpret_cast<IUnknown*>(object));
    if (--entry->second.references == 0) objects_.erase(entry);
}

void JdeHandleTable::HandOutStatics(Address registrar, const JdeClassDescription& description) {
    const auto enter = [&](RequestKind role, Address operation) {
        // A class may lack a static. Its 0 is not entered, so a request with operation 0 finds no
        // entry.
        if (operation != 0) registrarsOfStatic_[{role, operation}].insert(registrar);
    };
    enter(RequestKind::Get, AddressOf(description.get));
    enter(RequestKind::Set, AddressOf(description.set));
    enter(RequestKind::Call, AddressOf(description.execute));
}

bool JdeHandleTable::IsOfClass(Address object, Address registrar) const {
    const auto entry = objects_.find(object);
    // An object handed out without a registrar is known, yet belongs to no class.
    return object == 0 || (entry != objects_.end() && entry->second.registrars.contains(registrar));
}

bool JdeHandleTable::MayDescribe(Address registrar, Address object) const {
    return registrars_.contains(registrar) && IsOfClass(object, registrar);
}

bool JdeHandleTable::MayCall(RequestKind kind, Address operation, Address object) const {
    const auto entry = registrarsOfStatic_.find({kind, operation});
    // One match is enough: where two classes share a static, the object may be of either.
    return entry != registrarsOfStatic_.end() &&
           std::ranges::any_of(entry->second, [&](Address registrar) { return IsOfClass(object, registrar); });
}
