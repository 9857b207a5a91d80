// The take-off as the source of its sheets: the options of the kind, the preparation and the drawing.
#include "Tabulon/TakeOff/Sheets/TakeOffSheetSource.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/Sheets/EntTableCable.h"
#include "Tabulon/TakeOff/Sheets/EntTableVe.h"
#include "Tabulon/TakeOff/Sheets/EntTableVrs.h"
#include "Tabulon/TakeOff/Sheets/SpreadsheetExport.h"

namespace tabulon {
namespace {

constexpr wchar_t kCountQuestion[] =
    L"Создать ведомость расхода стали с учетом количества конструкций (Если нажать \"Нет\" количество не будет "
    L"учтено)?";

}  // namespace

// Options are loaded at once, so they hold the window's current values even before PrepareData.
// The source keeps references to the window and its table, and the window has to outlive it.
TakeOffSheetSource::TakeOffSheetSource(CDialogTSM& takeOff) : takeOff_(takeOff), table_(takeOff.Table()) {
    LoadOptions();
}

std::wstring TakeOffSheetSource::FormatNumber(double value) const {
    return table_.FormatNumber(value, false);
}

int TakeOffSheetSource::AddMappedPrefix(std::wstring& name, std::wstring_view key) const {
    return takeOff_.AddMappedPrefix(name, key);
}

std::wstring TakeOffSheetSource::SymbolBlock(std::wstring_view standard) const {
    const auto& blocks = takeOff_.BlockMap();
    const auto found = blocks.find(std::wstring(standard));
    return found == blocks.end() ? L"" : found->second;
}

// Copies the values now held by the three option pages; it does not make the pages reread their
// settings. PrepareData therefore calls LoadSettings on the page of its kind first and this
// afterwards. Only koef is read straight from the settings, with 1.0403 as its default.
void TakeOffSheetSource::LoadOptions() {
    const CDialogTSMOptions& page = takeOff_.m_Options;
    tsm.layout = page.ColumnLayout();
    tsm.area = page.m_bArea;
    tsm.totalsRows = page.m_bItRows;
    tsm.massRow = page.m_bItRowMK;
    tsm.blankRow = page.m_bAddRow;
    tsm.numberEmpty = page.m_bNumEmpty;
    tsm.steelWithoutGost = page.m_bSteelGost;
    tsm.stripAsterisk = page.m_bZvezd;
    tsm.steelLine = page.m_bSteelLine;
    tsm.captionOn = page.m_bCaption;
    tsm.caption = page.m_strCaption;
    tsm.insetMargin = page.m_dDMText;
    tsm.koef = CDrawEntity::GetSettingDouble(kGeneralSection, L"TSM_KOEF", 1.0403);

    const CDialogOptVyb& vyb = takeOff_.m_OptVyb;
    vrs.totalsRow = vyb.m_bVybRowItog;
    vrs.overallColumn = vyb.m_bVybAll;
    vrs.gapColumn = vyb.m_bVybEmptyCol;
    vrs.marksCount = vyb.m_nColKonstr;
    vrs.massBlock = vyb.m_strMassBlock;

    const CDialogOptVE& schedule = takeOff_.m_OptVE;
    ve.group = schedule.m_strGrp;
    ve.captionOn = schedule.m_bCaption;
    ve.caption = schedule.m_strCaption;
    ve.captionHeight = schedule.m_dHTextH;
    ve.topLeft = schedule.m_bAlign;
}

// Leaves m_nTopRows and m_bKonstrCount alone, as PrepareData sets both itself.
void TakeOffSheetSource::ClearSheetData() {
    for (SheetRows& sheet : data.m_arrSheet) sheet.clear();
    for (std::vector<int>& list : priorities) list.clear();
    data.m_arrKonstrNames.clear();
    data.m_arrKonstrCounts.clear();
    data.m_strTotalArea.clear();
    data.m_arrVeRows.clear();
    data.m_mapVeBlocks.clear();
    lastSubGroupMark.clear();
}

// Every preparation starts from nothing, so that a second one in the same window repeats neither rows nor columns.
int TakeOffSheetSource::PrepareData() {
    LogDebug("CDialogTSM::PrepareData");
    ClearSheetData();
    m_bKonstrCount = false;
    // Counted after the clearing, so an empty take-off returns 0 with no rows left over from an
    // earlier preparation.
    data.m_nTopRows = static_cast<int>(table_.Children(kRootRow).size());
    if (data.m_nTopRows == 0) return 0;
    const int kind = takeOff_.SheetKind();
    // The element schedule has no sheet records: its rows arrive one by one through the callback,
    // and the other kinds' path below is not entered.
    if (kind == kElementSchedule) {
        takeOff_.m_OptVE.LoadSettings();
        LoadOptions();
        return takeOff_.ConfirmPrepareSchedule([this](POSITION row) { AddElementScheduleRow(row); }) ? 1 : 0;
    }
    if (kind == kTechSpec) takeOff_.m_Options.LoadSettings();
    if (kind == kSteelSheet) {
        takeOff_.m_OptVyb.LoadSettings();
        const int mode = takeOff_.m_OptVyb.m_nColKonstr;
        // Only the modes that count the constructions need the question. Yes multiplies by the
        // counts, No goes on without them, and any other answer gives up with the sheet data still
        // empty.
        if (mode == 2 || mode == 3) {
            const int answer = takeOff_.ShowMessage(kCountQuestion, MB_YESNOCANCEL | MB_ICONQUESTION, IDYES);
            if (answer != IDYES && answer != IDNO) return 0;
            m_bKonstrCount = answer == IDYES;
        }
    }
    // Has to follow LoadSettings above, or the sheet would be built with the options of the
    // previous load.
    LoadOptions();
    PrepareSheetRecords();
    return 1;
}

// Expects a PrepareData that returned 1. Chooses the table class by the kind, fills in what is
// special to it, then sets the data, place, scale and layer that all the tables share.
bool TakeOffSheetSource::InsertTsmTable(const std::optional<GcGePoint3d>& point, double scaleValue,
                                        std::wstring_view layer) {
    // Held until the function returns, so it also covers the user's dragging of the sheet.
    const QnAxDocLock lock(L"TSM_QN");
    if (!lock) return false;
    const int kind = takeOff_.SheetKind();
    if (kind == kElementSchedule) {
        InsertElementSchedule(*this, point, scaleValue, layer);
        return true;
    }

    // The technical specification uses the base class itself, and the other two tables derive from
    // it, which lets the shared settings below go through one pointer.
    std::unique_ptr<qnEntTableTsm> sheet;
    if (kind == kTechSpec) {
        sheet = std::make_unique<qnEntTableTsm>(*this);
        const CDialogTSMOptions& options = takeOff_.m_Options;
        sheet->textHeight = options.m_dHText;
        sheet->cellTextHeight = options.m_dHMText;
        sheet->captionHeight = options.m_dHTextH;
        sheet->cellLineSpacing = options.m_dLSpace;
        sheet->anchorLeft = options.m_bAlign;
        // tsm.layout comes from ColumnLayout(), so a difference means the stored value was not
        // accepted as it stands. The user is told, and the table is still drawn.
        if (options.m_nKolLen != tsm.layout) {
            gcutPrint(Format(L"\nНеизвестный вид столбцов TSM_KolLen=%d: таблица строится без столбцов \"Длина\" и "
                             L"\"Количество\".",
                             options.m_nKolLen));
        }
    } else if (kind == kCableNeeds) {
        sheet = std::make_unique<qnEntTableCable>(*this);
    } else {
        sheet = std::make_unique<qnEntTableVrs>(*this);
        const CDialogOptVyb& options = takeOff_.m_OptVyb;
        if (options.m_bCaption) {
            sheet->caption = options.m_strCaption;
            sheet->captionHeight = options.m_dHTextH;
        }
    }
    sheet->drawEntity.ownerId = tableOwner;
    // The table gets pointers into `data`, not copies, so the data must not be cleared or prepared
    // again while `sheet` exists.
    sheet->dataRows = &data.m_arrSheet[kMainSheet];
    sheet->unitCaptions = &data.m_arrKonstrNames;
    sheet->unitCounts = &data.m_arrKonstrCounts;
    sheet->unitCount = data.m_nTopRows;
    // A given point fixes the place. DragLoop still runs below, with noDrag set.
    if (point) {
        sheet->noDrag = true;
        sheet->SetPosition(*point);
    }
    sheet->scaleSource = scaleValue;
    // An empty name keeps the layer the table already has.
    if (!layer.empty()) sheet->layerName = layer;
    sheet->SetupColumns();
    sheet->DragLoop();
    return true;
}

// Each drawing makes its own source, so no sheet data pass from one to the next. The && keeps
// InsertTsmTable from running when the preparation gave 0.
void InstallTakeOffSheets() {
    TakeOffOutput& output = GetTakeOffOutput();
    output.draw = [](CDialogTSM& takeOff) {
        TakeOffSheetSource source(takeOff);
        return source.PrepareData() && source.InsertTsmTable(std::nullopt, kNotSet, L"");
    };
    output.exportSheet = [](CDialogTSM& takeOff) { OnExcel(takeOff); };
}

}  // namespace tabulon
