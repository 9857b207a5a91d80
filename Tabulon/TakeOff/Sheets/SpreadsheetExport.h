// "EXCEL" of the take-off: the list as it stands, or for cables a summary per cable and laying type, written as a
// workbook beside the drawing (or in the home when the drawing has no folder) and shown; for the technical
// specification the volumes of work may go to the clipboard instead.
#pragma once

#include <optional>
#include <string>

#include "Platform/Os/Spreadsheet.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/TreeList/FListTypes.h"

namespace tabulon {

class CDialogTSM;

// Dialog 10016 "Экспорт данных".
class CDialogExport : public CDialog {
public:
    enum Control { kToSpreadsheet = 253, kToClipboard = 254 };

    explicit CDialogExport(CWnd* parent = nullptr);

    int m_nExport = 0;  // 0 the spreadsheet, 1 the clipboard

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

void OnExcel(CDialogTSM& takeOff);

// The sheets themselves, for whoever wants them without a file.
os::Spreadsheet ExportListToSpreadsheet(CDialogTSM& takeOff);
os::Spreadsheet ExportCableNeedsToSpreadsheet(CDialogTSM& takeOff);
std::wstring CopyVolumesToClipboard(CDialogTSM& takeOff);
std::wstring DescribeVolumeRow(CDialogTSM& takeOff, POSITION row);

// Writes the workbook under a name of its own and shows it; the path, or nothing after telling the user.
std::optional<std::wstring> SaveAndShowWorkbook(const os::Spreadsheet& sheet, std::wstring_view title);

}  // namespace tabulon
