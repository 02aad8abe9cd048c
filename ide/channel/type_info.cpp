/*
 * Collects what a host tells about a type and turns it into the nested list that the peer
 * receives. Function addresses go into a separate table, and the peer gets only their indices in
 * it; the three dispatchers travel as addresses.
 */
#include "ide/channel/type_info.h"

#include "ide/channel/request.h"

namespace {

// The bits are kept and only the tag is signed: 0xFFFFFFFF travels as -1.
NJdeIpcVar WordToVar(uint32_t word) {
    return NJdeIpcVar::FromBits(JdeVarType::Int32, word);
}

NJdeIpcVar ParameterToVar(const NApiFuncInfo::Parameter& parameter) {
    return NJdeIpcVar::ListOf(NJdeIpcVar::FromText(parameter.name), WordToVar(parameter.type));
}

NJdeIpcVar FuncInfoToVar(const NApiFuncInfo& member) {
    return NJdeIpcVar::ListOf(WordToVar(member.kind), NJdeIpcVar::FromText(member.name),
                              NJdeIpcVar::FromInt32(member.tableIndex), WordToVar(member.extra),
                              NJdeIpcVar::ListFrom(member.parameters, ParameterToVar));
}

}  // namespace

void NApiFuncInfo::AddParam(const char16_t* parameterName, uint32_t type) {
    parameters.push_back({parameterName ? parameterName : u"", type});
}

jdeipc::IApiFuncInfo* NApiTypeInfo::AddFunction(uint32_t kind, const char16_t* name, jdeipc::Address function,
                                                uint32_t extra) {
    // The table belongs to the caller and may already hold entries, so the index comes from its
    // size after the push: with five entries before, the new member gets 5.
    table.push_back(function);
    NApiFuncInfo& member = members.emplace_back();
    member.kind = kind;
    member.name = name ? name : u"";
    member.tableIndex = static_cast<int32_t>(table.size() - 1);
    member.extra = extra;
    // The host adds parameters through this pointer, which later additions must leave valid.
    return &member;
}

NJdeIpcVar TypeInfoToVar(const NApiTypeInfo& type) {
    return jdeipc::DescriptionReply(type.getter, type.setter, type.executer,
                                    NJdeIpcVar::ListFrom(type.members, FuncInfoToVar));
}
