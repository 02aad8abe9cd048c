// The member gate, which keeps the members with flag 64 from a caller that is no add-in.
#pragma once

#include "standin/host/extension_registry.h"

namespace standin {

// Decides by the caller's add-in id alone. An add-in gets false and `shown` is left untouched; any
// other caller gets true and the reduced table in `shown`, while `table` itself is not changed.
class MemberGate {
public:
    IJSMemberGate* Gate() { return facet_.As<IJSMemberGate>(); }

private:
    static constexpr uint64_t kForAddIns = 64;

    static const VirtualTable<MemberGate>& Table() {
        static const auto table = VirtualTable<MemberGate>()
                                      .Serve<&MemberGate::FilterMembers>(IJSMemberGate::FilterMembers)
                                      .Serve<&MemberGate::BeforeMemberCall>(IJSMemberGate::BeforeMemberCall);
        return table;
    }

    bool FilterMembers(const QString& /*className*/, const JSContextEnv& context, JSMemberTable* table,
                       JSMemberTable* shown) const {
        if (context.addInId != kNoAddIn) return false;
        for (const auto& [index, member] : table->members) {
            // Flags 65 contain 64, so that member is left out; flags 3 do not, so it is copied.
            // Members keep their index, which may leave gaps.
            if ((member.builderWords[ExtensionRegistry::kFlags] & kForAddIns) == 0) shown->members[index] = member;
        }
        return true;
    }
    void BeforeMemberCall() const {}

    Facet facet_ = Table().FacetOf(this);
};

}  // namespace standin
