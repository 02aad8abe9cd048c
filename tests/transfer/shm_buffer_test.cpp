/*
 * Checks named shared memory sections that carry a length and a payload from one buffer to
 * another, with refused lengths and the lifetime of a section. Writers stay in scope while others
 * read, because a section goes with its last handle or view.
 */
#include "extended/transfer/shm_buffer.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

// The handle closes at once, so the probe does not keep the section alive.
bool Exists(const char16_t* name) {
    return UniqueHandle(OpenFileMappingW(FILE_MAP_ALL_ACCESS, false, name)) != nullptr;
}

TEST(ShmBuffer, CarriesALengthAndThePayloadUnderTheKeysName) {
    NShmBuffer writer;
    ASSERT_TRUE(writer.Write(-5, "abc"));
    EXPECT_EQ(writer.name, "-5");
    // Four bytes hold the length 3 in little-endian order, and the payload follows.
    EXPECT_EQ(QByteArray(static_cast<char*>(writer.view.get()), 7), QByteArray("\3\0\0\0abc", 7));

    EXPECT_FALSE(NShmBuffer().Write(-5, "x")) << "the name exists";
    NShmBuffer empty;
    EXPECT_TRUE(empty.Write(0, {}));

    QByteArray bytes = "<";
    // Read appends, so the leading < stays, and a failed read adds nothing.
    EXPECT_TRUE(NShmBuffer().Read(-5, bytes));
    EXPECT_TRUE(NShmBuffer().Read(0, bytes));
    EXPECT_FALSE(NShmBuffer().Read(1, bytes));
    EXPECT_EQ(bytes, "<abc");
}

TEST(ShmBuffer, RefusesALengthThatDoesNotFit) {
    NShmBuffer writer;
    ASSERT_TRUE(writer.Write(1, "abc"));
    QByteArray bytes;
    for (const int32_t length : {4, -1, INT32_MAX}) {
        qToLittleEndian(length, writer.view.get());
        EXPECT_FALSE(NShmBuffer().Read(1, bytes)) << length;
    }
    // Three bytes are too few for the four-byte length itself.
    const UniqueHandle tiny(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 3, u"2"));
    EXPECT_FALSE(NShmBuffer().Read(2, bytes));
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(ShmBuffer, ASectionLastsUntilItsLastViewOrBinaryStringGoes) {
    NShmBuffer writer;
    ASSERT_TRUE(writer.Write(7, "abc"));
    writer.handle.reset();
    EXPECT_TRUE(Exists(u"7"));

    NJSVariant value = MakeBinaryString(u"7");
    NJSVariant copy = value;
    writer.view.reset();
    value.Clear();
    EXPECT_TRUE(Exists(u"7"));
    EXPECT_EQ(static_cast<ShmSectionRef*>(copy.byref)->name.View(), u"7");
    copy.Clear();
    EXPECT_FALSE(Exists(u"7"));
}

}  // namespace
