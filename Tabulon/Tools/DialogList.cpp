/*
 * Collects the sheets of one or more drawings into a list and hands the chosen ones to the caller
 * as texts. ReadDatabase walks the block references of a drawing, ReadSheetInfo recognises a sheet
 * by its attributes, and the results go into files_, one entry per file name. ToggleGrouping
 * rebuilds the rows from files_, either under their files or flat, and OnOutput reads the flat
 * rows back. After files_ changes the rows are stale until ToggleGrouping runs, and it flips
 * m_bGrouped, so code that wants the grouped view sets that to 0 first.
 */
#include "Tabulon/Tools/DialogList.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"

namespace tabulon {
namespace {

using namespace ui;
using D = CDialogList;

const DialogTemplate kTemplate{D::kTemplateId, L"Комплект чертежей",
                               Column{
                                   Control<CFListCtrl>(D::kList).Size(780, 620),
                                   Row{Label(D::kStatus, L"Листы отсутствуют"), Button(D::kAddFile, L"Добавить файл"),
                                       Button(D::kAddFolder, L"Добавить папку"),
                                       Button(D::kGrouping, L"Без группировки"), DefaultButton(D::kOutput, L"Вывести")},
                               },
                               WS_THICKFRAME};

const DialogTemplate kFilesTemplate{
    CDialogFiles::kTemplateId, L"Отрыть файл",
    Column{
        ListBox(CDialogFiles::kFiles).Style(LBS_EXTENDEDSEL).Size(300, 150),
        Row{Button(CDialogFiles::kOtherFile, L"Другой файл"), Stretch(), DefaultButton(IDOK, L"OK")},
    }};

constexpr int kRowImages = 274;
constexpr int kImageSize = 16;
constexpr COLORREF kImageMask = RGB(255, 0, 255);
// The values are picture indexes in the image strip, so the order must match it. OnRowCollapsed
// keeps a folder within its pair: 0 with 1, or 3 with 4.
enum Image { kFolderClosed, kFolderOpen, kSheet, kFolderClosed2, kFolderOpen2 };
constexpr COLORREF kFileBackground = RGB(200, 220, 250);
constexpr COLORREF kCurrentDrawingBackground = RGB(250, 220, 220);

struct FormColumn {
    const wchar_t* caption;
    int width;
    SheetInfo::Text text;
};
// The sheet texts shown in each column of the two forms.
const std::vector<FormColumn> kFormColumns[2] = {
    {{L"Лист", 80, SheetInfo::kNumber},
     {L"Наименование", 500, SheetInfo::kName},
     {L"Примечание", 150, SheetInfo::kChanges}},
    {{L"Лист", 60, SheetInfo::kNumber},
     {L"Формат", 80, SheetInfo::kFormat},
     {L"Обозначение", 360, SheetInfo::kDesignation},
     {L"Наименование", 510, SheetInfo::kName}},
};
// Position of the column that carries the tree, by form: the sheet name in form 0, the designation
// in form 1.
constexpr int kTreeColumns[2] = {1, 2};
// The columns put out for a sheet, in their order; form 1 adds an empty text.
const std::vector<int> kOutputColumns[2] = {{0, 1, 2}, {1, 2, 3, 0}};

std::wstring Attribute(GcDbObjectId reference, std::wstring_view tag) {
    return BlockUtil::GetAttributeText(reference, tag);
}

// Изм.1(3);2: the changes with the sheets they touch.
std::wstring ReadChanges(GcDbObjectId reference) {
    std::wstring changes;
    for (int n = 1; n <= 4; ++n) {
        const std::wstring change = Attribute(reference, L"ИЗМЕНЕНИЕ" + std::to_wstring(n));
        // A gap in the numbering is skipped, not taken as the end, and the prefix goes before the
        // first change found, whatever its number.
        if (change.empty()) continue;
        changes += changes.empty() ? L"Изм." : L";";
        changes += change;
        const std::wstring sheet = Attribute(reference, L"ЛИСТ" + std::to_wstring(n));
        if (!sheet.empty()) changes += L"(" + sheet + L")";
    }
    return changes;
}

}  // namespace

// Gives nothing unless the reference has a sheet number or a sheet name, which is how other blocks
// are sorted out. Both are tried under their alternative tags before that test.
std::optional<SheetInfo> ReadSheetInfo(GcDbObjectId reference) {
    SheetInfo sheet;
    auto& texts = sheet.texts;
    texts[SheetInfo::kNumber] = Attribute(reference, L"!НОМЕР");
    if (texts[SheetInfo::kNumber].empty()) texts[SheetInfo::kNumber] = Attribute(reference, L"!НОМЕР_ЛИСТА");
    texts[SheetInfo::kName] = Attribute(reference, L"НАИМЕНОВАНИЕ_ЛИСТА");
    if (texts[SheetInfo::kName].empty()) {
        std::wstring name;
        // Empty parts are left out without a double space: "План", "" and "2 этаж" become "План 2
        // этаж".
        for (const wchar_t* part : {L"НАИМЕНОВАНИЕ_ЛИСТА1", L"НАИМЕНОВАНИЕ_ЛИСТА2", L"НАИМЕНОВАНИЕ_ЛИСТА3"}) {
            const std::wstring text = Attribute(reference, part);
            if (text.empty()) continue;
            if (!name.empty()) name += L' ';
            name += text;
        }
        texts[SheetInfo::kName] = name;
    }
    if (texts[SheetInfo::kNumber].empty() && texts[SheetInfo::kName].empty()) return std::nullopt;
    texts[SheetInfo::kChanges] = ReadChanges(reference);
    texts[SheetInfo::kDesignation] = Attribute(reference, L"!ШИФР") + Attribute(reference, L"!РАЗДЕЛ");
    texts[SheetInfo::kFormat] = Attribute(reference, L"!ФОРМАТ");
    return sheet;
}

// ---- CDialogList

CDialogList::CDialogList(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kGrouping, &CDialogList::OnGrouping);
    OnClick(kOutput, &CDialogList::OnOutput);
    OnClick(kAddFile, &CDialogList::OnAddFile);
    OnClick(kAddFolder, &CDialogList::OnAddFolder);
    OnNotification(kList, FLN_COLLAPSED, &CDialogList::OnRowCollapsed);
    OnNotification(kList, FLN_CHECKCLICK, &CDialogList::OnCheckClick);
}

