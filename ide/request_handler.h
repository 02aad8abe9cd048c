// Answers the development environment's requests with the statics of the binding classes.
#pragma once

#include "ide/handle_table.h"

// Where the environment starts. The object is held without a reference.
struct JdeRoot {
    JSApiRegistrar registrar = nullptr;
    IUnknown* object = nullptr;
};

// The reply arrives empty, and stays so for a request that is refused; nothing is called for that. No status is sent:
// a static that fails gives the normal reply, with whatever it left in its result and error values.
void ServeIdeRequest(JdeRoot root, JdeHandleTable& handles, NJdeIpcMessage& message, NJdeIpcMessage& reply);
