/*
 * Has a class describe itself and turns the result into what the peer receives. DescribeClass
 * gives the registrar an empty list to fill; each added member yields a description on which
 * parameters and return type are then set. The list is then flattened into plain records, which
 * can outlive it, and these are converted separately for the channel.
 */
#include "ide/member_descriptions.h"

#include "ide/channel/request.h"
#include "ide/value_conversion.h"

namespace {

constexpr auto kNoTypeId = static_cast<uint32_t>(kUntyped);

int32_t TypeCodeOf(uint32_t kind) {
    // A kind beyond 16 bits counts as untyped. Cast without this check, 0x10003 would lose its
    // upper half and pass for 3, which is VT_I4.
    const auto type =
        kind <= std::numeric_limits<VARTYPE>::max() ? ToJdeVarType(static_cast<VARTYPE>(kind)) : std::nullopt;
    return type ? static_cast<int32_t>(*type) : kUntyped;
}

JdeMemberKind ToJdeMemberKind(MemberKind kind) {
    if (kind == MemberKind::Method) return JdeMemberKind::Method;
    // Whatever is neither a method nor read-only is reported as writable.
    return kind == MemberKind::ReadOnly ? JdeMemberKind::ReadOnly : JdeMemberKind::ReadWrite;
}

NJdeIpcVar ParamRecordToIpc(const JdeParamRecord& parameter) {
    // The order is the format: name, type code, type id, optional flag.
    return NJdeIpcVar::ListOf(NJdeIpcVar::FromText(parameter.name), NJdeIpcVar::FromInt32(parameter.typeCode),
                              NJdeIpcVar::FromInt32(parameter.typeId),
                              NJdeIpcVar::FromInt32(static_cast<int32_t>(parameter.optional)));
}

NJdeIpcVar MemberRecordToIpc(const JdeMemberRecord& member) {
    const JdeSignature& signature = member.signature;
    // The peer reads these by position: kind, name, index, type code and type id of the result,
    // then the parameters.
    return NJdeIpcVar::ListOf(
        NJdeIpcVar::FromInt32(static_cast<int32_t>(member.kind)), NJdeIpcVar::FromText(member.name),
        NJdeIpcVar::FromInt32(member.index), NJdeIpcVar::FromInt32(signature.resultTypeCode),
        NJdeIpcVar::FromInt32(signature.resultTypeId), NJdeIpcVar::ListFrom(signature.parameters, ParamRecordToIpc));
}

}  // namespace

// The list owns the memory, so this only lets go of the content.
void* NJSPropertyInfo::Destroy(uint32_t /*flags*/) {
    Reset();
    return this;
}

int32_t NJSPropertyInfo::AddParam(uint32_t kind, const char16_t* name, uint32_t optional) {
    return AddTypedParam(kind, kNoTypeId, name, optional);
}

int32_t NJSPropertyInfo::SetReturnVt(uint32_t kind) {
    return SetReturnType(kind, kNoTypeId);
}

int32_t NJSPropertyInfo::AddTypedParam(uint32_t kind, uint32_t typeId, const char16_t* name, uint32_t optional) {
    // Parameters keep the order of the calls. A null name becomes an empty one, and a kind without
    // a type code is still added, as untyped, so later positions do not shift.
    signature_.parameters.push_back({name ? name : u"", TypeCodeOf(kind), static_cast<int32_t>(typeId), optional});
    return 0;
}

int32_t NJSPropertyInfo::SetReturnTypeName(uint32_t kind, const char16_t* /*typeName*/) {
    // Only the code is set: the name is dropped, and a type id from an earlier call stays.
    signature_.resultTypeCode = TypeCodeOf(kind);
    return 0;
}

int32_t NJSPropertyInfo::SetReturnType(uint32_t kind, uint32_t typeId) {
    signature_.resultTypeCode = TypeCodeOf(kind);
    signature_.resultTypeId = static_cast<int32_t>(typeId);
    return 0;
}

int32_t NJSPropertyInfo::Reset() {
    // Clears the parameters and the result alike, so a description can be filled again from the
    // start.
    signature_ = {};
    return 0;
}

int32_t NJSPropertyInfo::AddOutValue(uint32_t /*kind*/, const char16_t* /*name*/) {
    // An out value is not listed as a parameter. It makes the member return a variant, replacing a
    // return type set before.
    return SetReturnVt(VT_VARIANT);
}

int32_t NJSPropertyInfo::AddTypedOutValue(uint32_t kind, uint32_t /*typeId*/, const char16_t* name) {
    return AddOutValue(kind, name);
}

IJSPropertyInfo* JdePropertyList::Add(const char16_t* name, MemberKind kind, uint32_t index, bool replaces) {
    const auto [place, isNew] = entries_.try_emplace(name ? name : u"");
    // A name that is taken keeps its first description, and the null tells the caller that there
    // is nothing to fill in. A null name counts as the empty one, so two of them collide as well.
    if (!isNew && !replaces) return nullptr;
    // Replacing starts from an empty description, so no parameters of the former member remain.
    place->second = {{}, kind, static_cast<uint16_t>(index)};
    // Points into the list's own entry, so the caller may fill it in but must not free it or use
    // it after the list.
    return &place->second.description;
}

IJSPropertyInfo* JdePropertyList::AddProperty(const char16_t* name, MemberKind kind, uint32_t index,
                                              uint32_t /*flags*/) {
    return Add(name, kind, index, false);
}

IJSPropertyInfo* JdePropertyList::AddOrReplaceProperty(const char16_t* name, MemberKind kind, uint32_t index,
                                                       uint32_t /*flags*/) {
    return Add(name, kind, index, true);
}

// A description that is never filled in reads as none.
void JdePropertyList::AddSimpleProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t /*flags*/) {
    Add(name, kind, index, false);
}

std::vector<JdeMemberRecord> JdePropertyList::BuildMemberRecords() const {
    std::vector<JdeMemberRecord> records;
    records.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        // The signature is read only now, after the registrar has finished, because parameters are
        // added after the member itself.
        records.push_back({ToJdeMemberKind(entry.kind), name, entry.index, entry.description.Signature()});
    }
    return records;
}

JdeClassDescription DescribeClass(JSApiRegistrar registrar, void* object) {
    JdeClassDescription description;
    JdePropertyList list;
    // The registrar fills in the three statics and the list in one call, with a default context
    // environment. The object is passed on as it is, also when it is null.
    registrar(object, JSContextEnv{}, description.get, description.set, description.execute, &list);
    // The list ends with this function, so its content has to move into records before the return.
    description.members = list.BuildMemberRecords();
    return description;
}

NJdeIpcVar MemberRecordsToIpc(const JdeClassDescription& description) {
    // The same reply form as for a type that a host describes, but the members carry type codes
    // and ids of their own.
    return jdeipc::DescriptionReply(jdeipc::AddressOf(description.get), jdeipc::AddressOf(description.set),
                                    jdeipc::AddressOf(description.execute),
                                    NJdeIpcVar::ListFrom(description.members, MemberRecordToIpc));
}
