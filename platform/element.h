// One value of a known kind outside a VARIANT: an element of an array, or what a VARIANT refers to.
#pragma once

#include "platform/automation.h"

// 0 for a kind that no element can have.
uint32_t ElementSize(VARTYPE kind);

// Writes an independent copy over `target`, whose earlier content is not looked at.
HRESULT CopyElement(VARTYPE kind, void* target, const void* source);

void FreeElement(VARTYPE kind, void* element);
