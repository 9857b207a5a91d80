#include "Tabulon/Databases/Items/DialogDBIzd.h"

#include <algorithm>

#include "Platform/Editor/Environment.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ProgressBar.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/Conventions.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/ContextMenus.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/Items/DialogIzdAdd.h"
#include "Tabulon/Databases/Items/ItemFile.h"
#include "Tabulon/Databases/Items/ItemTotals.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {
namespace {

enum Control {
    kMass = 223,
    kAddFile = 229,
    kDeleteFile = 230,
    kItems = 231,
    kFiles = 232,
    kNewItem = 252,
    kDesignation = 265,
    kReading = 298,
    kProgress = 299,
    kSaveList = 316,
    kMassLabel = 385,
};

constexpr std::wstring_view kCurrentDrawingEntry = L"!<Текущий файл чертежа>!";
constexpr std::wstring_view kNoItems = L"Файл не найден либо не имеет записей";
constexpr std::wstring_view kDrawingLinksKey = L"QORFile";
constexpr COLORREF kOnlyThisDrawingColor = RGB(0, 0, 255);
constexpr int kBytesPerProgressStep = 100;

using namespace ui;
const DialogTemplate kTemplate{
    CDialogDBIzd::kTemplateId, L"Изделия",
    Row{Column{ListBox(kFiles).Sorted().Width(400).Lines(14).Grow().GrowDown(),
               Row{L"Ссылка", Edit(kDesignation).ReadOnly().Grow()},
               Row{Button(kAddFile, L"Добавить"), Button(kDeleteFile, L"Удалить"), Button(kSaveList, L"Записать"),
                   Label(L"Чтение файла").Id(kReading).Hidden(), Progress(kProgress).Hidden().Grow(),
                   Label(L"Масса").Id(kMassLabel), Edit(kMass).Chars(8).ReadOnly()}}
            .Grow()
            .GrowDown(),
        Column{ListBox(kItems).Sorted().Width(220).Lines(16).GrowDown(),
               Row{Stretch(), Button(kNewItem, L"Новое изделие")}}
            .GrowDown()}};

}  // namespace

std::wstring GetItemFileDisplayName(std::wstring_view file) {
    if (EqualsNoCase(file, kDrawingItemFile)) return std::wstring(kCurrentDrawingEntry);
    return CDrawEntity::SplitFileName(file);
}

// A file of the list is shown where the user finds it on their system, and saving the list keeps the name of each
// file as it was stored.
std::wstring CDialogDBIzd::EntryOfFile(std::wstring_view file) {
    return file == kDrawingItemFile ? std::wstring(kCurrentDrawingEntry) : shownFiles_.Show(file);
}

std::wstring CDialogDBIzd::FileOfEntry(std::wstring_view entry) const {
    return entry == kCurrentDrawingEntry ? std::wstring(kDrawingItemFile) : shownFiles_.Stored(entry);
}

CDialogDBIzd::CDialogDBIzd(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kAddFile, &CDialogDBIzd::OnBnClickedAddFile);
    OnClick(kDeleteFile, &CDialogDBIzd::OnBnClickedDeleteFile);
    OnClick(kSaveList, &CDialogDBIzd::SaveFileList);
    OnClick(kNewItem, &CDialogDBIzd::OnBnClickedNewItem);
    OnSelChange(kFiles, &CDialogDBIzd::OnLbnSelchangeFiles);
    OnSelChange(kItems, &CDialogDBIzd::OnLbnSelchangeItems);
    OnDoubleClick(kItems, &CDialogDBIzd::OnLbnDblclkItems);
}

void CDialogDBIzd::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kFiles, files_);
    DDX_Control(dx, kItems, items_);
    DDX_Text(dx, kMass, mass);
    DDX_Text(dx, kDesignation, designation);
}

bool CDialogDBIzd::OnInitDialog() {
    userFiles_ = CDrawEntity::LoadStringList(L"Files", L"File", L"Settings", L"nFiles");
    CDialog::OnInitDialog();
    FillFileList();
    SyncSelection();
    return true;
}

