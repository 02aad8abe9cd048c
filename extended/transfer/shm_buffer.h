// Saved workbooks travel between the library, the application and the script host in named sections of memory.
//
// A section's name is the decimal text of a signed 32-bit key. It holds the payload's length, a signed 32-bit
// little-endian integer, and then the payload.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_mapping.h"
#include "runtime/script_value.h"

// One open section, which stays in existence as long as the buffer. The script host fills these too, so the layout is
// fixed.
struct NShmBuffer {
    // Creates the section. A name that exists is refused, and its section left alone.
    bool Write(int32_t key, const QByteArray& bytes);
    // Appends the payload to `bytes`. A length that does not fit the section is refused.
    bool Read(int32_t key, QByteArray& bytes);

    QString name;
    MappedView view;
    UniqueHandle handle;
};
static_assert(sizeof(NShmBuffer) == 24);

// The payload of a binary-string value. The layout is fixed; either field may be null.
struct ShmSectionRef {
    UniqueHandle handle;
    Bstr name;
};
static_assert(sizeof(ShmSectionRef) == 16);

// The deleter of a binary-string value's owner; the record is a ShmSectionRef.
void ShmViewDeleter(void* record);

// A value of kind kKindBinaryString, which with its copies keeps the named section in existence. It is made even when
// the name is null or empty, or when there is no such section.
NJSVariant MakeBinaryString(const char16_t* sectionName);
