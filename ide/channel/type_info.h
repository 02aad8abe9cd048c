// How a host that leaves its requests to the channel describes its types.
#pragma once

#include <deque>
#include <string>

#include "ide/channel/ipc_var.h"

namespace jdeipc {

// Hosts call the entries of these two by number: the order is fixed.
struct IApiFuncInfo {
    virtual void AddParam(const char16_t* name, uint32_t type) = 0;

protected:
    ~IApiFuncInfo() = default;
};

struct IApiTypeInfo {
    virtual void SetGetter(Address getter) = 0;
    virtual void SetSetter(Address setter) = 0;
    virtual void SetExecuter(Address executer) = 0;
    // The channel only carries the kind and the extra value. The answer lasts as long as the type description.
    virtual IApiFuncInfo* AddFunction(uint32_t kind, const char16_t* name, Address function, uint32_t extra) = 0;

protected:
    ~IApiTypeInfo() = default;
};

using TypeDescriber = void (*)(const NJdeIpcVar& object, IApiTypeInfo& type);

// The dispatchers. Each is given the function that its type added for the member.
using Getter = void (*)(Address function, const NJdeIpcVar& object, NJdeIpcVar& result, Address& resultDescriber,
                        NJdeIpcVar& error);
using Setter = void (*)(Address function, const NJdeIpcVar& object, NJdeIpcVar& value, NJdeIpcVar& error);
using Executer = void (*)(Address function, const NJdeIpcVar& object, NJdeIpcVarList& arguments, NJdeIpcVar& result,
                          Address& resultDescriber, NJdeIpcVar& error);

using FunctionTable = std::vector<Address>;

}  // namespace jdeipc

struct NApiFuncInfo final : jdeipc::IApiFuncInfo {
    struct Parameter {
        std::u16string name;
        uint32_t type;
    };

    void AddParam(const char16_t* parameterName, uint32_t type) override;

    uint32_t kind = 0;
    std::u16string name;
    int32_t tableIndex = 0;
    uint32_t extra = 0;
    std::vector<Parameter> parameters;
};

struct NApiTypeInfo final : jdeipc::IApiTypeInfo {
    explicit NApiTypeInfo(jdeipc::FunctionTable& tableToFill) : table(tableToFill) {}

    void SetGetter(jdeipc::Address address) override { getter = address; }
    void SetSetter(jdeipc::Address address) override { setter = address; }
    void SetExecuter(jdeipc::Address address) override { executer = address; }
    jdeipc::IApiFuncInfo* AddFunction(uint32_t kind, const char16_t* name, jdeipc::Address function,
                                      uint32_t extra) override;

    jdeipc::Address getter = 0;
    jdeipc::Address setter = 0;
    jdeipc::Address executer = 0;
    std::deque<NApiFuncInfo> members;  // they stay where they are while more are added
    jdeipc::FunctionTable& table;
};

// [getter, setter, executer, [[kind, name, table index, extra, [[parameter name, type], ...]], ...]]
NJdeIpcVar TypeInfoToVar(const NApiTypeInfo& type);
