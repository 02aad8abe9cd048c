// Between script values and the values of the channel. What has no counterpart on the other side becomes empty there.
#pragma once

#include <optional>

#include "ide/channel/ipc_var.h"
#include "runtime/script_value.h"

// Kinds are matched exactly: an array of a particular kind of elements has none.
std::optional<JdeVarType> ToJdeVarType(VARTYPE kind);

// An array becomes a list, of rows when it has two dimensions. An object goes as its address, without a reference.
NJdeIpcVar ScriptValueToIpc(const VARIANT& value);

// A list becomes an array of VARIANTs from index 0: with two dimensions, as wide as its first row, when it starts with
// a list. Objects are not converted, as only the request handler knows which addresses are real.
NJSVariant IpcToScriptValue(const NJdeIpcVar& value);

// How many array cells converting the value would make. One long row above many empty ones makes far more of them than
// the value has elements.
uint64_t CountArrayCells(const NJdeIpcVar& value);
