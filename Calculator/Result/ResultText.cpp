/*
 * Puts a finished result into the drawing or onto the clipboard. PlaceResult reads the choices of
 * a closed dialog and hands them to a text jig, whose drag settles the place; PlaceResultRows
 * drags two columns of texts at once. Both take the look of the text from ApplySettings.
 */
#include "Calculator/Result/ResultText.h"

#include "Calculator/Result/DialogSText.h"
#include "Platform/Editor/CommandLine.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Jigs/EntText.h"

namespace calculator {
namespace {

using Rows = std::vector<std::pair<std::wstring, std::wstring>>;

void ApplySettings(qnEntText& jig, const TextSettings& settings) {
    jig.textHeight = settings.height;
    jig.widthFactor = settings.widthFactor;
    jig.oblique = settings.oblique;
    jig.textStyleId = settings.styleId;
}

class qnEntMText : public qnEntText {
public:
    explicit qnEntMText(const Rows& rows) : rows_(rows) { prompt = L"Укажите точку вставки теста:"; }

    // Goes past qnEntText to the drag of qnEnt, as this jig draws rows and not a single text.
    bool DragLoop() override { return qnEnt::DragLoop(); }

protected:
    void DrawContent(GcGiWorldDraw* draw) override {
        constexpr double kColumnOffset = 24;
        constexpr double kRowStep = -8;
        // A copy, so that drawing leaves the position alone. At scale 1 the third row lies 16
        // below it, with its value 24 to the right.
        GcGePoint3d point = positionUcs;
        for (const auto& [name, value] : rows_) {
            DrawText(draw, name, point, GetTextProperties());
            DrawText(draw, value, CDrawEntity::OffsetPoint(point, kColumnOffset * scale, 0), GetTextProperties());
            point.y += kRowStep * scale;
        }
    }

private:
    const Rows& rows_;
};

}  // namespace

GcDbObjectId PlaceResult(const CDialogSText& result, const TextSettings& settings) {
    if (result.m_insertMode == kIntoTableCell) {
        if (CDrawEntity::CopyTextToClipboard(result.m_text)) gcutPrint(L"\nРезультат скопирован в буфер обмена.");
        // Null comes back after a successful copy too, as no entity was made.
        return {};
    }
    // Comes before the drag, so that the point is picked in the chosen layout.
    result.GoToChosenLayout();

    qnEntText jig;
    ApplySettings(jig, settings);
    // The underline code stands first to cover the prefix as well.
    const std::wstring start = (result.m_underline ? L"%%U" : L"") + result.Prefix();
    jig.text = start + result.m_text;
    if (const std::wstring code = result.FieldCode(); !code.empty()) jig.fieldCode = start + code;
    jig.centred = result.m_centre;
    jig.insertMode = result.m_insertMode == kNewText;
    if (!jig.DragLoop()) return {};
    // A picked block has taken the result into this attribute.
    const auto attribute = BlockUtil::GetAttributeData(jig.resultId, L"ПЛОЩАДЬ");
    return attribute ? attribute->id : jig.resultId;
}

void PlaceResultRows(const Rows& rows, const TextSettings& settings) {
    qnEntMText jig(rows);
    ApplySettings(jig, settings);
    jig.DragLoop();
}

}  // namespace calculator
