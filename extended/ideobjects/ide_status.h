// The status codes with which the development-environment objects refuse a call.
#pragma once

#include "platform/types.h"

inline constexpr HRESULT kIdeFileNotFound = StatusCode(0xFFF40005);
inline constexpr HRESULT kIdeInvalidCall = StatusCode(0xFFF50005);
inline constexpr HRESULT kIdeFileNotUsable = StatusCode(0xFFF50006);
inline constexpr HRESULT kIdeNoCodeModule = StatusCode(0xFFF50007);
inline constexpr HRESULT kIdeNoSuchFunction = StatusCode(0xFFF50008);
inline constexpr HRESULT kIdeMacroNotCreated = StatusCode(0xFFF50009);
