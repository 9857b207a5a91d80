// What an object is, as a small number that it carries. Telling classes apart by their type information compares the
// classes' names character by character, since each module is a shared object with its own copy of them; a large
// drawing asks that of every object many times over, when it is read, drawn, selected and edited.
//
// Each class of the database has a kind, listed in the order of the class tree: a class and all that derive from it
// make one range. A class made elsewhere, such as a module's own entity, carries the kind of the nearest class that
// has one; GcDbObject::as tells it apart by its type information, as ever.
#pragma once

#include <cstdint>
#include <type_traits>

// Numbers the database's classes so that a class test becomes two comparisons of small integers.
// An enumerator's place in this list is its value, and kKindsOf gives a class the first and last
// value of its branch of the tree, so the order here and the ranges below must change together.
// Values run from 0 for kUnknown to 51 for kXrecord, well within the single byte of the underlying
// type. A new class goes inside the run of its base class: put elsewhere, it would fall out of the
// base's range or into a stranger's.
enum class ClassKind : std::uint8_t {
    kUnknown,  // made by no class of the database's: ask the type information
    kObject,
    kEntity,
    kCurve,
    kLine,
    kArc,
    kCircle,
    kEllipse,
    kPolyline,
    k2dPolyline,
    k3dPolyline,
    kSpline,
    kLeader,
    kFieldHolder,
    kText,
    kTaggedText,
    kAttribute,
    kAttributeDefinition,
    kMText,
    kDimension,
    k2dVertex,
    k3dPolylineVertex,
    kBlockReference,
    kForeignEntity,
    kProxyEntity,
    kHatch,
    kMline,
    kPoint,
    kSolid,
    kTolerance,
    kViewport,
    kXline,
    kSymbolTableRecord,
    kBlockTableRecord,
    kDimStyleTableRecord,
    kLayerTableRecord,
    kLinetypeTableRecord,
    kRegAppTableRecord,
    kTextStyleTableRecord,
    kUcsTableRecord,
    kViewTableRecord,
    kViewportTableRecord,
    kDictionary,
    kField,
    kForeignObject,
    kProxyObject,
    kGroup,
    kLayout,
    kMlineStyle,
    kSortentsTable,
    kSymbolTable,
    kXrecord,
};

// The kinds of a class and of all classes derived from it.
struct KindRange {
    // Both ends are inclusive. Left at kUnknown, which is 0, they mark a class without a range of
    // its own.
    ClassKind first = ClassKind::kUnknown;
    ClassKind last = ClassKind::kUnknown;

    // Relies on the built-in ordering of a scoped enum, which follows the numeric values. For
    // GcDbCurve the range is 3 to 12, so kArc, 5, is inside and kText, 14, is not. An unset range
    // still contains kUnknown, since 0 <= 0 <= 0 holds, so ask isSet first where that matters.
    constexpr bool contains(ClassKind kind) const { return first <= kind && kind <= last; }
    // Looking at first is enough, because a real range starts at kObject, 1, or later.
    constexpr bool isSet() const { return first != ClassKind::kUnknown; }
};

// Empty for a class that has no kind of its own.
template <class T>
inline constexpr KindRange kKindsOf{};

// The cv-qualifiers are stripped because the specialisations below name plain classes: const
// GcDbLine would otherwise pick the empty primary template. Specialisations are not inherited, so
// a class that derives from GcDbLine but has no entry here gives false.
template <class T>
inline constexpr bool kHasKind = kKindsOf<std::remove_cv_t<T>>.isSet();

// Declarations are enough, since a class serves here just as a template argument. The header thus
// needs none of the class headers, and they can include it without a cycle.
class GcDbObject;
class GcDbEntity;
class GcDbCurve;
class GcDbLine;
class GcDbArc;
class GcDbCircle;
class GcDbEllipse;
class GcDbPolyline;
class GcDb2dPolyline;
class GcDb3dPolyline;
class GcDbSpline;
class GcDbLeader;
class GcDbFieldHolder;
class GcDbText;
class GcDbTaggedText;
class GcDbAttribute;
class GcDbAttributeDefinition;
class GcDbMText;
class GcDbDimension;
class GcDb2dVertex;
class GcDb3dPolylineVertex;
class GcDbBlockReference;
class GcDbForeignEntity;
class GcDbProxyEntity;
class GcDbHatch;
class GcDbMline;
class GcDbPoint;
class GcDbSolid;
class GcDbTolerance;
class GcDbViewport;
class GcDbXline;
class GcDbSymbolTableRecord;
class GcDbBlockTableRecord;
class GcDbDimStyleTableRecord;
class GcDbLayerTableRecord;
class GcDbLinetypeTableRecord;
class GcDbRegAppTableRecord;
class GcDbTextStyleTableRecord;
class GcDbUCSTableRecord;
class GcDbViewTableRecord;
class GcDbViewportTableRecord;
class GcDbDictionary;
class GcDbField;
class GcDbForeignObject;
class GcDbProxyObject;
class GcDbGroup;
class GcDbLayout;
class GcDbMlineStyle;
class GcDbSortentsTable;
class GcDbSymbolTable;
class GcDbXrecord;

