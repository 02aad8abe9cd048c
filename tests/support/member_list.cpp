/*
 * Records the calls by which a binding class registers its members, as text that a test can
 * compare. MemberList adds a RegisteredMember for each registration and hands it out as the
 * property info; the calls that then describe parameters and results go through Note, which
 * appends them to that member's text. A test reads the record back by name through Find or the
 * index operator.
 */
#include "tests/support/member_list.h"

#include <stdexcept>

#include "runtime/qt_text.h"

namespace {

std::string TypeText(uint32_t type, uint32_t typeId) {
    return std::to_string(type) + '/' + std::to_string(typeId);
}

// A null name is written as (null) before the colon and an empty one as nothing, so the two stay
// apart in the record.
std::string NameText(const char16_t* name) {
    return (name ? Narrow(name) : "(null)") + ':';
}

}  // namespace

std::string Narrow(std::u16string_view text) {
    return ToQString(text).toStdString();
}

// The leading space parts the call from the text before it, which Add starts with the way the
// member was registered. Zero is S_OK, so the caller sees a success.
int32_t RegisteredMember::Note(const std::string& call) {
    calls += ' ' + call;
    return 0;
}

// The flag is used as a repeat count for the question mark: 1 gives "Overwrite:12?" and 0 gives
// "Overwrite:12".
int32_t RegisteredMember::AddParam(uint32_t type, const char16_t* parameter, uint32_t optional) {
    return Note(NameText(parameter) + std::to_string(type) + std::string(optional, '?'));
}

int32_t RegisteredMember::AddTypedParam(uint32_t type, uint32_t typeId, const char16_t* parameter, uint32_t optional) {
    return Note(NameText(parameter) + TypeText(type, typeId) + std::string(optional, '?'));
}

int32_t RegisteredMember::SetReturnVt(uint32_t type) {
    return Note("-> " + std::to_string(type));
}

int32_t RegisteredMember::SetReturnTypeName(uint32_t type, const char16_t* typeName) {
    return Note("-> " + std::to_string(type) + '/' + Narrow(typeName));
}

int32_t RegisteredMember::SetReturnType(uint32_t type, uint32_t typeId) {
    return Note("-> " + TypeText(type, typeId));
}

int32_t RegisteredMember::Reset() {
    return Note("reset");
}

int32_t RegisteredMember::AddOutValue(uint32_t type, const char16_t* key) {
    return Note("out " + NameText(key) + std::to_string(type));
}

int32_t RegisteredMember::AddTypedOutValue(uint32_t type, uint32_t typeId, const char16_t* key) {
    return Note("out " + NameText(key) + TypeText(type, typeId));
}

IJSPropertyInfo* MemberList::Add(const char* how, const char16_t* name, MemberKind kind, uint32_t index,
                                 uint32_t flags) {
    // A deque leaves its elements in place when one is added at the end, so the pointers handed
    // out for earlier members stay valid.
    RegisteredMember& member = members.emplace_back();
    member.name = Narrow(name);
    member.kind = kind;
    member.index = static_cast<int>(index);
    member.flags = flags;
    member.calls = how;
    // The member is recorded even when null is answered, so a test can still see what was
    // registered.
    return answersNull ? nullptr : &member;
}

IJSPropertyInfo* MemberList::AddProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags) {
    return Add("add", name, kind, index, flags);
}

IJSPropertyInfo* MemberList::AddOrReplaceProperty(const char16_t* name, MemberKind kind, uint32_t index,
                                                  uint32_t flags) {
    return Add("replace", name, kind, index, flags);
}

void MemberList::AddSimpleProperty(const char16_t* name, MemberKind kind, uint32_t index, uint32_t flags) {
    Add("simple", name, kind, index, flags);
}

// Searches from the end, so of two registrations under one name the later is found.
const RegisteredMember* MemberList::Find(std::string_view name) const {
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [name](auto& member) { return member.name == name; });
    return found != members.rend() ? &*found : nullptr;
}

const RegisteredMember& MemberList::operator[](std::string_view name) const {
    const RegisteredMember* member = Find(name);
    if (!member) throw std::out_of_range("no member is registered as " + std::string(name));
    return *member;
}

std::vector<std::string> MemberList::Names() const {
    std::vector<std::string> names;
    for (const RegisteredMember& member : members) names.push_back(member.name);
    return names;
}
