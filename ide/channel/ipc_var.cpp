#include "ide/channel/ipc_var.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

static_assert(std::numeric_limits<float>::is_iec559, "a double that is too large narrows to infinity");

constexpr double kTwoToThe63 = 0x1p63;

// 0 for NaN and for a value out of range.
template <class Integer>
Integer Truncated(double value) {
    // The lowest value is a power of two and so exact as a double, while the highest int64_t is
    // not. Its negation therefore serves as the exclusive upper bound. For int32_t, 2147483647.9
    // gives 2147483647 and 2147483648.0 gives 0, while -2147483648.9 passes because it is
    // truncated before the comparison.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    return std::trunc(value) >= kLowest && value < -kLowest ? static_cast<Integer>(value) : 0;
}

template <class Unit>
const Unit* DataAndCount(std::span<const Unit> units, int32_t* count) {
    if (count && !units.empty()) *count = static_cast<int32_t>(units.size());
    return units.data();
}

}  // namespace

// Storage

template <class Unit, class Iterator>
NJdeIpcVar NJdeIpcVar::Holding(JdeVarType type, Iterator first, size_t count) {
    NJdeIpcVar holder;
    // The extra unit is zeroed by the allocation and not counted in length_. It ends the text for
    // GetString, and it lets an empty text keep its type where an empty list becomes the empty
    // value.
    const size_t terminators = type == JdeVarType::Text ? 1 : 0;
    if (count + terminators == 0) return holder;
    Unit* const units = new Unit[count + terminators]();
    // The holder owns the array before anything is copied, so its destructor frees the array if
    // copying an element throws.
    holder.type_ = type;
    holder.value_ = reinterpret_cast<uintptr_t>(units);
    holder.length_ = static_cast<uint32_t>(count);
    std::copy_n(first, count, units);
    return holder;
}

template <class Unit>
std::span<Unit> NJdeIpcVar::StorageIf(JdeVarType type) const {
    return type_ == type ? std::span(reinterpret_cast<Unit*>(value_), length_) : std::span<Unit>();
}

// Copying a list copies its elements through this constructor again, so nested lists are deep
// copies too.
NJdeIpcVar::NJdeIpcVar(const NJdeIpcVar& source) {
    if (source.type_ == JdeVarType::Text) {
        *this = FromText(source.Text());
    } else if (source.type_ == JdeVarType::List) {
        *this = Holding<NJdeIpcVar>(JdeVarType::List, source.Elements().data(), source.length_);
    } else if (source.type_ == JdeVarType::Bytes) {
        *this = FromBytes(source.Bytes());
    } else if (source.type_ != JdeVarType::Empty) {
        type_ = source.type_;
        value_ = source.value_;
    }
}

void NJdeIpcVar::Clear() {
    // StorageIf gives a null pointer for the types that do not match, and deleting null does
    // nothing, so at most one of these frees memory.
    delete[] StorageIf<char16_t>(JdeVarType::Text).data();
    delete[] StorageIf<NJdeIpcVar>(JdeVarType::List).data();
    delete[] StorageIf<std::byte>(JdeVarType::Bytes).data();
    type_ = JdeVarType::Empty;
    value_ = 0;
    length_ = 0;
}

void NJdeIpcVar::Swap(NJdeIpcVar& other) noexcept {
    std::swap(type_, other.type_);
    std::swap(value_, other.value_);
    std::swap(length_, other.length_);
}

NJdeIpcVar NJdeIpcVar::FromBits(JdeVarType type, uint64_t bits) {
    NJdeIpcVar value;
    value.type_ = type;
    value.value_ = bits;
    return value;
}

NJdeIpcVar NJdeIpcVar::FromText(std::u16string_view text) {
    return Holding<char16_t>(JdeVarType::Text, text.data(), text.size());
}

NJdeIpcVar NJdeIpcVar::FromBytes(std::span<const std::byte> bytes) {
    return Holding<std::byte>(JdeVarType::Bytes, bytes.data(), bytes.size());
}

NJdeIpcVar NJdeIpcVar::FromElements(std::span<NJdeIpcVar> movedElements) {
    // The caller's elements are left empty, as moving swaps each with a fresh value.
    return Holding<NJdeIpcVar>(JdeVarType::List, std::make_move_iterator(movedElements.data()), movedElements.size());
}

