// Whose a shared-memory segment is, which QSharedMemory does not tell.
#pragma once

#include "platform/types.h"

// Whether the segment attached at this address was made by, and belongs to, the user of this process.
extern "C" DIVOZAZU_API bool IsSegmentOfThisUser(const void* address);