void CDialogDBIzd::FillFileList() {
    files_.ResetContent();
    for (const std::wstring& file : userFiles_) files_.AddString(EntryOfFile(file));
    files_.InsertString(0, kCurrentDrawingEntry);
    files_.SetColor(CCoolListBox::kDisabledText, kOnlyThisDrawingColor);
    for (CCoolListBox* list : {&files_, &items_}) list->SetFlatBorder();
    AddDrawingFileLinks(CDrawEntity::GetSettingString(L"", kDrawingLinksKey));
    const std::wstring shared = os::JoinPath(CDrawEntity::GetModuleFolder(), L"QOR");
    for (const os::FileInfo& file : os::ListFiles(shared, L"*.qor")) {
        const std::wstring path = os::JoinPath(shared, file.name);
        if (const std::wstring entry = EntryOfFile(path); files_.FindString(-1, entry) < 0) files_.AddString(entry);
    }
}

void CDialogDBIzd::AddFile(std::wstring_view path, bool onlyThisDrawing) {
    const std::wstring entry = EntryOfFile(path);
    int index = files_.AddString(entry);
    // The current drawing stays first.
    if (index == 0) {
        files_.DeleteString(0);
        index = files_.InsertString(1, entry);
    }
    files_.SetItemDisabled(index, onlyThisDrawing);
}

void CDialogDBIzd::AddDrawingFileLinks(std::wstring_view links) {
    if (links == kDrawingItemFile) return;
    for (const std::wstring& link : Split(links, L';')) {
        if (IsDrawingFile(link) && files_.FindString(-1, EntryOfFile(link)) < 0) AddFile(link, true);
    }
}

bool CDialogDBIzd::OpenData(std::wstring_view file, bool search) {
    LogDebug("CDialogDBIzd::OpenData");
    if (file.empty()) return false;
    LogInfo("CDialogDBIzd::OpenData");
    std::wstring found(file);
    std::optional<std::vector<std::wstring>> lines = ReadQorLines(file);
    // Choosing a drawing without items leaves the list as it was.
    if (!lines && file == kDrawingItemFile) return false;
    currentFile = file;
    names.clear();
    // A file that has moved may still lie on the support path.
    if (!lines && search) {
        if (const auto onPath = gcedFindFile(CDrawEntity::SplitFileName(file))) {
            lines = ReadQorLines(*onPath);
            if (lines) currentFile = found = *onPath;
        }
    }
    if (!lines) return false;
    if (IsWindow()) AddDrawingFileLinks(found);

    ShowReading(true);
    for (const StoredItem& item : ParseItems(*lines)) names.push_back(item.name);
    ShowReading(false);
    return true;
}

void CDialogDBIzd::ShowReading(bool reading) {
    if (!IsWindow()) return;
    if (reading) {
        const auto info = currentFile == kDrawingItemFile ? std::nullopt : os::GetFileInfo(ItemFilePath(currentFile));
        auto& progress = Item<CProgressCtrl>(kProgress);
        progress.SetRange(0, info ? static_cast<int>(info->size / kBytesPerProgressStep) : 1);
        progress.SetPos(0);
    }
    ShowDlgItem({kDeleteFile, kAddFile, kNewItem, kSaveList, kMassLabel, kMass}, !reading);
    ShowDlgItem({kReading, kProgress}, reading);
}

void CDialogDBIzd::ShowNames() {
    items_.ResetContent();
    for (const std::wstring& name : names) items_.AddString(name);
    if (names.empty()) items_.AddString(kNoItems);
}

void CDialogDBIzd::OnLbnSelchangeFiles() {
    const std::wstring file = FileOfEntry(files_.GetCurText());
    // Back from a file without items to the one still current: its names are shown again, not read again.
    if (file == currentFile) {
        if (!names.empty()) ShowNames();
        return;
    }
    if (OpenData(file, false)) {
        ShowNames();
    } else {
        items_.ResetContent();
        items_.AddString(kNoItems);
    }
    SetDlgItemText(kMass, L"");
    SetDlgItemText(kDesignation, L"");
}

void CDialogDBIzd::ComputeChosenItem() {
    const std::optional<ItemTotals> totals = FindMasAndOboz(currentFile, chosenItem);
    mass = totals ? SystemUtil::DoubleToText(totals->mass) : L"";
    area = totals ? SystemUtil::DoubleToText(totals->area) : L"";
    designation = totals ? totals->designation : L"";
}