void CDialogList::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kList, m_List);
}

bool CDialogList::OnInitDialog() {
    CDialog::OnInitDialog();
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_List.SetFRowLineCount(1);
    m_List.SetRowSelect(false);
    // FillList gives this profile to the rows, so it has to exist before ToggleGrouping runs.
    if (m_bCheckBoxes) m_nCheckProfile = m_List.AddControlProfile(FLCP_CHECKBOX);
    // An m_nForm other than 1 is treated as form 0, here and in FillSheetRow and OnOutput.
    const int form = m_nForm == 1 ? 1 : 0;
    for (const FormColumn& column : kFormColumns[form]) m_List.InsertFColumn(-1, column.caption, column.width);
    m_nTreeColumn = kTreeColumns[form];
    m_List.SetTreeColumn(m_nTreeColumn);
    m_List.SetImageList(CImageList(LoadPicture(kRowImages), kImageSize, kImageMask));
    if (GcDbDatabase* database = gcdbWorkingDatabase()) ReadDatabase(*database);
    ToggleGrouping();
    return true;
}

void CDialogList::ReadDrawingFile(const std::wstring& path, bool refresh) {
    // From the file, also when it is open here: what was saved is what the set holds.
    const std::unique_ptr<GcDbDatabase> database = SystemUtil::OpenSideDatabase(path);
    if (!database) {
        MessageBox(L"Ошибка чтения файла.");
        return;
    }
    // The database is destroyed on return: the ids stored with its sheets must not be opened after
    // that, while the copied texts remain usable.
    ReadDatabase(*database);
    // Makes the next ToggleGrouping produce the grouped view. With refresh false the caller has to
    // run it; AddFolder reads its files this way, so that the list is rebuilt once at the end.
    m_bGrouped = 0;
    if (refresh) ToggleGrouping();
}

std::wstring CDialogList::GetDrawingFileName(GcDbDatabase& database) const {
    std::wstring path = database.fileName();
    // A drawing not saved yet is known by its document's title.
    if (path.empty() && &database == gcdbWorkingDatabase())
        if (GcApDocument* document = gcDocManager().document(&database)) return document->docTitle();
    // Known by the name the user's system gives the file.
    return os::FileName(os::ShownPath(path));
}