namespace class_kinds {

// The range of a class with no derived class in the list: Only(kLine) is 4 to 4 and contains kLine
// alone. When such a class gains a derived class with its own kind, its entry must become a pair
// that ends at the last descendant.
constexpr KindRange Only(ClassKind kind) {
    return {kind, kind};
}

}  // namespace class_kinds

// ClassKind.cpp proves at compile time that these ranges follow the class tree.
template <> inline constexpr KindRange kKindsOf<GcDbObject>{ClassKind::kObject, ClassKind::kXrecord};
// 2 to 31, from the first kind after kObject up to the last one before the table records. A new
// entity kind added after kXline needs this end moved.
template <> inline constexpr KindRange kKindsOf<GcDbEntity>{ClassKind::kEntity, ClassKind::kXline};
// 3 to 12. kLeader closes the curves; kFieldHolder, 13, is the next branch of the entities.
template <> inline constexpr KindRange kKindsOf<GcDbCurve>{ClassKind::kCurve, ClassKind::kLeader};
template <> inline constexpr KindRange kKindsOf<GcDbLine> = class_kinds::Only(ClassKind::kLine);
template <> inline constexpr KindRange kKindsOf<GcDbArc> = class_kinds::Only(ClassKind::kArc);
template <> inline constexpr KindRange kKindsOf<GcDbCircle> = class_kinds::Only(ClassKind::kCircle);
template <> inline constexpr KindRange kKindsOf<GcDbEllipse> = class_kinds::Only(ClassKind::kEllipse);
template <> inline constexpr KindRange kKindsOf<GcDbPolyline> = class_kinds::Only(ClassKind::kPolyline);
template <> inline constexpr KindRange kKindsOf<GcDb2dPolyline> = class_kinds::Only(ClassKind::k2dPolyline);
template <> inline constexpr KindRange kKindsOf<GcDb3dPolyline> = class_kinds::Only(ClassKind::k3dPolyline);
template <> inline constexpr KindRange kKindsOf<GcDbSpline> = class_kinds::Only(ClassKind::kSpline);
template <> inline constexpr KindRange kKindsOf<GcDbLeader> = class_kinds::Only(ClassKind::kLeader);
// 13 to 19, which takes in the text classes, kMText and kDimension.
template <> inline constexpr KindRange kKindsOf<GcDbFieldHolder>{ClassKind::kFieldHolder, ClassKind::kDimension};
// 14 to 17. kMText, 18, comes right after the end, so a GcDbMText is a field holder but not a
// GcDbText.
template <> inline constexpr KindRange kKindsOf<GcDbText>{ClassKind::kText, ClassKind::kAttributeDefinition};
// 15 to 17, nested in the range of GcDbText: an attribute, 16, passes the tests for tagged text,
// text, field holder, entity and object.
template <> inline constexpr KindRange kKindsOf<GcDbTaggedText>{ClassKind::kTaggedText,
                                                                 ClassKind::kAttributeDefinition};