void CDialogDBIzd::OnLbnSelchangeItems() {
    if (items_.GetCurSel() < 0) return;
    chosenItem = items_.GetCurText();
    ComputeChosenItem();
    if (!IsWindow()) return;
    SetDlgItemText(kMass, mass);
    SetDlgItemText(kDesignation, designation);
}

void CDialogDBIzd::OnLbnDblclkItems() {
    if (CDialog* owner = GetParentDialog()) owner->SendCommand(IDOK);
}

void CDialogDBIzd::SyncSelection() {
    if (reloadPending) {
        // A file that the dialog was opened on need not be in the list yet.
        if (files_.FindString(-1, EntryOfFile(currentFile)) < 0) AddDrawingFileLinks(currentFile);
        const int file = files_.FindString(-1, EntryOfFile(currentFile));
        if (file < 0) return;
        files_.SetCurSel(file);
        const std::wstring item = chosenItem;
        currentFile.clear();
        OnLbnSelchangeFiles();
        reloadPending = false;
        const int found = items_.FindString(-1, item);
        if (found < 0) return;
        items_.SetCurSel(found);
    } else {
        if (names.empty()) OpenData(currentFile, false);
        if (currentFile == kMixedValue || chosenItem.empty() || names.empty()) return;
        files_.SetCurSel(files_.FindString(-1, EntryOfFile(currentFile)));
        ShowNames();
        const bool fromRow = linked && gRowEditor && gRowEditor->SourceKind == kFromItem && !gRowEditor->NProf.empty();
        items_.SetCurSel(items_.FindString(-1, fromRow ? gRowEditor->NProf : chosenItem));
    }
    OnLbnSelchangeItems();
}

bool CDialogDBIzd::ApplySelection(bool showMessages) {
    if (!UpdateData()) return false;
    const bool chosen = items_.GetCurSel() >= 0 && items_.GetCurText() != kNoItems;
    if (!choiceOptional && !chosen) {
        if (showMessages) MessageBox(L"Не указано изделие.");
        return false;
    }
    if (chosen) chosenItem = items_.GetCurText();
    currentFile = FileOfEntry(files_.GetCurSel() >= 0 ? files_.GetCurText() : EntryOfFile(currentFile));
    SaveFileList();
    if (linked && gRowEditor) {
        gRowEditor->SourceKind = kFromItem;
        SendData(true);
    }
    return true;
}

void CDialogDBIzd::SendData(bool newRow) {
    CDialogMain& row = *gRowEditor;
    const bool hasWindow = row.IsWindow();
    if (hasWindow) {
        row.EnableDlgItem(kEditName, true);
        row.SetDlgItemReadOnly(kEditName, false);
        row.EnableDlgItem(kEditLen, false);
        row.SetDlgItemReadOnly(kEditNProf, false);
    }
    row.IZD = row.NProf = chosenItem;
    if (newRow) row.Name.clear();
    if (row.Oboz.empty() || newRow || !designation.empty()) row.Oboz = designation;
    row.Mas = NumberToText(SystemUtil::TextToDouble(mass), kItemMass);
    if (hasWindow) {
        row.SetDlgItemReadOnly(kEditSteel, true);
        row.CheckDlgButton(kCheckRunningMetres, BST_UNCHECKED);
    }
    row.Steel.clear();
    row.FILEIZD = currentFile;
    row.FILE = kMixedValue;
    row.StatusText = GetItemFileDisplayName(currentFile) + std::wstring(gTextSeparator) + chosenItem;
    if (hasWindow) row.SetDlgItemText(kStatusLine, row.StatusText);
    row.GOST.clear();
    row.UnitMass.clear();
    row.MasL = 0;
}

bool CDialogDBIzd::FindData(std::wstring_view wanted) {
    LogInfo("CDialogDBIzd::FindData");
    if (!gRowEditor) return false;
    CDialogMain& row = *gRowEditor;
    const std::wstring name(wanted.empty() ? std::wstring_view(row.IZD) : wanted);
    // A file that cannot be read holds no names, whatever the list showed before.
    bool readable = true;
    if (!EqualsNoCase(row.FILEIZD, currentFile)) readable = OpenData(row.FILEIZD, true);
    const auto found = std::ranges::find_if(names, [&](const std::wstring& item) { return EqualsNoCase(item, name); });
    if (readable && !name.empty() && found != names.end()) {
        if (!EqualsNoCase(row.FILEIZD, currentFile)) row.FILEIZD = currentFile;
        chosenItem = name;
        ComputeChosenItem();
        SendData(false);
        return true;
    }
    row.StatusText = Join({currentFile, row.IZD}, gTextSeparator) + std::wstring(gNotInBaseSuffix);
    if (row.IsWindow()) row.SetDlgItemText(kStatusLine, row.StatusText);
    return false;
}

