#include "Platform/Database/Fields/Field.h"

#include <unordered_set>

#include "Platform/Database/Database.h"
#include "Platform/Database/Fields/FieldMarkers.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"

namespace {

std::wstring NumberedMarker(std::wstring_view name, std::int64_t number) {
    return InFieldMarkers(Format(L"%s %d", name, number));
}

// `visited` keeps a damaged file, whose fields list each other, from being followed for ever.
std::wstring WriteOut(const FieldData& field, int depth, std::unordered_set<GcDbObjectId>& visited) {
    const auto writeMarker = [&](const FieldMarker& marker) -> std::wstring {
        if (marker.name == kObjectIndexMarker) {
            const auto index = marker.index(field.objectIds.size());
            return NumberedMarker(kObjectIdMarker, index ? field.objectIds[*index].asInt64() : 0);
        }
        if (marker.name != kChildMarker) return InFieldMarkers(marker.whole);
        const auto index = marker.index(field.childIds.size());
        const auto* child = index ? Peek<GcDbField>(field.childIds[*index]) : nullptr;
        if (!child || depth >= kDeepestField || !visited.insert(child->objectId()).second) return {};
        return InFieldMarkers(WriteOut(child->data(), depth + 1, visited));
    };
    return ReplaceFieldMarkers(field.code, writeMarker).value_or(field.code);
}

// Makes a child of each marker in the code, and a listed id of each object.
void TakeApart(GcDbField& field, std::wstring_view code) {
    FieldData& data = field.edit();
    const auto takeMarker = [&](const FieldMarker& marker) {
        if (marker.name == kObjectIdMarker) {
            data.objectIds.push_back(GcDbObjectId::fromInt64(ToInt64(marker.argument)));
            return NumberedMarker(kObjectIndexMarker, std::ssize(data.objectIds) - 1);
        }
        const auto child = field.database()->addObject(
            std::make_unique<GcDbField>(FieldData{.evaluatorId = std::wstring(marker.name.substr(1))}),
            field.objectId());
        TakeApart(*child, marker.whole);
        data.childIds.push_back(child.id());
        return NumberedMarker(kChildMarker, std::ssize(data.childIds) - 1);
    };
    data.code = ReplaceFieldMarkers(code, takeMarker).value_or(std::wstring(code));
}

}  // namespace

std::wstring_view GcDbField::dxfName() const {
    return L"FIELD";
}

std::wstring GcDbField::getFieldCode() const {
    std::unordered_set<GcDbObjectId> visited;
    return WriteOut(data(), 0, visited);
}

ErrorStatus GcDbField::setFieldCode(std::wstring_view code) {
    if (!database()) return eNoDatabase;
    if (!IsFieldCode(code)) return eInvalidInput;
    for (const GcDbObjectId childId : data().childIds)
        if (const auto child = Open<GcDbField>(childId, kForWrite)) child->erase();
    edit() = {.evaluatorId = std::wstring(kTextEvaluator)};
    TakeApart(*this, code);
    return eOk;
}

bool IsFieldCode(std::wstring_view text) {
    if (text.find(L"%<") == text.npos) return false;
    const auto bare = ReplaceFieldMarkers(text, [](const FieldMarker&) { return std::wstring(); });
    return bare && bare->size() != text.size();
}
