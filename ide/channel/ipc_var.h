// The values that cross the channel to the development environment.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

enum class JdeVarType : uint32_t {
    Empty = 0,
    Bool = 1,
    Int16 = 2,
    UInt16 = 3,
    Int32 = 4,
    UInt32 = 5,
    Int64 = 6,
    UInt64 = 7,
    Float = 8,
    Double = 9,
    Date = 10,
    Text = 11,
    Function = 12,
    Any = 13,  // only in descriptions of members: no value has it
    List = 14,
    Bytes = 16,
    Object = 17,  // a COM pointer, without a reference
    Pointer = 18,
};

class NJdeIpcVar;

namespace jdeipc {

// An object or a function as the peer knows it: a number, to be trusted only once it has been found in a table.
using Address = uint64_t;

template <class Target>
Address AddressOf(Target* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

// Hosts call these by number: the order is fixed.
struct IJdeIpcVar {
    virtual JdeVarType GetType() const = 0;

    // False or 0 for anything but a boolean, a number or a date, and 0 for a real number that is out of range.
    virtual bool ToBool() const = 0;
    virtual int16_t ToInt16() const = 0;
    virtual int32_t ToInt32() const = 0;
    virtual int64_t ToInt64() const = 0;
    virtual uint16_t ToUInt16() const = 0;
    virtual uint32_t ToUInt32() const = 0;
    virtual uint64_t ToUInt64() const = 0;
    virtual float ToFloat() const = 0;
    virtual double ToDouble() const = 0;

    // Null or 0 for a value of another kind, which leaves the optional count as it is.
    virtual const char16_t* GetString() const = 0;
    virtual Address GetFunc() const = 0;
    virtual Address GetObject() const = 0;
    virtual Address GetPtr() const = 0;
    virtual const std::byte* GetBytes(int32_t* count) const = 0;
    virtual const NJdeIpcVar* GetArray(int32_t* count) const = 0;

    // Whatever is assigned or set is copied deeply, and may be this value or lie inside it.
    virtual void Assign(const NJdeIpcVar& source) = 0;
    virtual void SetBool(bool value) = 0;
    virtual void SetInt16(int16_t value) = 0;
    virtual void SetUInt16(uint16_t value) = 0;
    virtual void SetInt32(int32_t value) = 0;
    virtual void SetUInt32(uint32_t value) = 0;
    virtual void SetInt64(int64_t value) = 0;
    virtual void SetUInt64(uint64_t value) = 0;
    virtual void SetFloat(float value) = 0;
    virtual void SetDouble(double value) = 0;
    virtual void SetDate(double value) = 0;
    virtual void SetFunc(Address function) = 0;
    // A negative length means up to the first NUL; null gives the empty text.
    virtual void SetString(const char16_t* text, int32_t length) = 0;
    // With null or a count below 1 these two do nothing, so there is no empty list and no empty byte string.
    virtual void SetArray(const NJdeIpcVar* elements, int32_t count) = 0;
    virtual void SetBytes(const std::byte* bytes, int32_t count) = 0;
    virtual void SetObject(Address object) = 0;
    virtual void SetPtr(Address pointer) = 0;

protected:
    ~IJdeIpcVar() = default;
};

struct IJdeIpcVarList {
    virtual NJdeIpcVar& At(int32_t position) = 0;
    virtual const NJdeIpcVar& At(int32_t position) const = 0;
    virtual int32_t Count() = 0;
    virtual int32_t Count() const = 0;

protected:
    ~IJdeIpcVarList() = default;
};

}  // namespace jdeipc

// Hosts step through arrays of these, so the layout is fixed.
class NJdeIpcVar final : public jdeipc::IJdeIpcVar {
public:
    using Address = jdeipc::Address;

    NJdeIpcVar() = default;
    NJdeIpcVar(const NJdeIpcVar& source);
    NJdeIpcVar(NJdeIpcVar&& source) noexcept { Swap(source); }
    NJdeIpcVar& operator=(NJdeIpcVar source) noexcept {
        Swap(source);
        return *this;
    }
    ~NJdeIpcVar() { Clear(); }

    // A value of a kind that owns nothing. A narrow one lies in the low bytes, with zeros above it.
    static NJdeIpcVar FromBits(JdeVarType type, uint64_t bits);
    static NJdeIpcVar FromInt32(int32_t value) { return FromBits(JdeVarType::Int32, static_cast<uint32_t>(value)); }
    static NJdeIpcVar FromPointer(Address pointer) { return FromBits(JdeVarType::Pointer, pointer); }
    static NJdeIpcVar FromText(std::u16string_view text);
    // These give the empty value when there is nothing to hold.
    static NJdeIpcVar FromBytes(std::span<const std::byte> bytes);
    static NJdeIpcVar FromElements(std::span<NJdeIpcVar> movedElements);
    template <class... Values>
    static NJdeIpcVar ListOf(Values... values) {
        NJdeIpcVar elements[] = {std::move(values)...};
        return FromElements(elements);
    }
    template <class Range, class Convert>
    static NJdeIpcVar ListFrom(const Range& items, Convert convert) {
        std::vector<NJdeIpcVar> elements;
        elements.reserve(items.size());
        for (const auto& item : items) elements.push_back(convert(item));
        return FromElements(elements);
    }

