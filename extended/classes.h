// The extended classes that have no type id of their own, and so are not in the class list.
#pragma once

#include "runtime/binding_class.h"

// A customised class has the members and the type id of its plain class, and then members of its own.
DECLARE_BINDING(NjShtCustomApplication)
DECLARE_BINDING(NjShtCustomRange)
DECLARE_BINDING(NjShtCustomShape)
DECLARE_BINDING(NjShtCustomShapes)
DECLARE_BINDING(NjShtCustomTextFrame2)
DECLARE_BINDING(NjShtCustomWindow)
DECLARE_BINDING(NjShtCustomWorkbook)
DECLARE_BINDING(NjShtCustomWorkbooks)
DECLARE_BINDING(NjShtCustomWorksheet)
// No object is ever typed as this class; hosts call its statics by name.
DECLARE_BINDING(NjShtCustomWorksheetEx)

// Arguments of events, which exist only as extension objects.
DECLARE_BINDING(NjShtLinkedDataTypeEntitysEx)
DECLARE_BINDING(NjShtPrintoutPageEx)
