// Records of the kinds that the database does not model: all their tags go into a list of values, and come out of it.
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Os/Encoding.h"

namespace dxf {
namespace {

// The subclass markers that R12 did not have yet and later versions demand.
ValueList MarkersOfR12(std::string_view type, int flags) {
    // The value 64 means one thing on a polyline and another on a vertex. A vertex with 192 (128 +
    // 64) gets AcDbVertex and AcDbPolyFaceMeshVertex; one with 128 alone is a face record.
    enum MeshFlag { kPolyfaceMesh = 64, kMeshVertex = 64, kPartOfPolyface = 128 };
    const auto marker = [](const wchar_t* name) { return TypedValue(kSubclassCode, name); };
    if (type == "3DFACE") return {marker(L"AcDbFace")};
    if (type == "SHAPE") return {marker(L"AcDbShape")};
    if (type == "TRACE") return {marker(L"AcDbTrace")};
    if (type == "POLYLINE") return {marker(flags & kPolyfaceMesh ? L"AcDbPolyFaceMesh" : L"AcDbPolygonMesh")};
    if (type != "VERTEX") return {};
    if (!(flags & kMeshVertex)) return {marker(L"AcDbFaceRecord")};
    return {marker(L"AcDbVertex"),
            marker(flags & kPartOfPolyface ? L"AcDbPolyFaceMeshVertex" : L"AcDbPolygonMeshVertex")};
}

// The last subclass is the record's own, and those of the standard kinds share a prefix.
bool IsProxy(const Record& record) {
    const auto last = std::ranges::find(record.tags.rbegin(), record.tags.rend(), kSubclassCode, &Tag::code);
    // Without a marker only the type can tell. The flags may be 0 here, since they choose between
    // markers but do not decide whether there are some.
    if (last == record.tags.rend()) return MarkersOfR12(record.type, 0).empty() && !record.type.starts_with("ACDB");
    const std::string_view subclass = last->word();
    return record.type.starts_with("ACAD_PROXY") ||
           !(subclass.starts_with("AcDb") || subclass == "DictionaryVariables");
}

bool ShowsBlock(std::wstring_view type) {
    return type == L"ACAD_TABLE" || type == L"ARC_DIMENSION" || type == L"LARGE_RADIAL_DIMENSION";
}

void Object(Filer& f, ForeignData& object) {
    f.rest(object.values, Points::kSeparate);
}

void Entity(Filer& f, ForeignData& entity) {
    ValueList& values = entity.values;
    if (!f.isReading()) return f.rest(values, Points::kSeparate);

    GcDbObjectId blockId;
    f.subclass("AcDbEntity");
    // The name has to be taken before rest() collects everything, or it would stay a plain value
    // in the list instead of a reference to the block.
    if (ShowsBlock(entity.type)) f.symbol(kNameCode, TableKind::kBlock, blockId, "");
    f.rest(values, Points::kSeparate);
    // The search below must stop at the record's own first marker, not at the common one.
    std::erase(values, TypedValue(kSubclassCode, L"AcDbEntity"));

    const auto marker = std::ranges::find(values, kSubclassCode, &TypedValue::code);
    if (marker == values.end()) {
        // A POLYLINE without flags counts as 0 and so gets AcDbPolygonMesh.
        const TypedValue* flags = FindValue(values, kDxfInt16);
        const ValueList markers = MarkersOfR12(ToUtf8(entity.type), flags ? flags->asInt() : 0);
        values.insert(values.begin(), markers.begin(), markers.end());
    } else if (blockId) {
        // The block goes back behind the first marker and any 280 that directly follow it: 100,
        // 280, 342 becomes 100, 280, 2, 342. If the marker is the last value, it goes at the end.
        const auto isPastVersion = [](const TypedValue& value) { return value.code != 280; };
        values.insert(std::find_if(marker + 1, values.end(), isPastVersion), {kNameCode, blockId});
    }
}

template <class Standard, class Proxy>
std::unique_ptr<GcDbObject> Create(const Record& record) {
    std::unique_ptr<Standard> object = IsProxy(record) ? std::make_unique<Proxy>() : std::make_unique<Standard>();
    // Entity() looks at the type to find the block and the missing markers, so it has to be set
    // before the tags are read.
    object->edit().type = FromUtf8(record.type);
    return object;
}

}  // namespace

std::unique_ptr<GcDbObject> CreateForeign(const Record& record, bool isEntity) {
    return isEntity ? Create<GcDbForeignEntity, GcDbProxyEntity>(record)
                    : Create<GcDbForeignObject, GcDbProxyObject>(record);
}

std::vector<Class> ForeignClasses() {
    return {
        ClassOf<GcDbForeignEntity, Entity>({}),
        ClassOf<GcDbProxyEntity, Entity>({}),
        ClassOf<GcDbForeignObject, Object>({}),
        ClassOf<GcDbProxyObject, Object>({}),
    };
}

}  // namespace dxf
