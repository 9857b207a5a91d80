// The last step of a specification made from positions or pasted rows: the records become rows in the drawing, one
// construction after another, each under its title, in a blank table when one was asked for; in update mode the rows
// already drawn are rewritten first and the user is asked before the new ones are added.
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/EntTable.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Positions/Dialog/DialogPosNoFind.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/FromPositions/QuantityTexts.h"
#include "Tabulon/Rows/RowTexts.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

// The cell of a construction's mass: its middle, from the left edge of the rows, and the width its text may take.
struct MassCell {
    double middle = 0;
    double width = 15;
};

MassCell MassCellAt(CDialogMain& editor, double fromRows) {
    MassCell cell{fromRows};
    std::unique_ptr<qnEntTable> scratch = editor.CreateEntTableEntityForBlankSpec();
    SpecTableGeometry geometry;
    editor.AddColumnsForBlankSpec(*scratch, geometry, {}, nullptr);
    double edge = -geometry.y;  // the table's left edge
    for (const TableColumn& column : scratch->columns) {
        if (fromRows < edge + column.width) {
            cell.middle = edge + column.width / 2;
            cell.width = std::min(cell.width, column.width - 1);  // half a millimetre clear of each line
            break;
        }
        edge += column.width;
    }
    return cell;
}

}  // namespace

void CDialogMain::AddSpecRows(int result, bool updateMode, AttRecArray& rows, bool add, double factor,
                              bool konstrTitles, bool blankTable, int groupCount, int columnCount) {
    LogDebug("CDialogMain::AddSpecRows");
    std::vector<std::wstring> leftover;
    if (result == CDialogSpecList::kAccept) {
        DocumentLock lock;
        if (!lock) return;
        double scale = -1;
        int column = 0;
        // The rows left without a mark are kept apart: asking for the point of the new rows forgets picked rows.
        GcDbObjectIdArray leftoverRows;
        if (updateMode) {
            SelectionSet set;
            scale = std::abs(EditBlockFromPos(rows, leftover, add, factor, column, set, false, columnCount));
            leftoverRows = PickedIds;
        }
        if (!rows.empty()) {
            const bool insert =
                !updateMode ||
                MessageBox(L"Появились новые позиции. Нажмите \"ОК\" для вставки их в чертеж. ", MB_OKCANCEL) == IDOK;
            if (insert &&
                !InsertSpecBlocksFromPos(rows, groupCount, konstrTitles, blankTable, updateMode, factor, scale, column))
                return;
        }
        PickedIds = std::move(leftoverRows);
        ShowExcessRows(leftover, column);
    }
    IdRemoveAll();
}

bool CDialogMain::InsertSpecBlocksFromPos(AttRecArray& rows, int groupCount, bool konstrTitles, bool blankTable,
                                          bool updateMode, double kolFactor, double scale, int kolColumn) {
    SpecTableGeometry geometry;
    if (blankTable && !updateMode) {
        const int titlesPerGroup = IsPlainCurrentSpecType() ? 1 : 0;
        if (!CreateBlankSpecForPos(rows, groupCount, (konstrTitles ? 1 : 0) * titlesPerGroup, geometry)) return false;
    } else {
        InsertPointMap.erase(CurrentSpaceKey());
    }
    if (konstrTitles && !blankTable) {
        std::unique_ptr<qnEntTable> scratch = CreateEntTableEntityForBlankSpec();
        AddColumnsForBlankSpec(*scratch, geometry, {}, nullptr);
    }
    AddSpecBlocksFromPos(rows, scale, kolFactor, kolColumn, geometry, konstrTitles);
    return true;
}

void CDialogMain::AddSpecBlocksFromPos(AttRecArray& rows, double scale, double factor, int column,
                                       const SpecTableGeometry& geometry, bool titles) {
    LogDebug("CDialogMain::AddSpecBlocksFromPos");
    double konstrMass = 0;
    GcDbObjectId massTextId;
    std::wstring previous;
    SpecTableGeometry hookGeometry = geometry;
    for (size_t i = 0; i < rows.size(); ++i) {
        AttRec& row = rows[i];
        if (column > 1) {
            const std::wstring empty = GetEmptyKolText();
            row.Quantities.assign(static_cast<size_t>(column - 2), empty);
            row.Quantities.push_back(ScaleQuantity(row.Kol, factor));
            row.Kol = empty;
        } else if (!row.Kol.empty()) {
            row.Kol = ScaleQuantity(row.Kol, factor);
        }
        GcGePoint3d point;
        if (GetInsertPoint(point)) AdjustRowInsertPoint(row, point, true, 0);
        const bool newKonstr = i == 0 || !EqualsNoCase(row.BlockName, previous);
        if (newKonstr) {
            // Each construction sums its own rows, with titles or without.
            konstrMass = 0;
            massTextId = {};
            if (titles) {
                if (!AddKonstrNameOrRazdelForSpec(rows, geometry, static_cast<int>(i), massTextId, true, true)) break;
            }
            previous = row.BlockName;
        }
        if (!AddRazdelRowsBeforeRow(rows, static_cast<int>(i), newKonstr ? 1 : 0, hookGeometry)) break;
        const double unitMass = AddBlockFromPos(row, scale, 0);
        // A row whose element is missing was not written, and has no mass to add.
        if (unitMass >= 0) konstrMass += SumBarredQuantity(column > 1 ? row.Quantities.back() : row.Kol, unitMass);
        const bool lastOfKonstr = i + 1 == rows.size() || !EqualsNoCase(rows[i + 1].BlockName, row.BlockName);
        if (lastOfKonstr) {
            const double massScale = scale == -1 ? gTableSettings.scale : scale;
            SetMassKonstr({}, row.KonstrNumber, massTextId, konstrMass, massScale);
            if (!massTextId.isNull()) CDrawEntity::FitTextWidth(massTextId, KonstrMassWidth * GetSpecScale(massScale));
        }
        // Only a cancelled point prompt stops the walk: a row whose element is missing asked for no point.
        GcGePoint3d next;
        if (unitMass >= 0 && !GetInsertPoint(next)) break;
    }
}

