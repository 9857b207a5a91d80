/*
 * Lets the user drag the outline of a sheet and, once its place is settled, queues a LISP call
 * that draws the sheet itself. One DrawContent serves both phases: with a draw context it previews
 * the outline, without one it checks the title block file and sends the call. Position and scale
 * come from the jig, the remaining settings from the dialog.
 */
#include "Options/Sheets/EntFormat.h"

#include "Options/Sheets/DialogFormat.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Lisp/Quote.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/Ent.h"

namespace options {
namespace {

std::wstring LispPath(std::wstring_view path) {
    // A backslash starts an escape in a LISP string, so C:\a\b is passed as C:/a/b.
    return QuoteLispString(Replace(path, L"\\", L"/"));
}

class qnEntFormat : public qnEnt {
public:
    qnEntFormat() { prompt = L"Укажите точку вставки формата: "; }

protected:
    void DrawContent(GcGiWorldDraw* draw) override {
        double width = formatDialog.sheetWidth * scale;
        double height = formatDialog.sheetHeight * scale;
        // The dialog keeps the long side as the width: 594 by 420 becomes 420 wide and 594 high
        // when portrait is set.
        if (formatDialog.portrait) std::swap(width, height);
        if (!draw) {
            const std::wstring& stamp = formatDialog.stampFile;
            // An empty path means no title block file and skips the check. A problem is printed
            // and nothing is queued, so no sheet appears.
            if (const auto problem = stamp.empty() ? std::nullopt : StampFileProblem(stamp))
                return gcutPrint(L"\n" + *problem);
            return gcDocManager().sendStringToExecute(curDoc(), SheetCall(width, height));
        }
        const auto at = [this](double dx, double dy) { return positionUcs + GcGeVector3d(dx, dy); };
        DrawPolyline(draw, {at(0, 0), at(0, height), at(width, height), at(width, 0), at(0, 0)});
    }

private:
    // The arguments are positional, so their order is part of the contract. A custom format goes
    // as nil and is described by width and height alone. Since the scale is no argument, the first
    // expression puts it in qn-scale before the function runs; its closing (princ) keeps the value
    // from being echoed. The last space acts as Enter.
    std::wstring SheetCall(double width, double height) const {
        const CDialogFormat& sheet = formatDialog;
        const std::vector<std::wstring> arguments{
            CDrawEntity::PointToLispList(position),
            SystemUtil::DoubleToText(width),
            SystemUtil::DoubleToText(height),
            std::to_wstring(sheet.stampAsXref),
            std::to_wstring(sheet.approvalStamp),
            sheet.m_idTextStyle.isNull() ? L"nil" : QuoteLispString(CDrawEntity::GetTextStyleName(sheet.m_idTextStyle)),
            sheet.IsCustomFormat() ? L"nil" : QuoteLispString(sheet.formatName),
            LispPath(sheet.stampFile),
            LispPath(CDrawEntity::GetUserIniPath()),
        };
        // The arguments are fixed, since offices have their own versions of the function, and the scale is not among
        // them.
        return L"(progn (setq qn-scale " + SystemUtil::DoubleToText(scale) + L") (princ)) (format_qn++ " +
               Join(arguments, L" ") + L") ";
    }

    CDialogFormat& formatDialog = CreateSettingsDialog<CDialogFormat>();
};

}  // namespace

void format_qn() {
    qnEntFormat().DragLoop();
}

}  // namespace options
