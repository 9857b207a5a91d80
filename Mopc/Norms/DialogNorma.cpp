#include "Mopc/Norms/DialogNorma.h"

#include "Platform/Os/Clock.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

using namespace ui;

enum ControlId { kDocuments = 252, kReport = 292, kLists = 296, kChosenDocument = 297 };

constexpr std::wstring_view kSection = L"Settings";

const DialogTemplate kTemplate{
    258, L"Нормоконтроль",
    Column{
        Row{ListBox(kLists).Sorted().Size(170, 240).GrowDown(), Control<CListCtrl>(kDocuments).Size(640, 240).Grow()},
        Edit(kChosenDocument).ReadOnly().Grow(), Edit(kReport).Lines(12).ReadOnly().Grow().GrowDown(),
        Row{Stretch(), DefaultButton(IDOK, L"Проверка"), Button(IDCANCEL, L"Закрыть")}},
    WS_THICKFRAME};

std::wstring TimeText() {
    const os::LocalTime now = os::LocalNow();
    return Format(L"%02d.%02d.%02d %02d:%02d:%02d", now.day, now.month, now.year % 100, now.hour, now.minute,
                  now.second);
}

std::wstring ReportLine(const Citation& citation) {
    constexpr int kShownLetters = 40;
    return L"\r\nПроверка " + citation.designation + (citation.name.empty() ? L"" : L" ") +
           Left(citation.name, kShownLetters) + (citation.found ? L".....OK" : L".....не найдено");
}

}  // namespace

CDialogNorma::CDialogNorma()
    : CDialog(kTemplate),
      folder_(CDrawEntity::GetSettingString(L"Config", L"NormaConfPath",
                                            CDrawEntity::GetModuleFolder() + L"\\Conf\\Norma")),
      configFile_(
          CDrawEntity::GetSettingString(L"Config", L"NormaConfFile", CDrawEntity::GetConfigFilePath(L"tnpa.ini"))) {
    constexpr int kUsualNameColumn = 4;
    const std::wstring separator = CDrawEntity::GetSettingString(kSection, L"Razd", {}, configFile_);
    if (!separator.empty()) separator_ = separator.front();
    nameColumn_ = ReadNumber(L"ColName", kUsualNameColumn);
    OnSelChange(kLists, &CDialogNorma::OnListChosen);
    OnNotification(kDocuments, FLN_SELCHANGED, &CDialogNorma::OnDocumentChosen);
}

int CDialogNorma::ReadNumber(std::wstring_view key, int usual) const {
    return CDrawEntity::GetSettingInt(kSection, key, usual, configFile_);
}

Words CDialogNorma::ReadFields(std::wstring_view key, std::wstring_view usual) const {
    return Tokenize(CDrawEntity::GetSettingString(kSection, key, usual, configFile_), {&separator_, 1});
}

std::wstring CDialogNorma::ChosenList() const {
    return Item<CListBox>(kLists).GetCurText();
}

void CDialogNorma::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kDocuments, tree_);
}

bool CDialogNorma::OnInitDialog() {
    constexpr int kUsualWidth = 100;
    CDialog::OnInitDialog();
    for (const std::wstring& title : ListFileTitles(folder_, L"*.txt")) Item<CListBox>(kLists).AddString(title);
    for (const std::wstring& caption : ReadFields(L"Col", L"Наименование")) {
        int width = ReadNumber(caption, 0);
        if (width <= 0) width = ReadNumber(std::to_wstring(tree_.GetFColumnCount() + 1), kUsualWidth);
        tree_.InsertFColumn(-1, caption, width);
    }
    tree_.SetExtendedStyle(tree_.GetExtendedStyle() | LVS_EX_GRIDLINES);
    tree_.SetTreeColumn(0);
    return true;
}

void CDialogNorma::OnListChosen() {
    tree_.DeleteFRow(kRootRow);
    documents_.clear();
    // Every group and document goes in front of those before it, so the tree shows the list from its end.
    POSITION group = kRootRow;
    for (const std::wstring& line : ReadNonEmptyLines(os::JoinPath(folder_, ChosenList() + L".txt"))) {
        if (line.starts_with(L'[') && line.ends_with(L']'))
            group = tree_.InsertFRow(kRootRow, FLIP_FIRST, Mid(line, 1, Length(line) - 2));
        else
            AddDocument(group, SystemUtil::SplitText(line, separator_));
    }
}

void CDialogNorma::AddDocument(POSITION group, const Words& fields) {
    if (fields.empty()) return;
    const POSITION row = tree_.InsertFRow(group, FLIP_FIRST, fields.front());
    for (size_t column = 1; column < fields.size(); ++column)
        tree_.SetFItemText(row, static_cast<int>(column), fields[column]);
    documents_[TrimRight(fields.front(), L"*")] = tree_.GetFItemText(row, nameColumn_);
}

void CDialogNorma::OnDocumentChosen(XFList_Notify& change) {
    SetDlgItemText(kChosenDocument,
                   tree_.GetFItemText(change.row, 0) + L' ' + tree_.GetFItemText(change.row, nameColumn_));
}

void CDialogNorma::OnOK() {
    if (tree_.GetFChildCount(kRootRow) == 0) {
        MessageBox(L"Нет записей для проверки", MB_ICONERROR);
        return;
    }
    std::wstring report = L"Старт: " + TimeText() + L"\r\n";
    int missing = 0;
    for (const Citation& citation : CheckCitations(CollectDrawingWords(), ReadFields(ChosenList()), documents_)) {
        report += ReportLine(citation);
        if (!citation.found) ++missing;
    }
    report += L"\r\n\r\nФиниш: " + TimeText() + Format(L"\r\n\r\nНайдено несоответствий: %d", missing);
    SetDlgItemText(kReport, report);
}

}  // namespace mopc
