/*
 * Places or redraws the table of an item's positions, links it with the item and hands the
 * composition to the item writer. DragLoop asks for a point only when no mutual link exists; the
 * content is made in DrawContent, which refills the rows from the item's marks and lets a hidden
 * row editor add them to the block. Both readings of marks, from the item and later from the
 * finished table, go through CollectItemRows into the same rows. The links must be written before
 * SaveToItemFile, because it finds the table through them.
 */
#include "Tabulon/Items/EntIzdSpec.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Databases/Items/ItemWriter.h"
#include "Tabulon/Items/EntIzdelie.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

constexpr double kRowsOffset = 15;    // the rows begin right of the title column
constexpr double kTitleWidth = 14;    // of the mark and the mass, on paper
constexpr double kMassColumnX = 110;  // from the middle of the title column

// A specification counts as the item's only when both point at each other.
GcDbObjectId LinkedSpecification(GcDbObjectId item) {
    // A one-way link is not enough: if a second item carried the same link text, the specification
    // would still point back at the first, so the second gets null here and DragLoop makes it a
    // table of its own.
    const GcDbObjectId specification = GetXDataLink(item);
    return specification && GetXDataLink(specification) == item ? specification : GcDbObjectId();
}

}  // namespace

qnEntIzdSpec::qnEntIzdSpec() : qnEntity(*this, kTypeItemSpec) {
    useCustomDrawer = true;
    stage = 1;
    points.assign(1, GcGePoint3d::kOrigin);
}

bool qnEntIzdSpec::DragLoop() {
    existing_ = LinkedSpecification(itemId);
    if (!existing_) {
        const Answer<GcGePoint3d> point = gcedGetPoint(L"\nТочка вставки спецификации: ");
        if (!point) return false;
        SetPosition(ToWorld(*point));
    }
    UpdateScale();
    GcDbObjectId specification = existing_;
    if (existing_) {
        // A failed redraw leaves before the links and the item file are touched.
        if (!UpdateFromReference(existing_)) return false;
    } else {
        if (!AttachJig(nullptr)) return false;
        specification = referenceId;
    }
    if (!specification || !itemId) return false;
    SetXDataLink(itemId, specification);
    SetXDataLink(specification, itemId);
    SaveToItemFile();
    return true;
}

// Appends without clearing, so callers clear the rows first. False means that the block could not
// be read; a block without usable marks gives true and adds nothing.
bool qnEntIzdSpec::CollectItemRows(GcDbObjectId id) {
    const auto* reference = Peek<GcDbBlockReference>(id);
    const auto* block = reference ? Peek<GcDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
    if (!block) return false;
    for (const GcDbObjectId entity : block->entityIds()) {
        if (!Peek<GcDbBlockReference>(entity)) continue;
        const std::optional<AttRec> position = ReadPosRecord(entity);
        if (!position) continue;
        // The first mark that holds a number sets it, and it stays for later marks and calls,
        // since an item record is looked up by position and konstrNumber together.
        if (konstrNumber == 0) {
            const ValueList chain = CDrawEntity::GetXData(entity);
            if (chain.size() > 2) konstrNumber = chain[2].asInt();
        }
        const std::optional<CSpecItem> item = CSpecItem::ReadByKey(position->Pos, konstrNumber, false);
        if (!item) continue;
        AddItemRow(position->Pos, item->DbFile, item->Class, item->Idd, item->Length, position->Kol, position->Gost,
                   position->Mass);
    }
    return true;
}

// Marks of the same position merge into one row: quantities 4 and 6 give a single row with 10. The
// other fields stay as the first mark gave them.
void qnEntIzdSpec::AddItemRow(std::wstring_view pos, std::wstring_view dbFile, std::wstring_view steelClass,
                              std::wstring_view key, double length, std::wstring_view quantity,
                              std::wstring_view standard, std::wstring_view mass) {
    for (AttRec& row : rows) {
        if (row.Pos == pos) {
            row.Kol = Format(L"%d", int64_t{ToInt(row.Kol)} + ToInt(quantity));  // counts typed into marks
            return;
        }
    }
    AttRec row;
    row.Pos = pos;
    row.DbFile = dbFile;
    row.Class = steelClass;
    row.Idd = key;
    row.Gost = standard;
    row.Kol = quantity;
    row.Mass = mass;
    row.Length = Format(L"%.0f", length);
    row.PosVisible = true;
    row.MassVisible = true;
    row.RunningMetres = false;
    row.KonstrNumber = konstrNumber;
    rows.push_back(std::move(row));
}