std::u16string_view NJdeIpcVar::Text() const {
    const auto units = StorageIf<const char16_t>(JdeVarType::Text);
    return {units.data(), units.size()};
}

std::span<const std::byte> NJdeIpcVar::Bytes() const {
    return StorageIf<const std::byte>(JdeVarType::Bytes);
}

std::span<const NJdeIpcVar> NJdeIpcVar::Elements() const {
    return StorageIf<const NJdeIpcVar>(JdeVarType::List);
}

const std::byte* NJdeIpcVar::GetBytes(int32_t* count) const {
    return DataAndCount(Bytes(), count);
}

const NJdeIpcVar* NJdeIpcVar::GetArray(int32_t* count) const {
    return DataAndCount(Elements(), count);
}

// Setters

void NJdeIpcVar::SetFloat(float value) {
    *this = FromBits(JdeVarType::Float, std::bit_cast<uint32_t>(value));
}

void NJdeIpcVar::SetDouble(double value) {
    *this = FromBits(JdeVarType::Double, std::bit_cast<uint64_t>(value));
}

void NJdeIpcVar::SetDate(double value) {
    *this = FromBits(JdeVarType::Date, std::bit_cast<uint64_t>(value));
}

void NJdeIpcVar::SetString(const char16_t* text, int32_t length) {
    if (!text) {
        *this = FromText({});
    } else {
        *this = length < 0 ? FromText(text) : FromText({text, static_cast<size_t>(length)});
    }
}

void NJdeIpcVar::SetArray(const NJdeIpcVar* elements, int32_t count) {
    if (elements && count > 0) *this = Holding<NJdeIpcVar>(JdeVarType::List, elements, static_cast<size_t>(count));
}

void NJdeIpcVar::SetBytes(const std::byte* bytes, int32_t count) {
    if (bytes && count > 0) *this = FromBytes({bytes, static_cast<size_t>(count)});
}

// Conversions

int32_t NJdeIpcVar::ToInt32() const {
    // Reals are checked against the 32-bit range, but integers wrap: 3000000000 gives 0 as a
    // Double and -1294967296 as a UInt32.
    return IsReal() ? Truncated<int32_t>(ToDouble()) : static_cast<int32_t>(ToInt64());
}

int64_t NJdeIpcVar::ToInt64() const {
    switch (type_) {
        case JdeVarType::Bool:
            return value_ != 0;
        case JdeVarType::Int16:
            // The bits above a narrow value are zero, so the cast has to restore the sign: an
            // Int16 of -1 is stored as 0xFFFF.
            return static_cast<int16_t>(value_);
        case JdeVarType::Int32:
            return static_cast<int32_t>(value_);
        case JdeVarType::UInt16:
        case JdeVarType::UInt32:
        case JdeVarType::Int64:
        case JdeVarType::UInt64:
            return static_cast<int64_t>(value_);
        default:
            return IsReal() ? Truncated<int64_t>(ToDouble()) : 0;
    }
}

uint64_t NJdeIpcVar::ToUInt64() const {
    const double real = IsReal() ? ToDouble() : 0;
    // Reals from 2^63 up to 2^64 fit only the unsigned type, and ToInt64 would give 0 for them.
    // 1e19 is converted here.
    return real >= kTwoToThe63 && real < 2 * kTwoToThe63 ? static_cast<uint64_t>(real)
                                                         : static_cast<uint64_t>(ToInt64());
}

// An integer is rounded once, not by way of a double.
float NJdeIpcVar::ToFloat() const {
    if (IsReal()) return static_cast<float>(ToDouble());
    // A UInt64 from 2^63 upwards would turn negative in ToInt64, so it is converted directly.
    return type_ == JdeVarType::UInt64 ? static_cast<float>(value_) : static_cast<float>(ToInt64());
}

// This and ToInt64 call each other without looping, since ToInt64 comes here only for reals, which
// return before the last line.
double NJdeIpcVar::ToDouble() const {
    if (type_ == JdeVarType::Float) return std::bit_cast<float>(static_cast<uint32_t>(value_));
    if (IsReal()) return std::bit_cast<double>(value_);
    return type_ == JdeVarType::UInt64 ? static_cast<double>(value_) : static_cast<double>(ToInt64());
}
