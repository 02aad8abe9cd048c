// The global script object "Office": it opens and saves documents by file, URL, server and shared memory.
#pragma once

#include "runtime/binding_class.h"

// Its members work on the process-wide Office context, so its objects need no core object.
DECLARE_HIDDEN_BINDING(NJSShtOffice)