void CDialogDBIzd::OnBnClickedAddFile() {
    const auto path = AskOpenFileName(
        {.filter = L"Файлы базы данных (*.qor)|*.qor|Файлы чертежей (*.dwg)|*.dwg||", .defaultExtension = L"qor"});
    if (!path) return;
    CDialogIzdAdd question;
    question.path = *path;
    if (question.DoModal() != IDOK) return;
    const std::wstring chosen = question.relative ? SystemUtil::MakePathRelativeToDrawing(*path) : *path;
    // Named as it would be listed: a path made relative is compared and named in that form.
    if (const std::wstring entry = EntryOfFile(chosen); files_.FindStringExact(-1, entry) >= 0) {
        MessageBox(L"Файл " + entry + L" уже присутствует в списке");
        return;
    }
    AddFile(chosen, question.onlyThisDrawing);
}

void CDialogDBIzd::OnBnClickedDeleteFile() {
    const int index = files_.GetCurSel();
    // The current drawing is always offered.
    if (index <= 0) return;
    const std::wstring question = L"Удалить файл - " + files_.GetText(index) + L" из списка?";
    if (MessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    files_.DeleteString(index);
    items_.ResetContent();
}

void CDialogDBIzd::SaveFileList() {
    const QnAxDocLock lock;
    if (!lock) return;
    std::wstring links;
    userFiles_.clear();
    for (int index = 1; index < files_.GetCount(); ++index) {
        if (files_.GetItemDisabled(index)) {
            links += FileOfEntry(files_.GetText(index)) + L";";
        } else {
            userFiles_.push_back(FileOfEntry(files_.GetText(index)));
        }
    }
    CDrawEntity::SetSettingString(L"", kDrawingLinksKey, links);
    CDrawEntity::SaveStringList(userFiles_, L"Files", L"File", L"Settings", L"nFiles");
}

void CDialogDBIzd::OnContextMenu(CWnd& clicked, CPoint point) {
    if (&clicked != &files_ || files_.GetCurSel() < 0) return;
    LoadContextMenu(kPopupIzdelie).TrackPopupMenu(point, *this);
}

bool CDialogDBIzd::OnCommand(int id, int code, CWnd* control) {
    const int index = files_.GetCurSel();
    if (index > 0 && id == kMenuOnlyThisDrawing) files_.SetItemDisabled(index, !files_.GetItemDisabled(index));
    if (index > 0 && id == kMenuToggleRelativePath) ToggleRelativePath(index);
    return CDialog::OnCommand(id, code, control);
}

void CDialogDBIzd::ToggleRelativePath(int index) {
    const std::wstring entry = FileOfEntry(files_.GetText(index));
    const std::wstring changed = os::IsRelativePath(entry) ? SystemUtil::MakePathAbsoluteFromDrawing(entry)
                                                           : SystemUtil::MakePathRelativeToDrawing(entry);
    if (changed.size() > 4 && changed != entry) {
        files_.SetItemText(index, EntryOfFile(changed));
        return;
    }
    std::wstring message = L"Ошибка получения относительного/абсолютного пути.";
    if (!Contains(SystemUtil::GetDrawingFileName(), L"\\")) message += L"\nСохраните dwg файл на диск.";
    MessageBox(message);
}

void CDialogDBIzd::OnBnClickedNewItem() {
    UpdateData();
    CDialog* owner = GetParentDialog();
    if (auto* database = dynamic_cast<CDialogDB*>(owner); database && linked) {
        database->pendingItemFile = currentFile;
    } else {
        gItemChoice = currentFile;
    }
    if (owner) owner->EndDialog(CDialogDB::kNewItemResult);
}

}  // namespace tabulon
