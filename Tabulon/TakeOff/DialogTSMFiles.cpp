// The take-off's files: saving, opening and importing ".tsm" files, and the linked files whose rows are shown beside
// the take-off's own, including the mass records that steel-consumption sheets leave in drawings.
//
// A file is read and checked whole before the table is touched, and written as a new file that replaces the old one
// only when it is complete: users keep weeks of work in these files.
#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/Path.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/SpecQuantities.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/DialogXRefManager.h"
#include "Tabulon/TakeOff/TakeOffFile.h"

namespace tabulon {
namespace {

// Carries the take-off between the table, its ".tsm" file and the files linked to it. ReadTsmFile
// serves opening, importing and linking, told apart by its path and its linked flag.
// RefreshLinkedFiles walks m_arrFiles and sends drawings to ReadMassRecords and other files to
// ReadTsmFile. Relative entries are resolved against m_strFile, so opening sets that path before
// the linked files are loaded and puts the old one back on failure.
constexpr wchar_t kTsmFilter[] = L"Файлы техн. спец. металла (*.tsm)|*.tsm||";
constexpr std::wstring_view kFileKey = L"File_TSM";

std::wstring DrawingItemFile() {
    return SystemUtil::MakePathRelativeToDrawing(SystemUtil::GetDrawingFileName());
}

}  // namespace

// Needs m_strFile to be set. Returns 1 only when the file has been written; an empty table or a
// failed write gives 0, and SaveTsmFileAs then restores the former path.
int CDialogTSM::WriteTsmFile() {
    if (list_.GetFChildCount(kRootRow) == 0) {
        ShowMessage(L"Сохранять нечего.");
        return 0;
    }
    TsmDocument document = MakeTsmDocument(table_, DrawingItemFile());
    document.window = GetWindowRect();
    document.files = m_arrFiles;
    // The backup has to be taken before the write replaces the file under this name.
    CDrawEntity::BackupFile(m_strFile);
    if (!os::WriteFile(m_strFile, SerializeTsm(document))) {
        ShowMessage(L"Не удалось записать файл " + os::ShownPath(m_strFile, os::Access::kWrite) + L". " +
                        os::WriteErrorText(m_strFile),
                    MB_ICONERROR);
        return 0;
    }
    // Cleared only after a successful write, so a failed save still counts as unsaved work.
    table_.modified = false;
    // The drawing notes which take-off file was saved last. If the document cannot be locked the
    // note is skipped, but the save itself stands.
    if (const QnAxDocLock lock; lock) CDrawEntity::WriteDictString(m_strFile, kFileKey);
    LogInfo("CDialogTSM::WriteTsmFile", m_strFile);
    return 1;
}

bool CDialogTSM::SaveTsmFileAs() {
    const auto path = AskSaveFileName({.filter = kTsmFilter, .path = m_strFile, .defaultExtension = L"tsm"});
    if (!path) return false;
    // WriteTsmFile takes its path from m_strFile, so the new name goes in first and the old one is
    // kept for the case that nothing gets written.
    std::wstring previous = std::exchange(m_strFile, *path);
    if (WriteTsmFile()) return true;
    m_strFile = std::move(previous);
    return false;
}

void CDialogTSM::OnSaveTsm() {
    if (m_strFile.empty()) {
        SaveTsmFileAs();
    } else {
        WriteTsmFile();
    }
}

// An empty path opens m_strFile; a given path adds that file's rows to the table, as linked rows
// when linked is set. Returns 0 when the file could not be read or parsed, and the table is then
// untouched.
int CDialogTSM::ReadTsmFile(std::wstring_view path, bool linked) {
    const bool merge = !path.empty();
    const std::wstring file = merge ? std::wstring(path) : m_strFile;
    // Only an import by the user reports its count, including a count of 0 after an error.
    const auto report = [&](int added) {
        if (merge && !linked) ShowMessage(L"Добавлено " + std::to_wstring(added) + L" записей.");
    };
    const std::optional<std::string> bytes = os::ReadFile(file);
    if (!bytes) {
        // An unreadable linked file is not announced here, since RefreshLinkedFiles names all such
        // files in one message.
        if (!linked) ShowMessage(L"Не удалось открыть файл " + os::ShownPath(file) + L".", MB_ICONERROR);
        report(0);
        return 0;
    }
    const TsmReadResult read = ParseTsm(*bytes);
    if (!read.document) {
        // For a linked file an error that mentions the version is kept quiet as well; other parse
        // errors are shown even then.
        if (!linked || !Contains(read.error, L"версия"))
            ShowMessage(read.error + L"\n" + os::ShownPath(file), MB_ICONERROR);
        report(0);
        return 0;
    }
    const TsmDocument& document = *read.document;
    const int added =
        LoadTsmDocument(table_, document, merge ? linked ? TsmLoad::kLinked : TsmLoad::kMerge : TsmLoad::kOpen);
    if (!merge) {
        CRect window = document.window;
        CRect frame = GetMainWindow() ? GetMainWindow()->GetWindowRect() : CRect{};
        // The window's corner must lie at least 50 inside the right and bottom edges, so that some
        // of it can still be grasped. In a frame from 0 to 1920 a left edge of 1870 is accepted
        // and 1871 is not. Holding Ctrl sends the window to the corner in any case.
        frame.right -= 50;
        frame.bottom -= 50;
        const bool inside = window.left >= frame.left && window.left <= frame.right && window.top >= frame.top &&
                            window.top <= frame.bottom;
        if (IsKeyDown(VK_CONTROL) || !inside) {
            window.left = 0;
            window.top = 0;
        }
        // A damaged file may give any size at all; only one that the screen can show is taken.
        const CRect screen = GetScreenRect();
        // The subtraction is done in 64 bits because coordinates from a damaged file can overflow
        // an int: 2000000000 minus -2000000000 is 4000000000.
        const int64_t width = int64_t(window.right) - window.left, height = int64_t(window.bottom) - window.top;
        if (width > 0 && height > 0 && width <= screen.Width() && height <= screen.Height()) MoveWindow(window);
        m_arrFiles = document.files;
    } else if (!linked) {
        // Entries of the imported file are relative to its own folder.
        for (const std::wstring& entry : document.files) {
            const std::wstring absolute = MakeAbsolutePath(entry, file);
            const bool known = std::ranges::any_of(m_arrFiles, [&](const std::wstring& listed) {
                // Listed entries may be relative, so they are resolved before comparing; otherwise
                // one file could be listed twice under two spellings.
                return EqualsNoCase(ResolveLinkedPath(listed), absolute);
            });
            if (!known) m_arrFiles.push_back(absolute);
        }
    }
    // Linked files leave this to RefreshLinkedFiles, which recalculates once after the last of
    // them.
    if (!linked) table_.RecalculateAllColumns();
    if (!merge) table_.modified = false;
    report(added);
    return 1;
}

void CDialogTSM::OnOpen() {
    if (!QuerySaveChanges()) return;
    const auto path = AskOpenFileName({.filter = kTsmFilter, .path = m_strFile, .defaultExtension = L"tsm"});
    if (!path) {
        // Cancelling with an empty table also forgets the path, so the next save asks for a name.
        if (list_.GetFChildCount(kRootRow) == 0) m_strFile.clear();
        return;
    }
    std::wstring previous = std::exchange(m_strFile, *path);
    if (ReadTsmFile(L"", false)) {
        RefreshLinkedFiles(false);
        table_.modified = false;  // the linked rows are no change of the take-off
    } else {
        m_strFile = std::move(previous);
    }
}

void CDialogTSM::OnImportTsm() {
    const auto path = AskOpenFileName({.filter = kTsmFilter, .defaultExtension = L"tsm"});
    if (!path || !ReadTsmFile(*path, false)) return;
    // Unlike opening, an import changes the current take-off, and ReadTsmFile does not set the
    // flag for it.
    table_.modified = true;
    table_.RecalculateAllColumns();
}

void CDialogTSM::OnXRef() {
    CDialogXRefManager manager;
    // The manager edits a copy of the list, so leaving it without OK changes nothing.
    manager.m_arrFiles = m_arrFiles;
    manager.m_strFile = m_strFile;
    if (manager.DoModal() != IDOK) return;
    m_arrFiles = manager.m_arrFiles;
    // A full refresh is needed because rows of files taken off the list must disappear too.
    RefreshLinkedFiles(true);
    table_.modified = true;
}

std::wstring CDialogTSM::ResolveLinkedPath(std::wstring_view entry) const {
    std::wstring path(entry);
    // A bare name gets a leading ".\" and is then handled as relative: "a.dwg" becomes ".\a.dwg"
    // and is resolved against the take-off's file.
    if (!Contains(path, L"\\")) path = L".\\" + path;
    return CPath(path).IsRelative() ? MakeAbsolutePath(path, m_strFile) : path;
}

// With full set, the linked rows already shown are removed first; without that step files loaded
// before would be added a second time. Pass false only when the table holds no linked rows yet.
void CDialogTSM::RefreshLinkedFiles(bool full) {
    if (full) RemoveLinkedRows();
    std::vector<std::wstring> loaded;
    std::vector<std::wstring> missing;
    for (const std::wstring& entry : m_arrFiles) {
        if (!LoadLinkedFile(entry, loaded)) missing.push_back(os::ShownPath(ResolveLinkedPath(entry)));
    }
    table_.RecalculateAllColumns();
    if (!missing.empty()) ShowMessage(L"Не загружены связанные файлы:\n" + Join(missing, L"\n"), MB_ICONWARNING);
}

// Each file counts once, however often it is listed, and the take-off never counts itself.
bool CDialogTSM::LoadLinkedFile(std::wstring_view entry, std::vector<std::wstring>& loaded) {
    const std::wstring path = ResolveLinkedPath(entry);
    const auto same = [&](std::wstring_view other) { return EqualsNoCase(other, path); };
    // The take-off itself and repeated files count as success, so they do not show up among the
    // missing ones.
    if (same(m_strFile) || std::ranges::any_of(loaded, same)) return true;
    if (!os::FileExists(path)) return false;
    const bool read = IsDwgFile(path) ? ReadMassRecords(path, true) != 0 : ReadTsmFile(path, true) != 0;
    if (read) loaded.push_back(path);
    return read;
}

void CDialogTSM::RemoveLinkedRows() {
    bool emptied = false;
    RemoveLinkedRowsBelow(kRootRow, emptied);
    // The totals row at the top goes even when own constructions remain; the recalculation that
    // follows in RefreshLinkedFiles works on the rows that are left.
    table_.RemoveTotalsRow(kRootRow);
}

// Works from the bottom up, so a group is judged after its own children have been cleared. A group
// with two linked rows and a totals row loses the two rows, then the lone totals row, reports
// itself emptied and is deleted by the call above.
void CDialogTSM::RemoveLinkedRowsBelow(POSITION row, bool& emptied) {
    for (POSITION child : table_.Children(row)) {
        if (table_.IsLinkedRow(child)) {
            list_.DeleteFRow(child);
        } else if (table_.IsGroupRow(child)) {
            bool childEmptied = false;
            RemoveLinkedRowsBelow(child, childEmptied);
            if (childEmptied) list_.DeleteFRow(child);
        }
    }
    // The children are asked for again because the loop above may have deleted some.
    const std::vector<POSITION> left = table_.Children(row);
    emptied = left.empty() || (left.size() == 1 && table_.IsTotalsRow(left[0]));
    if (emptied && !left.empty()) list_.DeleteFRow(left[0]);
}

// Returns 0 only if the drawing cannot be opened; one without mass records is still read
// successfully and adds no rows.
int CDialogTSM::ReadMassRecords(std::wstring_view path, bool linked) {
    const std::unique_ptr<GcDbDatabase> database = SystemUtil::OpenSideDatabase(path);
    if (!database) return 0;
    AttRecArray records;
    for (const GcDbObjectId id : database->blockTable().ids()) {
        const auto* block = Peek<GcDbBlockTableRecord>(id);
        // Mass records are the attributes on references to blocks whose names begin with qnMass,
        // in any letter case.
        if (!block || !StartsWithNoCase(block->name(), L"qnMass")) continue;
        for (const GcDbObjectId reference : block->blockReferenceIds()) {
            // Each reference starts from an empty record, so a missing attribute takes nothing of the one before.
            AttRec record;
            const BlockUtil::AttributeMap attributes = BlockUtil::GetAttributeMap(reference);
            const auto take = [&](std::wstring_view tag, std::wstring& field) {
                if (const auto found = attributes.find(tag); found != attributes.end()) field = found->second;
            };
            take(L"MASS", record.Mass);
            take(L"KONSTR", record.KonstrName);
            take(L"CLASS", record.Class);
            take(L"IDD", record.Idd);
            take(L"GOST", record.Gost);
            take(L"IZD", record.Profile);
            records.push_back(std::move(record));
        }
    }
    std::map<std::wstring, double> counts;
    // The quantities come from the same drawing as the records, not from the one being edited. If
    // a name occurs twice, the later quantity counts.
    for (const KonstrRecord& konstr : KonstrList::ReadAll(kKonstrDict, database.get())) {
        counts[konstr.name] = SystemUtil::TextToDouble(konstr.quantity);
    }
    AddMassRecords(records, counts, linked);
    return 1;
}

// Builds construction, profile group and data row for each record, reusing groups that already
// bear the name, so linked records can join the take-off's own constructions.
void CDialogTSM::AddMassRecords(const AttRecArray& records, const std::map<std::wstring, double>& counts, bool linked) {
    std::vector<std::wstring> filter;
    const int mode = SplitExclusionList(filter);
    for (const AttRec& record : records) {
        if (MatchFilterList(filter, mode, record.Profile)) continue;
        POSITION konstr = table_.FindChildByName(record.KonstrName, kRootRow);
        if (!konstr) {
            konstr = table_.InsertGroupRow(FLIP_LAST, false, kRootRow);
            table_.SetText(konstr, kAssortmentColumn, record.KonstrName);
        }
        const auto count = counts.find(record.KonstrName);
        // A construction without a listed quantity counts once: with K1 listed as 3 and K2 not
        // listed, K1 gets 3 and K2 gets 1.
        table_.SetText(konstr, table_.GroupCountColumn(),
                       SystemUtil::DoubleToText(count == counts.end() ? 1 : count->second));
        // The search stays inside this construction, so the same profile under two constructions
        // gives two groups.
        POSITION item = table_.FindChildByName(record.Profile, konstr);
        if (!item) {
            item = table_.InsertGroupRow(FLIP_LAST, false, konstr);
            table_.SetText(item, kAssortmentColumn, record.Profile);
        }
        // Only the data row carries the linked mark. The groups made above have none, which is why
        // RemoveLinkedRowsBelow also deletes groups left empty.
        const POSITION row = table_.InsertDataRow(item, FLIP_LAST, linked);
        table_.SetText(row, kGostColumn, record.Gost);
        table_.SetText(row, kSteelColumn, record.Class);
        table_.SetText(row, kProfileColumn, record.Class);
        table_.SetText(row, kIddColumn, record.Idd);
        table_.SetText(row, table_.LastPieceMassColumn(), record.Mass);
        table_.RecalculateRow(row);
    }
}

}  // namespace tabulon