void CDialogList::ReadDatabase(GcDbDatabase& database) {
    // The block table lists model space, the layouts and the block definitions, so a sheet inside
    // another block is found as well.
    const GcDbObjectIdArray records = database.blockTable().ids();
    if (records.empty()) {
        MessageBox(L"Ошибка открытия таблицы блоков.");
        return;
    }
    const std::wstring name = GetDrawingFileName(database);
    if (name.empty()) {
        MessageBox(L"Ошибка получения имени файла.");
        return;
    }
    auto file = std::make_unique<SheetFile>();
    file->fileName = name;
    file->current = &database == gcdbWorkingDatabase();
    // ReadSheet appends through this pointer. It stays good after the move below, because moving a
    // unique_ptr does not move the object.
    reading_ = file.get();
    // A file of the same name replaces the one listed, wherever either came from.
    auto& entry = files_[ToUpper(name)];
    // A new key gives an empty pointer, so reading a file again leaves the count alone.
    if (!entry) ++m_nFiles;
    entry = std::move(file);
    for (const GcDbObjectId id : records) {
        const auto* record = Peek<GcDbBlockTableRecord>(id);
        // Blocks from an external reference belong to another drawing, and their sheets are not
        // counted for this one.
        if (record && !record->isFromExternalReference()) ReadBlockTableRecord(*record);
    }
    reading_ = nullptr;
}

void CDialogList::ReadBlockTableRecord(const GcDbBlockTableRecord& record) {
    for (const GcDbObjectId id : record.entityIds())
        if (Peek<GcDbBlockReference>(id)) ReadSheet(id);
}

// Needs reading_, which ReadDatabase sets for the length of its scan.
void CDialogList::ReadSheet(GcDbObjectId reference) {
    if (auto sheet = ReadSheetInfo(reference)) reading_->sheets.emplace_back(reference, std::move(*sheet));
}

int CDialogList::SheetCount() const {
    int count = 0;
    for (const auto& [name, file] : files_) count += static_cast<int>(file->sheets.size());
    return count;
}

void CDialogList::OnAddFile() {
    AddFile();
}

void CDialogList::AddFile() {
    // With a single document there is nothing to pick from the open ones, so the file dialog comes
    // at once. Of the picker's results, IDOK reads the chosen drawings, kOtherFile goes on to the
    // file dialog and the rest cancel.
    if (gcDocManager().documentCount() > 1) {
        CDialogFiles files(this);
        const int result = files.DoModal();
        if (result == IDOK) {
            for (const std::wstring& path : files.m_arPaths) ReadDrawingFile(path, true);
            return;
        }
        if (result != CDialogFiles::kOtherFile) return;
    }
    const auto path = AskOpenFileName({.filter = L"Чертежи (*.dwg)|*.dwg||",
                                       .path = CDrawEntity::GetSettingString(kGeneralSection, L"TODFile", L""),
                                       .defaultExtension = L"dwg"});
    if (!path) return;
    // Stored before reading, so the next file dialog starts from this path even when the drawing
    // cannot be read.
    CDrawEntity::SetSettingString(kGeneralSection, L"TODFile", *path, true);
    ReadDrawingFile(*path, true);
}

