// The two classes that hand out the enumerations by name, each as a type object. They have no type id. Their get
// answers S_FALSE, with nothing written, for an index beyond their entries or before the type tables are filled.
#pragma once

#include "runtime/binding_class.h"

// The enumerations of the office-common model.
struct DIVOZAZU_API NjCmnEnum {
    BINDING_STATICS;
};

// The entries of NjCmnEnum, then the enumerations of the spreadsheet model. A name that both models have is registered
// twice, once for each class.
struct DIVOZAZU_API NjShtEnum {
    BINDING_STATICS;
};
