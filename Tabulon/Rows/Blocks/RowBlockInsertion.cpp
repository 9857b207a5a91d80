/*
 * Puts one row into the drawing by rewriting the old reference in place or by creating a new one.
 * RowWriter picks the way by comparing block names, then walks the definition's attributes, pairs
 * them with existing ones by tag, and fills, shifts and fits them. A new reference then gets its
 * properties and its place in the UCS, and the old one it replaces is erased last. Name and length
 * are fitted together after the loop, from ids the loop has stored. InsertRowBlock is the entry
 * and refuses a request without a definition.
 */
#include "Tabulon/Rows/Blocks/RowBlockInsertion.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Rows/Blocks/RowBlockName.h"
#include "Tabulon/Rows/RowTexts.h"

namespace tabulon {
namespace {

// The definitions that references show, in the order of the block.
std::vector<const GcDbAttributeDefinition*> AttributeDefinitions(GcDbObjectId blockId) {
    std::vector<const GcDbAttributeDefinition*> definitions;
    if (const auto* block = Peek<GcDbBlockTableRecord>(blockId)) {
        for (const GcDbObjectId id : block->entityIds()) {
            const auto* definition = Peek<GcDbAttributeDefinition>(id);
            // A constant definition keeps its text in the block, so a reference has no attribute
            // to fill for it.
            if (definition && !definition->isConstant()) definitions.push_back(definition);
        }
    }
    return definitions;
}

// What an old row's attributes were set in, or else the table settings.
void SetTextProperties(GcDbAttribute& attribute, const RowInsertion& insertion) {
    if (const AttRec* old = insertion.oldRow) {
        // A height or width factor of zero counts as not recorded and leaves the attribute's
        // value. The old slant is taken as radians, while the settings below give degrees.
        if (old->TextHeight > 0) attribute.setHeight(old->TextHeight);
        attribute.setOblique(old->TextOblique);
        if (old->TextWidthFactor > 0) attribute.setWidthFactor(old->TextWidthFactor);
        attribute.setTextStyle(CDrawEntity::ResolveTextStyleId(old->TextStyleId));
        return;
    }
    const SpecTableSettings& text = insertion.text;
    attribute.setHeight(text.textHeight);
    if (text.oblique != kFromTextStyle) attribute.setOblique(CDrawEntity::DegToRad(text.oblique));
    if (text.widthFactor != kFromTextStyle) attribute.setWidthFactor(text.widthFactor);
    attribute.setTextStyle(CDrawEntity::ResolveTextStyleId(text.textStyleId));
}

// A fitted text that was once centred in its cell gets its fitted span back.
void RestoreFitSpan(GcDbAttribute& attribute, const GcDbAttributeDefinition& definition, double scale) {
    if (definition.horizontalMode() != kTextFit || attribute.horizontalMode() != kTextCenter) return;
    const GcGePoint3d centre = attribute.alignmentPoint();
    // For centred text the vector from its start to its centre runs along the baseline; when the
    // two points coincide, the rotation gives the direction instead.
    GcGeVector3d direction = centre - attribute.position();
    if (direction.isZeroLength())
        direction = GcGeVector3d(std::cos(attribute.rotation()), std::sin(attribute.rotation()));
    // With definition points 20 apart and scale 2, half is 20: a centre at x 100 gives a span from
    // 80 to 120.
    const double half = definition.position().distanceTo(definition.alignmentPoint()) / 2 * scale;
    const GcGeVector3d v = direction.normal() * half;
    attribute.setHorizontalMode(kTextFit);
    attribute.setAlignmentPoint(centre + v);
    attribute.setPosition(centre - v);
}

// Left-aligned text is placed by its position and other modes by the alignment point, so both have
// to move together.
void Move(GcDbAttribute& attribute, const GcGeVector3d& offset) {
    attribute.setPosition(attribute.position() + offset);
    attribute.setAlignmentPoint(attribute.alignmentPoint() + offset);
}

class RowWriter {
public:
    explicit RowWriter(const RowInsertion& insertion) : insertion_(insertion) {}

