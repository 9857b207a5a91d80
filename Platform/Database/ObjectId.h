// The two names of an object. The handle is stored in the file and is unique within one drawing. The id lives
// only as long as the process, knows its database, and is safe to keep and use after that database is gone.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GcDbDatabase;

class GcDbHandle {
public:
    constexpr GcDbHandle() = default;
    constexpr explicit GcDbHandle(std::uint64_t value) : value_(value) {}
    // The null handle when the text is not a hexadecimal number.
    static GcDbHandle fromText(std::wstring_view hexadecimal);

    constexpr bool isNull() const { return value_ == 0; }
    constexpr std::uint64_t value() const { return value_; }
    // Upper-case hexadecimal digits without leading zeros.
    std::wstring text() const;

    constexpr auto operator<=>(const GcDbHandle&) const = default;

private:
    std::uint64_t value_ = 0;
};

class GcDbObjectId {
public:
    constexpr GcDbObjectId() = default;

    // The id as a number, for field codes and the item data of controls. Any number may be turned back into an id.
    constexpr std::int64_t asInt64() const { return static_cast<std::int64_t>(value_); }
    static constexpr GcDbObjectId fromInt64(std::int64_t number) {
        GcDbObjectId id;
        id.value_ = static_cast<std::uint64_t>(number);
        return id;
    }

    constexpr bool isNull() const { return value_ == 0; }
    constexpr explicit operator bool() const { return !isNull(); }
    // The object exists, erased or not, in a database that is still there.
    bool isValid() const;
    // The object exists and is erased.
    bool isErased() const;
    // The object exists, and neither it nor any of its owners is erased.
    bool isAlive() const;

    // Null, and the null handle, when the database is gone.
    GcDbDatabase* database() const;
    GcDbHandle handle() const;

    // The ids of one database are ordered by their creation.
    constexpr auto operator<=>(const GcDbObjectId&) const = default;

private:
    std::uint64_t value_ = 0;
};

using GcDbObjectIdArray = std::vector<GcDbObjectId>;

template <>
struct std::hash<GcDbObjectId> {
    std::size_t operator()(GcDbObjectId id) const noexcept { return static_cast<std::size_t>(id.asInt64()); }
};

// What an id that an object holds means to a deep clone. An id whose object is cloned too always follows the clone.
enum class IdRole {
    kOwned,     // is cloned with its holder: attributes, vertices, dictionary entries
    kNeeded,    // is brought along into another database: layers, styles, blocks
    kReferred,  // stays within one database and becomes null in another
    kPartner,   // becomes null unless both are cloned: a leader's annotation, a hatch's boundary
};

// Is shown every id that an object holds, and may replace it.
using IdVisitor = std::function<void(GcDbObjectId& id, IdRole role)>;
