// The global object, whose members a script uses without naming the application first.
#include "bindings/sheet/global_members.h"

using namespace table;

DEFINE_BINDING(NjShtGlobal, kGlobalMembers);