    InsertedRow Write() {
        const AttRec* old = insertion_.oldRow;
        const bool rewrite = old && EqualsNoCase(old->BlockName, insertion_.block.name);
        // An old row drawn at scale 2 stays at 2 in a drawing of scale 1; zero or less falls back
        // to the insertion's scale.
        scale_ = old && old->ScaleX > 0 ? old->ScaleX : insertion_.scale;
        InsertedRow result{.nextPoint = insertion_.point};
        Opened<GcDbBlockReference> reference = rewrite ? Open<GcDbBlockReference>(old->RefId, kForWrite) : Create();
        if (!reference) return result;
        result.id = reference.id();
        WriteAttributes(*reference, !rewrite);
        if (!rewrite) Finish(*reference, result);
        reference.close();
        // The name and the length share the name column; the fixed forms have columns of their own.
        if (!IsFixedForm(insertion_.form)) AttRedrawName(nameId_, lengthId_, insertion_.lengthInName);
        if (!rewrite && old) CDrawEntity::EraseObject(old->RefId);
        return result;
    }

private:
    Opened<GcDbBlockReference> Create() {
        const AttRec* old = insertion_.oldRow;
        GcDbObjectId ownerId = insertion_.ownerId;
        if (!ownerId && old) ownerId = old->OwnerId;
        if (!ownerId) ownerId = gcdbWorkingDatabase()->currentSpaceId();
        auto owner = Open<GcDbBlockTableRecord>(ownerId, kForWrite);
        if (!owner) return {};
        auto created = std::make_unique<GcDbBlockReference>(insertion_.point, insertion_.block.id);
        created->setScaleFactors(GcGeScale3d(scale_, scale_, 1));
        const Opened<GcDbEntity> appended = CDrawEntity::AppendAndCollect(*owner, std::move(created));
        owner.close();
        return Open<GcDbBlockReference>(appended.id(), kForWrite);
    }

    void WriteAttributes(GcDbBlockReference& reference, bool created) {
        const GcGeMatrix3d transform = reference.blockTransform();
        std::vector<GcDbObjectId> existing = created ? std::vector<GcDbObjectId>() : reference.attributeIds();
        // Read before the loop, because TakeAttribute removes ids from the list and the fill may
        // change what is visible.
        const bool totalWasShown = !created && IsShown(existing, L"ВСЕГО");
        for (const GcDbAttributeDefinition* definition : AttributeDefinitions(insertion_.block.id)) {
            // Paired by tag: an upgraded definition has attributes that older references lack.
            Opened<GcDbAttribute> attribute = TakeAttribute(existing, definition->tag());
            const bool added = !attribute;
            if (added) {
                attribute = reference.appendAttribute(std::make_unique<GcDbAttribute>());
                attribute->setAttributeFromBlock(*definition, transform);
                // The default text of the definition is cleared, so a tag the fill leaves alone
                // shows nothing.
                attribute->setTextString({});
                SetTextProperties(*attribute, insertion_);
            } else {
                attribute->setTag(definition->tag());
                // The old row exists here, for attributes are found on a rewrite alone. Its width
                // factor goes back first because FitRowText is given the attribute's current one.
                if (insertion_.oldRow->TextWidthFactor > 0)
                    attribute->setWidthFactor(insertion_.oldRow->TextWidthFactor);
                RestoreFitSpan(*attribute, *definition, scale_);
            }
            // Filled before it is moved and fitted, as the fit depends on the text.
            if (insertion_.fill) insertion_.fill(*attribute);
            const std::wstring& tag = definition->tag();
            if (tag == L"НАИМЕНОВАНИЕ" && insertion_.kind == kOrdinaryRow) nameId_ = attribute.id();
            if (tag == L"ДЛИНА") lengthId_ = attribute.id();
            if (tag == L"МАССА" || tag == L"ПРИМЕЧАНИЕ")
                MoveForTotal(*attribute, transform, created || added, totalWasShown);
            const bool redrawnLater =
                !IsFixedForm(insertion_.form) && (attribute.id() == nameId_ || attribute.id() == lengthId_);
            if (!redrawnLater) FitRowText(*attribute, attribute->widthFactor());
        }
    }

