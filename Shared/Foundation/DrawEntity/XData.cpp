// CDrawEntity: the extended data of objects.
#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

// An entity that its maker still holds open takes its data even on a locked layer.
Opened<GcDbObject> OpenForXData(GcDbObjectId id) {
    const GcDbObject* object = Peek(id);
    return Open(id, kForWrite, object && object->isWriteEnabled() ? kEvenIfLocked : kOpenNormally);
}

}  // namespace

// False both when the object cannot be opened and when it refuses the chain.
bool CDrawEntity::SetXData(GcDbObjectId id, ValueList chain) {
    auto object = OpenForXData(id);
    return object && object->setXData(std::move(chain)) == eOk;
}

// The chain begins with the application name, and the value follows at index 1, where
// GetXDataTypeCode expects it.
bool CDrawEntity::SetXDataTypeCode(GcDbObjectId id, int typeCode, std::wstring_view application) {
    return SetXData(id, {{kDxfRegAppName, application}, {kDxfXdInteger32, typeCode}});
}

// Extended data is replaced per application, so under one name an object holds either this string
// or a type code, not both. The reader of the other kind then finds a different group code and
// returns nothing.
bool CDrawEntity::SetXDataString(GcDbObjectId id, std::wstring_view text, std::wstring_view application) {
    return SetXData(id, {{kDxfRegAppName, application}, {kDxfXdAsciiString, text}});
}

ValueList CDrawEntity::GetXData(GcDbObjectId id, std::wstring_view application) {
    const GcDbObject* object = Peek(id);
    return object ? object->xData(application) : ValueList();
}

std::optional<TypedXData> CDrawEntity::GetXDataTypeCode(GcDbObjectId id, std::wstring_view application) {
    const GcDbObject* object = Peek(id);
    return object ? GetXDataTypeCode(*object, application) : std::nullopt;
}

std::optional<TypedXData> CDrawEntity::GetXDataTypeCode(const GcDbObject& object, std::wstring_view application) {
    const ValueList chain = object.xData(application);
    // Element 0 is the application name. The size test also covers an object without data, whose
    // chain is empty.
    if (chain.size() < 2 || chain[1].code != kDxfXdInteger32) return std::nullopt;
    // The text after the type code is optional and may come under either of two group codes;
    // without it the result carries an empty text.
    const bool hasText = chain.size() > 2 && (chain[2].code == kDxfText || chain[2].code == kDxfXdAsciiString);
    return TypedXData{chain[1].asInt(), hasText ? chain[2].asText() : L""};
}

std::optional<std::wstring> CDrawEntity::GetXDataString(GcDbObjectId id, std::wstring_view application) {
    const ValueList chain = GetXData(id, application);
    if (chain.size() < 2 || chain[1].code != kDxfXdAsciiString) return std::nullopt;
    return chain[1].asText();
}

// A chain of the application name alone makes the database delete that application's data; other
// applications keep theirs. The object must be open for writing.
void CDrawEntity::RemoveXData(GcDbObject& object, std::wstring_view application) {
    if (object.hasXData(application)) object.setXData({{kDxfRegAppName, application}});
}

// True means that the object was opened, even if it had no data to remove.
bool CDrawEntity::RemoveXDataById(GcDbObjectId id, std::wstring_view application) {
    auto object = OpenForXData(id);
    if (object) RemoveXData(*object, application);
    return static_cast<bool>(object);
}

GcDbObjectId CDrawEntity::GetRegAppId(std::wstring_view application) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    return database ? database->regAppTable().getAt(application) : GcDbObjectId();
}

// 0 stands for an object without a type code, so a stored code of 0 cannot be told from none.
int GetQuorinTypeCode(GcDbObjectId id) {
    const auto data = CDrawEntity::GetXDataTypeCode(id);
    return data ? data->typeCode : 0;
}
