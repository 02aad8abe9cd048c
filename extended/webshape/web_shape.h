// Shapes that show the page of a web extension. The core value of their objects is the shape's 32-bit id.
#pragma once

#include "platform/web_extension.h"
#include "runtime/binding_class.h"

DECLARE_HIDDEN_BINDING(JSWebShape)

// The same members, with Copy and Cut carried out by the spreadsheet.
struct JSShtWebShape {
    BINDING_STATICS;
};

// Both are borrowed, and null without a host.
IWebExtensionService* GetWebExtensionService();
IWebShape* GetWebShapeById(int32_t id);