void qnEntIzdSpec::DrawContent(GcGiWorldDraw* draw) {
    // The rows become entities of the block through the editor, so a preview, which comes with a
    // draw context, shows nothing.
    if (draw) return;
    rows.clear();
    CollectItemRows(itemId);
    const GcDbObjectId owner = drawEntity.ownerId;

    auto* editor = new CDialogMain();  // the window deletes it
    editor->NoSave = 1;
    totalMass = 0;
    GcGePoint3d end;
    {
        // The scope closes before DestroyWindow below, so it does not outlive the editor that the
        // window deletes.
        const RowEditorScope current(*editor);
        editor->CreateHidden();
        editor->OwnerId = owner;
        const std::wstring key = CDrawEntity::IdToHandleText(owner);
        editor->InsertPointMap[key] = GcGePoint3d(kRowsOffset * scale, 0, 0);
        auto& forms = editor->Item<CComboBox>(kComboType);
        if (forms.GetCount() > 1) {
            // Setting the selection from code sends no change notification, so the handler is
            // called by hand.
            forms.SetCurSel(1);
            editor->OnCbnSelchangeType();
        }
        for (AttRec& row : rows) {
            const double unitMass = editor->AddBlockFromPos(row, scale, 0);
            // A result of -1 is not a mass and must stay out of the total.
            if (unitMass != -1) totalMass += unitMass * SystemUtil::TextToDouble(row.Kol);
        }
        end = editor->InsertPointMap[key];
    }
    editor->DestroyWindow();

    LoadSpecTableSettings();
    drawEntity.ownerId = owner;
    SetDrawProperties(nullptr, std::nullopt, gTableSettings.texts.color, gTableSettings.texts.lineWeight);
    // The rows start at x = 15 and y = 0 on paper. If x is still 15 after them, the title column
    // is centred at 7.5, and half of the final y is the middle of the table's height.
    GcGePoint3d point(end.x - 7.5 * scale, end.y / 2, 0);
    DrawTitle(point, GetColumnTitle(mark));
    point.x += kMassColumnX * scale;
    DrawTitle(point, SplitAtBarLocal(NumberToText(totalMass, kItemMass), false));
}

// Centred on the point, and narrowed to the width of the column when it is too wide.
void qnEntIzdSpec::DrawTitle(const GcGePoint3d& point, std::wstring_view text) {
    TextProperties properties;
    properties.height = gTableSettings.textHeight;
    properties.styleId = gTableSettings.textStyleId;
    properties.oblique = gTableSettings.oblique;
    properties.widthFactor = gTableSettings.widthFactor;
    properties.horizontalMode = kTextCenter;
    properties.verticalMode = kTextVertMid;
    const double width = CDrawEntity::GetTextExtents(text, properties.styleId, properties.height,
                                                     CDrawEntity::DegToRad(properties.oblique), properties.widthFactor)
                             .x;
    // The width is brought back to paper size first: 2800 at scale 100 is 28, twice the column, so
    // the factor is halved.
    if (width / scale > kTitleWidth) properties.widthFactor *= kTitleWidth / (width / scale);
    DrawText(nullptr, text, point, properties);
}

void qnEntIzdSpec::SaveToItemFile() {
    rows.clear();
    // The rows of the table now carry the masses that the bases give.
    CollectItemRows(LinkedSpecification(itemId));
    ItemDraft draft{.name = mark, .designation = link};
    for (const AttRec& row : rows) {
        // The item file takes the mass of the whole quantity, not of one piece: 10 pieces of 0.5
        // give 5.
        const double amount = SystemUtil::TextToDouble(row.Kol) * SystemUtil::TextToDouble(row.Mass);
        draft.components.push_back({row.Class, row.Gost, L"%%C" + row.Idd, SystemUtil::DoubleToText(amount), L""});
    }
    AddIzd(itemFile.empty() ? std::wstring(kDrawingItemFile) : itemFile, draft, ItemWriteMode::kInteractive);
}

}  // namespace tabulon
