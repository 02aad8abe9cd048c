// The scalar types, status codes and identifiers on which every platform interface is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Marks what a shared library shows to the outside; everything else is hidden.
#define DIVOZAZU_API [[gnu::visibility("default")]]

using HRESULT = int32_t;
using LCID = uint32_t;

constexpr bool Succeeded(HRESULT status) {
    return status >= 0;
}
constexpr bool Failed(HRESULT status) {
    return status < 0;
}

// Status codes are known by their unsigned spelling.
constexpr HRESULT StatusCode(uint32_t code) {
    return static_cast<HRESULT>(code);
}

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = StatusCode(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = StatusCode(0x80004002);
inline constexpr HRESULT E_POINTER = StatusCode(0x80004003);
inline constexpr HRESULT E_FAIL = StatusCode(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = StatusCode(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = StatusCode(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = StatusCode(0x80070057);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = StatusCode(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = StatusCode(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = StatusCode(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = StatusCode(0x80020006);
inline constexpr HRESULT DISP_E_BADVARTYPE = StatusCode(0x80020008);
inline constexpr HRESULT DISP_E_EXCEPTION = StatusCode(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = StatusCode(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = StatusCode(0x8002000B);
inline constexpr HRESULT DISP_E_ARRAYISLOCKED = StatusCode(0x8002000D);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = StatusCode(0x8002000E);

inline constexpr LCID LOCALE_USER_DEFAULT = 0x400;
inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x800;

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
static_assert(sizeof(GUID) == 16);

using IID = GUID;

// Reads "00020400-0000-0000-C000-000000000046". A malformed text does not compile.
consteval GUID Guid(std::string_view text) {
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        throw "not the form of an identifier";
    }
    const auto hex = [text](size_t first, size_t digits) {
        uint32_t value = 0;
        for (const char digit : text.substr(first, digits)) {
            const size_t nibble = std::string_view("0123456789ABCDEF").find(digit);
            if (nibble == std::string_view::npos) throw "not an upper-case hexadecimal digit";
            value = value * 16 + static_cast<uint32_t>(nibble);
        }
        return value;
    };
    GUID guid{hex(0, 8), static_cast<uint16_t>(hex(9, 4)), static_cast<uint16_t>(hex(14, 4)), {}};
    for (size_t i = 0; i < 8; ++i) guid.Data4[i] = static_cast<uint8_t>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    return guid;
}

inline constexpr IID IID_NULL{};