template <> inline constexpr KindRange kKindsOf<GcDbAttribute> = class_kinds::Only(ClassKind::kAttribute);
template <>
inline constexpr KindRange kKindsOf<GcDbAttributeDefinition> = class_kinds::Only(ClassKind::kAttributeDefinition);
template <> inline constexpr KindRange kKindsOf<GcDbMText> = class_kinds::Only(ClassKind::kMText);
template <> inline constexpr KindRange kKindsOf<GcDbDimension> = class_kinds::Only(ClassKind::kDimension);
// The vertex kinds, 20 and 21, stand after the field holders and outside the curves, so a test for
// GcDbCurve finds a polyline but not its vertices.
template <> inline constexpr KindRange kKindsOf<GcDb2dVertex> = class_kinds::Only(ClassKind::k2dVertex);
template <>
inline constexpr KindRange kKindsOf<GcDb3dPolylineVertex> = class_kinds::Only(ClassKind::k3dPolylineVertex);
template <> inline constexpr KindRange kKindsOf<GcDbBlockReference> = class_kinds::Only(ClassKind::kBlockReference);
// 23 to 24: a proxy entity also counts as a foreign entity, but not the other way round.
template <> inline constexpr KindRange kKindsOf<GcDbForeignEntity>{ClassKind::kForeignEntity, ClassKind::kProxyEntity};
template <> inline constexpr KindRange kKindsOf<GcDbProxyEntity> = class_kinds::Only(ClassKind::kProxyEntity);
template <> inline constexpr KindRange kKindsOf<GcDbHatch> = class_kinds::Only(ClassKind::kHatch);
template <> inline constexpr KindRange kKindsOf<GcDbMline> = class_kinds::Only(ClassKind::kMline);
template <> inline constexpr KindRange kKindsOf<GcDbPoint> = class_kinds::Only(ClassKind::kPoint);
template <> inline constexpr KindRange kKindsOf<GcDbSolid> = class_kinds::Only(ClassKind::kSolid);
template <> inline constexpr KindRange kKindsOf<GcDbTolerance> = class_kinds::Only(ClassKind::kTolerance);
template <> inline constexpr KindRange kKindsOf<GcDbViewport> = class_kinds::Only(ClassKind::kViewport);
template <> inline constexpr KindRange kKindsOf<GcDbXline> = class_kinds::Only(ClassKind::kXline);
// 32 to 41, the record classes without the table that holds them: kSymbolTable, 50, lies outside,
// so a record and its table are never taken for each other.
template <>
inline constexpr KindRange kKindsOf<GcDbSymbolTableRecord>{ClassKind::kSymbolTableRecord,
                                                            ClassKind::kViewportTableRecord};
template <>
inline constexpr KindRange kKindsOf<GcDbBlockTableRecord> = class_kinds::Only(ClassKind::kBlockTableRecord);
template <>
inline constexpr KindRange kKindsOf<GcDbDimStyleTableRecord> = class_kinds::Only(ClassKind::kDimStyleTableRecord);
template <>
inline constexpr KindRange kKindsOf<GcDbLayerTableRecord> = class_kinds::Only(ClassKind::kLayerTableRecord);
template <>
inline constexpr KindRange kKindsOf<GcDbLinetypeTableRecord> = class_kinds::Only(ClassKind::kLinetypeTableRecord);
template <>
inline constexpr KindRange kKindsOf<GcDbRegAppTableRecord> = class_kinds::Only(ClassKind::kRegAppTableRecord);
template <>
inline constexpr KindRange kKindsOf<GcDbTextStyleTableRecord> = class_kinds::Only(ClassKind::kTextStyleTableRecord);
template <> inline constexpr KindRange kKindsOf<GcDbUCSTableRecord> = class_kinds::Only(ClassKind::kUcsTableRecord);
template <> inline constexpr KindRange kKindsOf<GcDbViewTableRecord> = class_kinds::Only(ClassKind::kViewTableRecord);
template <>
inline constexpr KindRange kKindsOf<GcDbViewportTableRecord> = class_kinds::Only(ClassKind::kViewportTableRecord);
template <> inline constexpr KindRange kKindsOf<GcDbDictionary> = class_kinds::Only(ClassKind::kDictionary);
template <> inline constexpr KindRange kKindsOf<GcDbField> = class_kinds::Only(ClassKind::kField);
// 44 to 45, the same pairing as for foreign and proxy entities, but outside the entity range.
template <> inline constexpr KindRange kKindsOf<GcDbForeignObject>{ClassKind::kForeignObject, ClassKind::kProxyObject};
template <> inline constexpr KindRange kKindsOf<GcDbProxyObject> = class_kinds::Only(ClassKind::kProxyObject);
template <> inline constexpr KindRange kKindsOf<GcDbGroup> = class_kinds::Only(ClassKind::kGroup);
template <> inline constexpr KindRange kKindsOf<GcDbLayout> = class_kinds::Only(ClassKind::kLayout);
template <> inline constexpr KindRange kKindsOf<GcDbMlineStyle> = class_kinds::Only(ClassKind::kMlineStyle);
template <> inline constexpr KindRange kKindsOf<GcDbSortentsTable> = class_kinds::Only(ClassKind::kSortentsTable);
template <> inline constexpr KindRange kKindsOf<GcDbSymbolTable> = class_kinds::Only(ClassKind::kSymbolTable);
// kXrecord also closes the range of GcDbObject. A kind added after it would not count as an object
// until that range ends at the new kind.
template <> inline constexpr KindRange kKindsOf<GcDbXrecord> = class_kinds::Only(ClassKind::kXrecord);