    void Clear();
    void MoveFrom(NJdeIpcVar& source) { *this = std::move(source); }

    bool OwnsStorage() const {
        return type_ == JdeVarType::Text || type_ == JdeVarType::List || type_ == JdeVarType::Bytes;
    }
    // Each is 0 or empty for a value of another kind.
    uint64_t Bits() const { return OwnsStorage() ? 0 : value_; }
    std::u16string_view Text() const;
    std::span<const std::byte> Bytes() const;
    std::span<const NJdeIpcVar> Elements() const;

    JdeVarType GetType() const override { return type_; }

    bool ToBool() const override { return ToDouble() != 0; }
    int16_t ToInt16() const override { return static_cast<int16_t>(ToInt32()); }
    int32_t ToInt32() const override;
    int64_t ToInt64() const override;
    uint16_t ToUInt16() const override { return static_cast<uint16_t>(ToInt32()); }
    uint32_t ToUInt32() const override { return static_cast<uint32_t>(ToInt64()); }
    uint64_t ToUInt64() const override;
    float ToFloat() const override;
    double ToDouble() const override;

    const char16_t* GetString() const override { return Text().data(); }
    Address GetFunc() const override { return ValueIf(JdeVarType::Function); }
    Address GetObject() const override { return ValueIf(JdeVarType::Object); }
    Address GetPtr() const override { return ValueIf(JdeVarType::Pointer); }
    const std::byte* GetBytes(int32_t* count) const override;
    const NJdeIpcVar* GetArray(int32_t* count) const override;

    void Assign(const NJdeIpcVar& source) override { *this = source; }
    void SetBool(bool value) override { *this = FromBits(JdeVarType::Bool, value); }
    void SetInt16(int16_t value) override { *this = FromBits(JdeVarType::Int16, static_cast<uint16_t>(value)); }
    void SetUInt16(uint16_t value) override { *this = FromBits(JdeVarType::UInt16, value); }
    void SetInt32(int32_t value) override { *this = FromInt32(value); }
    void SetUInt32(uint32_t value) override { *this = FromBits(JdeVarType::UInt32, value); }
    void SetInt64(int64_t value) override { *this = FromBits(JdeVarType::Int64, static_cast<uint64_t>(value)); }
    void SetUInt64(uint64_t value) override { *this = FromBits(JdeVarType::UInt64, value); }
    void SetFloat(float value) override;
    void SetDouble(double value) override;
    void SetDate(double value) override;
    void SetFunc(Address function) override { *this = FromBits(JdeVarType::Function, function); }
    void SetString(const char16_t* text, int32_t length) override;
    void SetArray(const NJdeIpcVar* elements, int32_t count) override;
    void SetBytes(const std::byte* bytes, int32_t count) override;
    void SetObject(Address object) override { *this = FromBits(JdeVarType::Object, object); }
    void SetPtr(Address pointer) override { *this = FromPointer(pointer); }

private:
    template <class Unit, class Iterator>
    static NJdeIpcVar Holding(JdeVarType type, Iterator first, size_t count);
    template <class Unit>
    std::span<Unit> StorageIf(JdeVarType type) const;

    uint64_t ValueIf(JdeVarType type) const { return type_ == type ? value_ : 0; }
    bool IsReal() const { return type_ >= JdeVarType::Float && type_ <= JdeVarType::Date; }
    void Swap(NJdeIpcVar& other) noexcept;

    JdeVarType type_ = JdeVarType::Empty;
    uint64_t value_ = 0;
    uint32_t length_ = 0;
};
static_assert(sizeof(NJdeIpcVar) == 32);

class NJdeIpcVarList final : public jdeipc::IJdeIpcVarList {
public:
    NJdeIpcVarList() = default;
    explicit NJdeIpcVarList(size_t count) : values_(count) {}

    NJdeIpcVar& At(int32_t position) override { return values_[static_cast<size_t>(position)]; }
    const NJdeIpcVar& At(int32_t position) const override { return values_[static_cast<size_t>(position)]; }
    int32_t Count() override { return static_cast<int32_t>(values_.size()); }
    int32_t Count() const override { return static_cast<int32_t>(values_.size()); }

    void Resize(size_t count) { values_.resize(count); }
    void Append(NJdeIpcVar value) { values_.push_back(std::move(value)); }
    std::span<NJdeIpcVar> Values() { return values_; }
    std::span<const NJdeIpcVar> Values() const { return values_; }

private:
    std::vector<NJdeIpcVar> values_;
};
