#include "Tabulon/Core/DatabaseReactor.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/DocManager.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Marks/PosEntityReactor.h"

namespace tabulon {
namespace {

// The attributes that the other texts of a dynamic block depend on.
constexpr std::wstring_view kKeyTags[] = {L"QOR", L"IDD", L"ПОЗИЦИЯ", L"ШАГ", L"ФОРМУЛА"};

// The block reference that the object is, or is an attribute of. Null also for what is erased or being undone.
const GcDbBlockReference* EditedReference(const GcDbObject& object) {
    if (object.isUndoing() || object.isErased()) return nullptr;
    if (object.isKindOf<GcDbAttribute>()) return Peek<GcDbBlockReference>(object.ownerId());
    return object.as<GcDbBlockReference>();
}

}  // namespace

void qnDatabaseReactor::documentToBeDestroyed(GcApDocument* document) {
    document->database()->removeReactor(this);
    gPosEntityReactor->Forget(*document->database());
}

std::unique_ptr<qnEntityReactor> gIzdEntityReactor;

void qnDatabaseReactor::objectOpenedForModify(GcDbDatabase&, const GcDbObject& object) {
    LogDebug("qnDatabaseReactor::objectOpenedForModify");
    // The attributes of items are the item reactor's alone.
    if (gIzdEntityReactor && gIzdEntityReactor->objectOpenedForModify(object, kTypeItem)) return;
    const GcDbBlockReference* reference = EditedReference(object);
    if (reference && CDrawEntity::IsBlockPos(*reference)) gPosEntityReactor->openedForModify(*reference);
}

void qnDatabaseReactor::objectModified(GcDbDatabase&, const GcDbObject& object) {
    LogDebug("qnDatabaseReactor::objectModified");
    if (gIzdEntityReactor && gIzdEntityReactor->objectModified(object, kTypeItem)) return;
    if (object.hasXData(kQuorinApp) && GetQuorinTypeCode(object.objectId()) == kTypePosLeader)
        gPosEntityReactor->NoteChangedLeader(object.objectId());
    const GcDbBlockReference* reference = EditedReference(object);
    if (!reference) return;
    const auto* attribute = object.as<GcDbAttribute>();
    if (!attribute || std::ranges::count(kKeyTags, attribute->tag()) > 0)
        gPosEntityReactor->AddModifiedDynBlock(reference->objectId());
}

}  // namespace tabulon
