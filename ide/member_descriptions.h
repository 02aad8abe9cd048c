// The members of a binding class, collected from its registrar for the development environment.
#pragma once

#include <map>
#include <string>

#include "ide/channel/ipc_var.h"
#include "runtime/binding_class.h"

// Stands for the type code or type id of what has none.
inline constexpr int32_t kUntyped = -1;

struct JdeParamRecord {
    std::u16string name;
    int32_t typeCode;  // a JdeVarType
    int32_t typeId;
    uint32_t optional;
};

struct JdeSignature {
    int32_t resultTypeCode = kUntyped;
    int32_t resultTypeId = kUntyped;
    std::vector<JdeParamRecord> parameters;
};

// The environment's numbers, which are not the host's.
enum class JdeMemberKind : int32_t { ReadOnly = 2, ReadWrite = 3, Method = 4 };

struct JdeMemberRecord {
    JdeMemberKind kind;
    std::u16string name;
    uint16_t index;
    JdeSignature signature;
};

struct JdeClassDescription {
    JSApiGetOperation get = nullptr;
    JSApiSetOperation set = nullptr;
    JSApiExecuteOperation execute = nullptr;
    std::vector<JdeMemberRecord> members;
};

// Out values are not described: a member that has any answers a value of any kind.
class NJSPropertyInfo final : public IJSPropertyInfo {
public:
    const JdeSignature& Signature() const { return signature_; }

    void* Destroy(uint32_t flags) override;
    int32_t AddParam(uint32_t kind, const char16_t* name, uint32_t optional) override;
    int32_t SetReturnVt(uint32_t kind) override;
    int32_t AddTypedParam(uint32_t kind, uint32_t typeId, const char16_t* name, uint32_t optional) override;
    int32_t SetReturnTypeName(uint32_t kind, const char16_t* typeName) override;
    int32_t SetReturnType(uint32_t kind, uint32_t typeId) override;
    int32_t Reset() override;
    int32_t AddOutValue(uint32_t kind, const char16_t* name) override;
    int32_t AddTypedOutValue(uint32_t kind, uint32_t typeId, const char16_t* name) override;

private:
    JdeSignature signature_;
};

// A name that is known keeps its member, and its second registration gets null, unless that asks to replace it.
class JdePropertyList final : public IJSPropertyList {
public:
    IJSPropertyInfo* AddProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags) override;
    IJSPropertyInfo* AddOrReplaceProperty(const char16_t* name, MemberKind kind, uint32_t index,
                                          uint32_t flags) override;
    void AddSimpleProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags) override;
    // The rest of the host's table.
    virtual HRESULT Unused3() { return S_OK; }
    virtual HRESULT Unused4() { return E_FAIL; }
    virtual HRESULT Unused5() { return E_FAIL; }

    std::vector<JdeMemberRecord> BuildMemberRecords() const;

private:
    struct Entry {
        NJSPropertyInfo description;
        MemberKind kind;
        uint16_t index;
    };

    IJSPropertyInfo* Add(const char16_t* name, MemberKind kind, uint32_t index, bool replaces);

    std::map<std::u16string, Entry> entries_;
};

// What the class shows to a caller that is no add-in.
JdeClassDescription DescribeClass(JSApiRegistrar registrar, void* object);

// [get, set, execute, [[kind, name, index, type code, type id, [[name, type code, type id, optional], ...]], ...]]
NJdeIpcVar MemberRecordsToIpc(const JdeClassDescription& description);