    // Without a total column mass and note stand one quantity column further left.
    void MoveForTotal(GcDbAttribute& attribute, const GcGeMatrix3d& transform, bool fresh, bool totalWasShown) {
        if (insertion_.quantityColumns <= 1 || IsFixedForm(insertion_.form)) return;
        int direction = 0;
        // A fresh attribute stands where the definition put it, with the total's room included, so
        // it moves left when the total is off. A rewritten one moves only when the total's
        // visibility has changed, or repeated rewrites would shift it further and further.
        if (fresh) {
            direction = insertion_.totalVisible ? 0 : -1;
        } else if (!insertion_.totalVisible && totalWasShown) {
            direction = -1;
        } else if (insertion_.totalVisible && !totalWasShown) {
            direction = 1;
        }
        // The vector is in block units and the transform brings in the scale: a width of 10 at
        // scale 2 moves the text by 20.
        if (direction != 0) Move(attribute, transform * GcGeVector3d(direction * insertion_.quantityWidth, 0, 0));
    }

    static bool IsShown(const std::vector<GcDbObjectId>& ids, std::wstring_view tag) {
        for (const GcDbObjectId id : ids) {
            if (const auto* attribute = Peek<GcDbAttribute>(id); attribute && attribute->tag() == tag) {
                return !attribute->isInvisible();
            }
        }
        return false;
    }

    static Opened<GcDbAttribute> TakeAttribute(std::vector<GcDbObjectId>& ids, std::wstring_view tag) {
        for (auto it = ids.begin(); it != ids.end(); ++it) {
            const auto* attribute = Peek<GcDbAttribute>(*it);
            if (attribute && attribute->tag() == tag) {
                // The id is copied before erase makes the iterator invalid. Removing it from the
                // list lets a second definition with the same tag take the next attribute.
                const GcDbObjectId id = *it;
                ids.erase(it);
                return Open<GcDbAttribute>(id, kForWrite, kEvenIfLocked);
            }
        }
        return {};
    }

    void Finish(GcDbBlockReference& reference, InsertedRow& result) {
        if (const AttRec* old = insertion_.oldRow) {
            reference.setLayer(old->LayerId);
            reference.setLinetype(old->LinetypeId);
            reference.setLineWeight(old->LineWeight);
            reference.setColor(old->Color);
        } else {
            const SpecTableSettings& text = insertion_.text;
            if (EnsureSpecLayer(text.layer)) reference.setLayer(text.layer);
            if (text.texts.color != kKeepCurrent) reference.setColorIndex(text.texts.color);
            if (text.texts.lineWeight != kKeepCurrent) reference.setLineWeight(text.texts.lineWeight);
            // Y falls by the full height of the row: scale 1, row height 8 and a count of 2 put
            // the next row 16 lower. A replaced old row takes the other branch and leaves the
            // point.
            if (insertion_.mode != kRewritePicked) {
                result.nextPoint.y -= scale_ * insertion_.rowHeight * RowHeightCount(insertion_.form, insertion_.kind);
            }
        }
        // The row was built in the plane of the UCS; an owner of its own has its own coordinates.
        if (!insertion_.ownerId) reference.transformBy(gcedGetCurrentUCS());
    }

    const RowInsertion& insertion_;
    double scale_ = 1;
    GcDbObjectId nameId_;
    GcDbObjectId lengthId_;
};

}  // namespace

InsertedRow InsertRowBlock(const RowInsertion& insertion) {
    // Without a definition nothing is drawn, and the old row stays untouched.
    if (insertion.block.name.empty() || !insertion.block.id) return {.nextPoint = insertion.point};
    return RowWriter(insertion).Write();
}

void AddXDataToSpecRow(GcDbObjectId rowId, bool massInNote, int konstrNumber, int updatable) {
    LogDebug("CDialogMain::AddXDataToSpecRow");
    AddRequiredXDataToSpecAndPos(rowId, massInNote ? 1 : 0, konstrNumber);
    SetUpdatableMark(updatable, rowId);
}

}  // namespace tabulon
