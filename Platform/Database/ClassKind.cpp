// The kinds' ranges are written by hand; this proves them against the class tree, so that a class added or moved
// without its kind fails to compile here, not at run time in some cast.
#include "Platform/Database/ClassKind.h"

#include <tuple>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Ellipse.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Entities/Point.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Entities/Spline.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Entities/Tolerance.h"
#include "Platform/Database/Entities/Vertex.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Entities/Xline.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/Fields/Field.h"
#include "Platform/Database/Fields/FieldHolder.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/DimStyleTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Platform/Database/Tables/SymbolTable.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"
#include "Platform/Database/Xrecord.h"

namespace {

using Kinded = std::tuple<GcDbObject, GcDbEntity, GcDbCurve, GcDbLine, GcDbArc, GcDbCircle, GcDbEllipse, GcDbPolyline,
                          GcDb2dPolyline, GcDb3dPolyline, GcDbSpline, GcDbLeader, GcDbFieldHolder, GcDbText,
                          GcDbTaggedText, GcDbAttribute, GcDbAttributeDefinition, GcDbMText, GcDbDimension,
                          GcDb2dVertex, GcDb3dPolylineVertex, GcDbBlockReference, GcDbForeignEntity, GcDbProxyEntity,
                          GcDbHatch, GcDbMline, GcDbPoint, GcDbSolid, GcDbTolerance, GcDbViewport, GcDbXline,
                          GcDbSymbolTableRecord, GcDbBlockTableRecord, GcDbDimStyleTableRecord, GcDbLayerTableRecord,
                          GcDbLinetypeTableRecord, GcDbRegAppTableRecord, GcDbTextStyleTableRecord, GcDbUCSTableRecord,
                          GcDbViewTableRecord, GcDbViewportTableRecord, GcDbDictionary, GcDbField, GcDbForeignObject,
                          GcDbProxyObject, GcDbGroup, GcDbLayout, GcDbMlineStyle, GcDbSortentsTable, GcDbSymbolTable,
                          GcDbXrecord>;

// A's range holds B's own kind exactly when B is A or derives from it, and then it holds all of B's range.
template <class A, class B>
constexpr bool IsInRangeAsInTree() {
    // Both ranges are constants of the two types, so the whole comparison is done by the compiler.
    constexpr KindRange a = kKindsOf<A>;
    constexpr KindRange b = kKindsOf<B>;
    // A class counts as its own base here, so each range must also hold its own class. For
    // GcDbCurve and GcDbLine, the curve's range must hold the line's kind and those of all classes
    // below it.
    if (std::is_base_of_v<A, B>) return a.contains(b.first) && a.contains(b.last);
    // Only B's own kind is tested, as B may be a base of A, with a range that rightly covers A's.
    // GcDbEntity's range includes the curves, yet the range of GcDbCurve must not hold the kind of
    // GcDbEntity itself.
    return !a.contains(b.first);
}

template <class A, size_t... kIndex>
constexpr bool IsRowInTree(std::index_sequence<kIndex...>) {
    // One row of the table: a single class A against each class in the list, itself included.
    return (IsInRangeAsInTree<A, std::tuple_element_t<kIndex, Kinded>>() && ...);
}

template <size_t... kIndex>
constexpr bool IsTableInTree(std::index_sequence<kIndex...> all) {
    // The indices are used twice: the fold here picks A for each row, while `all` passes the full
    // list on, so that every ordered pair is compared. Both directions are needed, since A holding
    // B says nothing of B holding A.
    return (IsRowInTree<std::tuple_element_t<kIndex, Kinded>>(all) && ...);
}

// Every kind but kUnknown belongs to one class, each its own.
template <size_t... kIndex>
constexpr bool AreKindsDistinct(std::index_sequence<kIndex...>) {
    // The first kind of a range is that of the class itself; those of its derived classes follow.
    constexpr ClassKind kinds[] = {kKindsOf<std::tuple_element_t<kIndex, Kinded>>.first...};
    for (size_t i = 0; i < sizeof...(kIndex); ++i)
        if (kinds[i] != static_cast<ClassKind>(i + 1)) return false;
    return true;
}

// Made from the size of the tuple, so a class added there is covered by both checks without a
// change here. It has to be inserted at the place of its kind, which moves the kinds of all
// classes behind it.
constexpr auto kAll = std::make_index_sequence<std::tuple_size_v<Kinded>>();
// Needs the complete definition of each listed class, because is_base_of cannot judge a class that
// is merely declared; hence the long list of includes.
static_assert(IsTableInTree(kAll), "a kind's range does not follow the class tree");
static_assert(AreKindsDistinct(kAll), "the classes are not listed in the order of their kinds");

}  // namespace
