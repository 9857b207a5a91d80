// A class declares its group codes once, as calls on a filer, and that one declaration both reads and writes:
//
//     void Circle(Filer& f, CircleData& circle) {
//         f.subclass("AcDbCircle");
//         f.field(10, circle.center);
//         f.field(40, circle.radius);
//     }
//
// Writing follows the order of the calls and changes nothing. Reading looks each code up among the tags that are not
// yet taken, so their order in the file does not matter, and leaves a member alone when its code is absent. The tags
// that no call takes become the object's kept codes. Calls that return bool say whether they have read a value.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Database/Color.h"
#include "Platform/Database/Dxf/TextCodec.h"
#include "Platform/Database/Tables/SymbolTable.h"
#include "Platform/Database/Text/SharedText.h"

class GcDbEntity;

namespace dxf {

// Where reading looks for the codes of a subclass. Many programs misplace or omit the markers, so the narrow scope is
// only for classes that use one code in two subclasses.
enum class Scope { kWholeRecord, kSubclassOnly };

enum class Points { kJoined, kSeparate };

// Stands for the start or the end of the scope in Filer::part.
constexpr int kEdge = -1;

class Filer {
public:
    virtual ~Filer() = default;

    virtual bool isReading() const = 0;
    // Whether a reference to the object leads to something in the file; always so in reading.
    virtual bool isSaved(GcDbObjectId id) const = 0;
    // Refuses the record being read.
    virtual void require(bool condition, std::wstring_view reason) = 0;
    // Whether the file is to say that the entity lies on a sheet.
    virtual bool isInPaperSpace(const GcDbEntity& entity) const;

    virtual void subclass(std::string_view name, Scope scope = Scope::kWholeRecord) = 0;
    // Limits what `declare` reads to the tags from the first with one code up to the next with the other.
    virtual void part(int fromCode, int untilCode, const std::function<void()>& declare) = 0;

    virtual bool field(int code, double& value) = 0;
    virtual bool field(int code, std::int64_t& value) = 0;
    virtual bool field(int code, std::wstring& value, TextUse use = TextUse::kData) = 0;
    virtual bool field(int code, GcDbObjectId& id) = 0;
    virtual bool field(int code, GcDbHandle& handle) = 0;
    virtual void field(int code, Bytes& bytes) = 0;
    virtual void longText(int pieceCode, int lastCode, std::wstring& value) = 0;
    void longText(int pieceCode, int lastCode, SharedText& value);
    // A table record by its name. An absent or empty name means `standardName`, or a null id if that is empty too.
    virtual void symbol(int code, TableKind table, GcDbObjectId& id, std::string_view standardName) = 0;
    // All the tags that are left in the scope.
    virtual void rest(ValueList& values, Points points) = 0;

    // The place of a code that is only kept; `fallback` is written if the object has none.
    virtual void kept(int code) = 0;
    virtual void kept(const TypedValue& fallback) = 0;
    // Drops every tag with a code whose value would go stale.
    virtual void ignore(int code) = 0;

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    bool field(int code, T& value) {
        auto number = static_cast<std::int64_t>(value);
        if (!field(code, number)) return false;
        value = static_cast<T>(number);
        return true;
    }
    bool field(int code, GcGePoint2d& point) { return coordinates(code, point.x, point.y, nullptr); }
    bool field(int code, GcGeVector2d& vector) { return coordinates(code, vector.x, vector.y, nullptr); }
    bool field(int code, GcGePoint3d& point) { return coordinates(code, point.x, point.y, &point.z); }
    bool field(int code, GcGeVector3d& vector) { return coordinates(code, vector.x, vector.y, &vector.z); }

    // Is not written while it has the value `usual`, which a new object must start with.
    template <class T>
    bool optional(int code, T& value, const std::type_identity_t<T>& usual = {}) {
        return (isReading() || value != usual) && field(code, value);
    }
    // A value that follows from others, such as a count: it is written, and never believed.
    template <class T>
    void derived(int code, T value) {
        isReading() ? ignore(code) : void(field(code, value));
    }
    // A number outside the range is read as `first`.
    template <class T>
    void choice(int code, T& value, T first, T last) {
        auto number = static_cast<std::int64_t>(value);
        if (!field(code, number)) return;
        const bool isValid = number >= static_cast<std::int64_t>(first) && number <= static_cast<std::int64_t>(last);
        value = isValid ? static_cast<T>(number) : first;
    }

    void keptAll(const ValueList& fallbacks);
    // Radians in memory, degrees in the file.
    bool angle(int code, double& radians);
    void optionalAngle(int code, double& radians);
    // A vector that has to have a length; one that has none is not read.
    bool direction(int code, GcGeVector3d& vector);
    // The extrusion direction.
    void normal(GcGeVector3d& normal);
    // World coordinates in memory, those of the entity's plane in the file. Reads the normal, if that is still to come.
    bool planePoint(int code, GcGePoint3d& point, GcGeVector3d& normal);

    // Groups of tags that repeat, each starting with `firstCode`.
    template <class Item, class Declare>
    void list(int firstCode, std::vector<Item>& items, Declare declare) {
        if (isReading()) {
            items.reserve(items.size() + itemCount(firstCode));
            return readItems(firstCode, [&] { declare(items.emplace_back()); });
        }
        for (Item& item : items) declare(item);
    }
    template <class Item>
    void list(int code, std::vector<Item>& items) {
        list(code, items, [&](Item& item) { field(code, item); });
    }
    // The ids of the list that are saved.
    GcDbObjectIdArray saved(GcDbObjectIdArray ids) const;
    void references(int code, GcDbObjectIdArray& ids);

protected:
    virtual void readItems(int firstCode, const std::function<void()>& readItem) = 0;
    // How many items readItems would find, as far as it is known.
    virtual size_t itemCount(int /*firstCode*/) const { return 0; }

private:
    bool coordinates(int code, double& x, double& y, double* z);
};

}  // namespace dxf
