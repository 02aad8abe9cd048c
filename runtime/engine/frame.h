// What the four statics of every table-driven class do, compiled once.
#pragma once

#include "runtime/engine/member.h"

namespace engine {

// Registers the members of the bases, then the class's own.
void Register(const Binding& binding, const JSContextEnv& context, IJSPropertyList& list);

// Each finds the member, checks the arguments and runs its handler.
HRESULT Get(MemberCall& call, const Binding& binding, int index);
HRESULT Set(MemberCall& call, const Binding& binding, int index);
HRESULT Execute(MemberCall& call, const Binding& binding, int index);

// Makes `converted` the argument as the given kind, by the rules for a required parameter. For bodies that take raw
// arguments.
HRESULT ConvertArgument(const NJSVariant& argument, VARTYPE kind, NJSVariant& converted);

}  // namespace engine