std::wstring CDialogMain::SetMassKonstr(const std::vector<int>&, int, GcDbObjectId textId, double mass, double scale) {
    return tabulon::SetMassKonstr(textId, mass, GetSpecScale(scale));
}

int CDialogMain::GetCountSpecRowsForKonstr(const AttRecArray& rows, int index) {
    LogDebug("CDialogMain::GetCountSpecRowsForKonstr");
    int count = 1;
    for (size_t i = static_cast<size_t>(index) + 1; i < rows.size(); ++i) {
        if (!EqualsNoCase(rows[i].BlockName, rows[static_cast<size_t>(index)].BlockName)) break;
        ++count;
    }
    return count;
}

bool CDialogMain::AddKonstrNameOrRazdelForSpec(const AttRecArray& rows, const SpecTableGeometry& geometry, int index,
                                               GcDbObjectId& massTextId, bool names, bool spacing) {
    LogDebug("CDialogMain::AddKonstrNameOrRazdelForSpec");
    const AttRec& row = rows[static_cast<size_t>(index)];
    const int blankRows = spacing && index > 0 ? 1 : 0;
    GcGePoint3d point;
    if (!GetInsertPoint(point)) {
        OnInsertPoint();
        if (!GetInsertPoint(point)) return false;
    }
    std::wstring title = GetBracketName(row.BlockName);
    const bool centred = FormatKonstrTitle(title);
    const int form = GetSpecType();
    const bool plain = IsPlainSpecType(form);
    double titleRows = blankRows + 1;
    if (!plain) titleRows = 1 + (GetCountSpecRowsForKonstr(rows, index) - 1) / 2.0;
    MoveInsertPointDown(row, point, blankRows, form, titleRows, CurrentSpaceKey());

    const double s = GetSpecScale(gTableSettings.scale);
    TextProperties text;
    text.height = CDrawEntity::GetSettingDouble(kGeneralSection, L"THeigh", 3) * s;
    text.styleId = gTableSettings.textStyleId;
    text.oblique = gTableSettings.oblique;
    text.widthFactor = gTableSettings.widthFactor;
    GcGePoint3d at = point;
    if (!plain) {
        text.horizontalMode = kTextCenter;
        if (names) title = GetColumnTitle(row.BlockName);
    } else if (centred) {
        at.x += s * geometry.z / 2;
        text.horizontalMode = kTextCenter;
    } else {
        at.x += s * gRowValues.DXText;
    }
    at.x += s * geometry.x;
    at.y += s * gRowValues.DYText;

    CDrawEntity draw;
    draw.layer = gTableSettings.layer;
    draw.color = gTableSettings.texts.color;
    draw.lineWeight = gTableSettings.texts.lineWeight;
    if (!OwnerId.isNull()) draw.ownerId = OwnerId;
    if (KolKon) {
        if (const double offset = GetKonstrKolOffset(form); offset >= 0) {
            // The mass stands in the middle of the column that the offset reaches, narrowed to that column, so that
            // it crosses none of the table's lines.
            const MassCell cell = MassCellAt(*this, geometry.x + offset);
            KonstrMassWidth = cell.width;
            GcGePoint3d massAt = at;
            massAt.x = point.x + s * cell.middle;
            massTextId = draw.AddText(massAt, L"0", text);
        } else if (names && SystemUtil::TextToDouble(row.Total) > 0) {
            title += L" (шт. " + row.Total + L")";
        }
    }
    if (!title.empty()) {
        const GcDbObjectId id = draw.AddText(at, title, text);
        if (geometry.z > 0) CDrawEntity::FitTextWidth(id, s * (geometry.z - gRowValues.DXText));
    }
    return true;
}

void CDialogMain::ShowExcessRows(const std::vector<std::wstring>& texts, int column) {
    if (texts.empty()) return;
    CDialogPosNoFind dialog(this);
    dialog.texts = texts;
    const int answer = dialog.DoModal();
    if (answer == CDialogPosNoFind::kSelect) {
        CDrawEntity::SelectIds(PickedIds);
    } else if (answer == CDialogPosNoFind::kZero) {
        for (const GcDbObjectId id : PickedIds) ResetKolColumnAndTotal(id, column);
    }
}

}  // namespace tabulon
