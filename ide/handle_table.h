// What has been handed out to the development environment, and so is all that it may name.
#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "ide/channel/request.h"
#include "ide/member_descriptions.h"

// References that the environment never gives back stay taken: the table may be dropped when the application has gone.
class JdeHandleTable {
public:
    using Address = jdeipc::Address;

    // Takes a reference for the environment. Either may be null: an untyped object can only be passed as an argument,
    // and a class without an object is an enumeration.
    void HandOut(IUnknown* object, JSApiRegistrar registrar);
    // Skips an address that is no handle.
    void GiveBack(Address object);
    void HandOutStatics(Address registrar, const JdeClassDescription& description);

    // Everywhere below, the object 0 is accepted: the statics check for it themselves.
    bool IsObject(Address object) const { return object == 0 || objects_.contains(object); }
    bool MayDescribe(Address registrar, Address object) const;
    // Whether the operation is, for this kind of request, the static of a class that the object was handed out with.
    // The index is the static's to check: a class serves more than it describes, the members that it hides from this
    // context.
    bool MayCall(jdeipc::RequestKind kind, Address operation, Address object) const;

private:
    struct ObjectHandle {
        uint64_t references = 0;
        std::set<Address> registrars;
    };

    bool IsOfClass(Address object, Address registrar) const;

    std::unordered_map<Address, ObjectHandle> objects_;
    // The classes that results have been handed out with.
    std::set<Address> registrars_;
    // Classes may share a static, and one address may serve in several roles.
    std::map<std::pair<jdeipc::RequestKind, Address>, std::set<Address>> registrarsOfStatic_;
};
