// A member registry that writes down what it is told.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/binding_class.h"

std::string Narrow(std::u16string_view text);

struct RegisteredMember final : IJSPropertyInfo {
    std::string name;
    MemberKind kind = MemberKind::Method;
    int index = 0;
    uint32_t flags = 0;
    // Every call, as in "add Url:8 Overwrite:12? -> 3/8773 out Data:8". It begins with "add", "replace" or "simple".
    std::string calls;

    void* Destroy(uint32_t) override { return this; }
    int32_t AddParam(uint32_t type, const char16_t* parameter, uint32_t optional) override;
    int32_t SetReturnVt(uint32_t type) override;
    int32_t AddTypedParam(uint32_t type, uint32_t typeId, const char16_t* parameter, uint32_t optional) override;
    int32_t SetReturnTypeName(uint32_t type, const char16_t* typeName) override;
    int32_t SetReturnType(uint32_t type, uint32_t typeId) override;
    int32_t Reset() override;
    int32_t AddOutValue(uint32_t type, const char16_t* key) override;
    int32_t AddTypedOutValue(uint32_t type, uint32_t typeId, const char16_t* key) override;

private:
    int32_t Note(const std::string& call);
};

struct MemberList final : IJSPropertyList {
    std::deque<RegisteredMember> members;
    bool answersNull = false;

    IJSPropertyInfo* AddProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags) override;
    IJSPropertyInfo* AddOrReplaceProperty(const char16_t* name, MemberKind kind, uint32_t index,
                                          uint32_t flags) override;
    void AddSimpleProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags) override;

    // The last one of that name, or null.
    const RegisteredMember* Find(std::string_view name) const;
    // Throws when there is none.
    const RegisteredMember& operator[](std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    IJSPropertyInfo* Add(const char* how, const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags);
};