void CDialogList::OnAddFolder() {
    const std::wstring folder = CDrawEntity::BrowseForFolder(L"Укажите папку для добавления листов");
    if (folder.empty()) return;
    const int answer = MessageBox(L"Обрабатывать вложенные папки?", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    AddFolder(folder, answer == IDYES);
    m_bGrouped = 0;
    ToggleGrouping();
}

void CDialogList::AddFolder(const std::wstring& folder, bool recursive) {
    for (const os::FileInfo& entry : os::ListFolder(folder)) {
        // The names . and .. have to be skipped as well: they lead back to this folder and its
        // parent, and the recursion would not end.
        if (entry.isFolder) {
            // A linked folder is passed over: a link back up the tree would walk the same folders again and again.
            if (recursive && !entry.isLink && entry.name != L"." && entry.name != L"..") AddFolder(entry.path, true);
        } else if (IsDwgFile(entry.name)) {
            ReadDrawingFile(os::JoinPath(folder, entry.name), false);
        }
    }
}

void CDialogList::ToggleGrouping() {
    m_List.ShowWindow(SW_HIDE);
    m_bGrouped = !m_bGrouped;
    m_List.DeleteFRow(kRootRow);
    FillList(m_bGrouped);
    m_List.Sort(0, kRootRow, true);
    if (m_bGrouped) ExpandTopRows(false);
    // The caption names the view a click leads to, not the present one.
    SetDlgItemText(kGrouping, m_bGrouped ? L"Без группировки" : L"С группировкой");
    // OnOutput takes the top rows for sheets; in the grouped view these are files, so output is
    // off there.
    EnableDlgItem(kOutput, !m_bGrouped);
    ShowDlgItem({kAddFile, kAddFolder}, m_bGrouped != 0);
    SetDlgItemText(kStatus, Format(L"%s%d%s%d%s", L"Всего ", SheetCount(), L" листов в ", m_nFiles, L" файлах."));
    m_List.ShowWindow(SW_SHOW);
}

void CDialogList::FillList(bool grouped) {
    for (const auto& [key, file] : files_) {
        POSITION parent = kRootRow;
        if (grouped) {
            parent = m_List.InsertFRow(kRootRow, FLIP_LAST, file->fileName, kFolderClosed);
            m_List.SetFRowBold(parent, true);
            m_List.SetColor(FLCF_ROW, parent, -1, FLCOLOR_DEFAULT, kFileBackground);
        }
        for (const auto& [id, sheet] : file->sheets) {
            const POSITION row = m_List.InsertFRow(parent, FLIP_LAST);
            m_List.SetFItemImage(row, 0, kSheet);
            if (file->current) m_List.SetColor(FLCF_ROW, row, -1, FLCOLOR_DEFAULT, kCurrentDrawingBackground);
            FillSheetRow(row, sheet);
            // Ticks belong to the flat view, and each rebuild starts with every sheet ticked,
            // whatever the user had cleared before.
            if (!grouped && m_bCheckBoxes) {
                m_List.SetFItemProfile(row, 0, m_nCheckProfile);
                m_List.SetFItemCheck(row, 0, 1);
            }
        }
    }
}

void CDialogList::FillSheetRow(POSITION row, const SheetInfo& sheet) {
    const auto& columns = kFormColumns[m_nForm == 1 ? 1 : 0];
    for (size_t i = 0; i < columns.size(); ++i)
        m_List.SetFItemText(row, static_cast<int>(i), sheet.texts[columns[i].text]);
}

void CDialogList::ExpandTopRows(bool collapse) {
    for (const POSITION row : m_List.GetFChildren()) m_List.Collapse(row, collapse);
}

void CDialogList::OnRowCollapsed(XFList_Notify& notify) {
    // Folder pictures sit on file rows, which lie directly under the root; deeper rows keep
    // theirs.
    if (m_List.GetNextFRow(notify.row, FLNR_PARENT) != kRootRow) return;
    const int image = m_List.GetFItemImage(notify.row, m_nTreeColumn);
    if (notify.collapsed) {
        m_List.SetFItemImage(notify.row, m_nTreeColumn, image == kFolderOpen ? kFolderClosed : kFolderClosed2);
    } else {
        m_List.SetFItemImage(notify.row, m_nTreeColumn, image == kFolderClosed ? kFolderOpen : kFolderOpen2);
    }
}

int CDialogList::OnCheckClick(XFList_Notify& notify) {
    notify.check = m_List.GetFItemCheck(notify.row, notify.column) ? 0 : 1;
    return kFListAccept;
}

// Flattens the rows, in the order of the list, into m_arOutput: two sheets in form 1 give 10 texts
// and m_nSheets 2, from which the caller can tell where a sheet starts. Without check boxes every
// row is taken. The dialog ends with kOutput, not IDOK, so the caller must test for that.
void CDialogList::OnOutput() {
    if (!UpdateData(true)) return;
    m_nSheets = 0;
    m_arOutput.clear();
    const int form = m_nForm == 1 ? 1 : 0;
    for (const POSITION row : m_List.GetFChildren()) {
        if (m_bCheckBoxes && m_List.GetFItemCheck(row, 0) != 1) continue;
        for (const int column : kOutputColumns[form]) m_arOutput.push_back(m_List.GetFItemText(row, column));
        if (form == 1) m_arOutput.emplace_back();
        ++m_nSheets;
    }
    EndDialog(kOutput);
}

// ---- CDialogFiles

CDialogFiles::CDialogFiles(CWnd* parent) : CDialog(kFilesTemplate, parent) {
    OnClick(kOtherFile, [this] { EndDialog(kOtherFile); });
}

bool CDialogFiles::OnInitDialog() {
    CDialog::OnInitDialog();
    auto& list = Item<CListBox>(kFiles);
    for (GcApDocument* document : gcDocManager().documents()) {
        // The current drawing is already read when the main dialog opens, and one without a file
        // name has nothing on disk to read.
        if (document == curDoc() || document->fileName().empty()) continue;
        list.AddString(document->shownTitle());
        // Same index as the line just added to the list box. OnOK relies on this, so the box must
        // stay unsorted.
        listedPaths_.push_back(document->fileName());
    }
    return true;
}

void CDialogFiles::OnOK() {
    const auto& list = Item<CListBox>(kFiles);
    const std::vector<int> selected = list.GetSelItems();
    // With nothing selected the dialog stays open.
    if (selected.empty()) return;
    for (const int index : selected) {
        m_arNames.push_back(list.GetText(index));
        m_arPaths.push_back(listedPaths_[static_cast<size_t>(index)]);
    }
    EndDialog(IDOK);
}

}  // namespace tabulon
