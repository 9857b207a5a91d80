// Two strip buttons that work on picked rows without editing them: the sum of their quantities and masses, put into
// the drawing as a text, and the text properties of all their attributes.
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/EntText.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Editor/DialogKolMas.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Layouts/DialogColumns.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/Quantities.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kKolTag = L"КОЛИЧЕСТВО";
constexpr std::wstring_view kKolLowerTag = L"КОЛИЧЕСТВОН";  // the second part of a quantity of the KMD form

// The quantity attributes of one row, as numbers are read: "," becomes ".".
struct RowQuantities {
    std::wstring kol;
    std::wstring kolLower;
    std::wstring mass;
    std::wstring total;
    std::map<int, std::wstring> columns;  // by column number, from 2
};

RowQuantities ReadRowQuantities(GcDbObjectId rowId) {
    RowQuantities row;
    const auto* reference = Peek<GcDbBlockReference>(rowId);
    if (!reference) return row;
    for (const GcDbObjectId id : reference->attributeIds()) {
        const auto* attribute = Peek<GcDbAttribute>(id);
        if (!attribute || attribute->isConstant()) continue;
        const std::wstring tag = attribute->tag();
        const std::wstring value = attribute->textString();
        if (tag == kKolTag) {
            row.kol = value;
        } else if (tag == kKolLowerTag) {
            row.kolLower = value;
        } else if (tag == L"МАССА") {
            row.mass = value;
        } else if (tag == L"ВСЕГО") {
            row.total = value;
        } else if (EqualsNoCase(Left(tag, kKolTag.size()), kKolTag)) {
            // A tag numbered beyond the most columns a row may have belongs to no column of a row.
            const auto n = ParseInteger(Mid(tag, kKolTag.size()));
            if (n && *n >= 0 && *n < kMostQuantityColumns) row.columns[static_cast<int>(*n) + 1] = value;
        }
    }
    return row;
}

}  // namespace

// Button 224.
void CDialogMain::SumSelectedRows() {
    if (!UpdateData(true)) return;
    SelectionSet set;
    if (SelectSpecRow(set) == 0) {
        RestoreMainDialog(kButtonDatabase);
        return;
    }
    const SelectionSet rows = set;
    enum { kPlainColumn = 1 };
    int column = kPlainColumn;
    bool useTotal = false;
    double quantitySum = 0;
    double massSum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowQuantities row = ReadRowQuantities(rows[i]);
        if (i == 0 && !row.columns.empty()) {
            CDialogNColumn question(this);
            question.number = row.columns.rbegin()->first;
            if (question.DoModal() != IDOK) {
                // Without a column there is nothing to add up.
                RestoreMainDialog(kButtonDatabase);
                return;
            }
            useTotal = question.choice == CDialogNColumn::kTotal;
            column = question.number;
        }
        double quantity = 0;
        if (useTotal) {
            quantity = SystemUtil::TextToDouble(row.total);
        } else if (column == kPlainColumn) {
            // Both parts count, as they do in the row's own total mass.
            quantity = EvaluateQuantity(row.kolLower.empty() ? row.kol : row.kol + L"|" + row.kolLower);
        } else if (const auto found = row.columns.find(column); found != row.columns.end()) {
            quantity = SystemUtil::TextToDouble(found->second);
        }
        quantitySum += quantity;
        massSum += quantity * SystemUtil::TextToDouble(row.mass);
    }

    CDialogKolMas dialog(this);
    dialog.quantity = SystemUtil::DoubleToText(quantitySum);
    dialog.mass = NumberToText(massSum, kItemMass);
    ApplyDecimalSeparator(dialog.quantity);
    ApplyDecimalSeparator(dialog.mass);
    const int result = dialog.DoModal();
    if (result == CDialogKolMas::kAtPoint || result == CDialogKolMas::kIntoObject) {
        DocumentLock lock;
        if (lock) {
            qnEntText jig;
            jig.insertMode = result == CDialogKolMas::kAtPoint;
            jig.text = dialog.insertMass ? dialog.mass : dialog.quantity;
            ApplyTableTextSettings(jig);
            jig.centred = dialog.centreText != 0;
            jig.offset = GcGeVector3d(dialog.centreText ? 0 : gRowValues.DXText, gRowValues.DYText, 0);
            jig.DragLoop();
        }
    }
    RestoreMainDialog(kButtonDatabase);
}

// Button 231: the text properties of every attribute of the picked rows.
void CDialogMain::ChangeRowTextParams() {
    SelectionSet set;
    if (SelectSpecRow(set) == 0) {
        RestoreMainDialog(kButtonDatabase);
        return;
    }
    CDialogProperties dialog(this);
    bool first = true;
    for (const GcDbObjectId rowId : set) {
        const auto* reference = Peek<GcDbBlockReference>(rowId);
        if (!reference || reference->attributeIds().empty()) continue;
        const auto* attribute = Peek<GcDbAttribute>(reference->attributeIds().front());
        if (!attribute) continue;
        const double height = attribute->height();
        const double oblique = CDrawEntity::RadToDeg(attribute->oblique());
        const double widthFactor = attribute->widthFactor();
        if (first) {
            dialog.height = height, dialog.oblique = oblique, dialog.widthFactor = widthFactor;
            dialog.textStyle = attribute->textStyle();
            first = false;
            continue;
        }
        // Where the rows differ, the value is left to each.
        if (dialog.height != height) dialog.height = -1;
        if (dialog.oblique != oblique) dialog.oblique = -1;
        if (dialog.widthFactor != widthFactor) dialog.widthFactor = -1;
        if (dialog.textStyle != attribute->textStyle()) dialog.textStyle = GcDbObjectId();
    }
    if (dialog.DoModal() == IDOK) {
        DocumentLock lock;
        if (lock) {
            for (const GcDbObjectId rowId : set) {
                const auto* reference = Peek<GcDbBlockReference>(rowId);
                if (!reference) continue;
                for (const GcDbObjectId id : reference->attributeIds()) {
                    auto attribute = Open<GcDbAttribute>(id, kForWrite);
                    if (!attribute) continue;
                    if (dialog.height != -1) attribute->setHeight(dialog.height);
                    if (dialog.oblique != -1) attribute->setOblique(CDrawEntity::DegToRad(dialog.oblique));
                    if (dialog.widthFactor != -1) attribute->setWidthFactor(dialog.widthFactor);
                    if (dialog.textStyle) attribute->setTextStyle(dialog.textStyle);
                }
            }
        }
    }
    RestoreMainDialog(kButtonDatabase);
}

}  // namespace tabulon
