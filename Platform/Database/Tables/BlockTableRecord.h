// A container of entities: a block definition, model space or the paper space of a layout.
#pragma once

#include "Platform/Database/Entity.h"
#include "Platform/Database/Tables/SymbolTable.h"

inline constexpr std::wstring_view kModelSpaceName = L"*Model_Space";
inline constexpr std::wstring_view kPaperSpaceName = L"*Paper_Space";
// Adding a record under one of these names makes an anonymous block: a number is appended.
inline constexpr std::wstring_view kAnonymousBlockName = L"*U";
inline constexpr std::wstring_view kDimensionBlockName = L"*D";

// The record's flags are those of the BLOCK entity in the file.
struct BlockRecordData {
    GcGePoint3d origin;
    std::wstring comments;
    std::wstring pathName;  // of an external reference
    GcDbObjectId layoutId;
    Bytes previewIcon;
    int insertUnits = 0;
    bool explodable = true;
    bool scalesUniformly = false;

    void visitIds(const IdVisitor& visit) { visit(layoutId, IdRole::kPartner); }
};

class GcDbBlockTableRecord : public GcDbClass<GcDbBlockTableRecord, GcDbSymbolTableRecord, BlockRecordData> {
public:
    enum Flag { kAnonymous = 1, kHasAttributes = 2, kExternal = 4, kOverlay = 8 };

    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kBlock; }

    const GcGePoint3d& origin() const { return data().origin; }
    void setOrigin(const GcGePoint3d& origin) { edit().origin = origin; }
    const std::wstring& comments() const { return data().comments; }
    void setComments(std::wstring comments) { edit().comments = std::move(comments); }
    const std::wstring& pathName() const { return data().pathName; }
    const Bytes& previewIcon() const { return data().previewIcon; }

    // Model space or a paper space.
    bool isLayout() const;
    GcDbObjectId layoutId() const { return data().layoutId; }
    bool isAnonymous() const;
    // Holds for overlays too.
    bool isFromExternalReference() const { return hasFlag(kExternal | kOverlay); }

    // Adds an entity and returns it open for writing. Fails when the record is not in a database yet.
    template <class T>
    Opened<T> appendEntity(std::unique_ptr<T> entity) {
        T& added = *entity;
        if (!add(std::move(entity))) return eNoDatabase;
        return Opened<T>(added, kForWrite, kEvenIfLocked);
    }
    // For loading and cloning: lists an entity that is already in the database.
    void attach(GcDbObjectId entityId) { entityIds_.push_back(entityId); }

    // In the order of adding, without the erased ones. DrawOrder.h has the order of drawing.
    GcDbObjectIdArray entityIds() const { return WithoutErased(entityIds_); }
    GcDbObjectId lastEntityId() const;
    // Erases every entity, also on locked layers.
    void eraseEntities();
    bool hasAttributeDefinitions() const;

    // The references that show this block directly, in any block or space, other than the erased ones.
    GcDbObjectIdArray blockReferenceIds() const;
    // Whether this is the given block or shows it, however deeply nested.
    bool containsBlock(GcDbObjectId blockId) const;

protected:
    bool acceptsName(std::wstring_view name) const override;
    bool isStandard() const override;

private:
    friend class GcDbDatabase;
    friend class ObjectAccess;
    bool add(std::unique_ptr<GcDbObject> entity);
    // Takes out the ids of entities that are gone for good.
    void forget(const std::function<bool(GcDbObjectId)>& isGone);

    // Entities are only ever added, and undo erases them, so the list is no state to be saved.
    NotCopied<GcDbObjectIdArray> entityIds_;
};
