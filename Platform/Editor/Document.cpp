#include "Platform/Editor/Document.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/FileStamp.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/Wnd.h"

using namespace editor;

namespace {

enum class Backup { kNone, kIfAsked, kRequired };

// The file that a save replaces stays beside it under the same name with ".bak", where users look for it: for
// "plan.dwg", which is the file plan.dxf, that is plan.bak. Only a drawing file is kept, never a true DWG of that name.
// The old file itself takes that name once the new one is on the disk, so that a save needs room for the new drawing
// alone, and one that fails leaves the old backup.
os::KeepReplaced PreviousFile(const std::wstring& path, Backup backup) {
    const bool keeps = backup == Backup::kRequired || (backup == Backup::kIfAsked && gcedGetVarInt(L"ISAVEBAK") != 0);
    return {keeps ? DrawingBackupPath(path) : std::wstring(), backup == Backup::kRequired};
}

// The spaces as the user last saw them, which other programs open the file with; none that was never shown, so that
// the file keeps the view it came with. The views are no change to the drawing: they have no undo and leave the
// drawing unmodified.
ShownViews ShownSpaces(const GcApDocument& document) {
    // The shape of the window, while it shows this drawing; otherwise the file's own stays.
    const CRect window = curDoc() == &document ? gcedGetDrawingView()->GetClientRect() : CRect();
    const double aspect = window.IsRectEmpty() ? 0 : static_cast<double>(window.Width()) / window.Height();
    ShownViews shown;
    for (const auto& [layoutId, view] : document.state().views) {
        const auto* layout = Peek<GcDbLayout>(layoutId);
        if (!layout) continue;
        const ViewportRecordData seen{view.center.xy(), view.height, aspect};
        if (layout->blockTableRecordId() == document.database()->modelSpaceId()) {
            shown.model = seen;
        } else {
            shown.sheets.emplace(layout->blockTableRecordId(), seen);
        }
    }
    return shown;
}

// What a save that succeeded could not do as it should: the user is to know what the drawing's file now is.
void ReportCaveats(const std::wstring& path, const os::WriteCaveats& caveats) {
    const std::wstring shownPath = os::ShownPath(path, os::Access::kWrite);
    if (caveats.narrowed)
        PrintLine(Format(L"Список доступа (ACL) чертежа %s не удалось перенести на новый файл: теперь файл открыт лишь "
                         L"тем, кому это позволяют его права.",
                         shownPath));
    if (caveats.groupNarrowed)
        PrintLine(Format(L"Новый файл чертежа %s принадлежит теперь другой группе, и ее участникам он открыт меньше, чем "
                         L"был открыт им прежний: больше им нельзя дать, не открыв файл тем, кому список доступа (ACL) "
                         L"давал меньше.",
                         shownPath));
    if (caveats.attributesLost)
        PrintLine(Format(L"Расширенные атрибуты чертежа %s не удалось перенести на новый файл.", shownPath));
    if (caveats.syncError != 0)
        PrintLine(Format(L"Чертеж %s сохранен, но диск не подтвердил запись: после отключения питания на его месте "
                         L"может оказаться прежний файл. %s",
                         shownPath, os::WriteErrorText(path, caveats.syncError)));
    if (caveats.leftOverError != 0)
        PrintLine(Format(L"Прежняя резервная копия чертежа осталась рядом под именем %s: удалить его не удалось. %s",
                         caveats.leftOver, os::WriteErrorText(caveats.leftOver, caveats.leftOverError)));
    if (caveats.otherNames > 0)
        PrintLine(Format(L"У чертежа %s есть и другие имена (жесткие ссылки): под ними остался прежний чертеж, новый "
                         L"записан только под этим именем.",
                         shownPath));
}

// Reactors may change the drawing before it is written and after, so `onWritten` runs in between. `notes` gets what
// other programs may not read whole.
bool Write(const GcApDocument& document, const std::wstring& path, Backup backup, std::vector<std::wstring>* notes,
           const std::function<void()>& onWritten) {
    GcDbDatabase* database = document.database();
    NotifyReactors(EditorReactors(), &GcEditorReactor::beginSave, database, path);
    const ShownViews shown = ShownSpaces(document);
    os::KeepReplaced previous = PreviousFile(path, backup);
    const auto contents = [&](const std::function<bool(std::string_view)>& write) {
        return StreamDrawing(*database, write, notes, &shown);
    };
    const bool written = os::WriteFile(path, contents, previous);
    const int error = os::LastFileError();
    const os::WriteCaveats caveats = os::LastWriteCaveats();
    const std::wstring shownPath = os::ShownPath(path, os::Access::kWrite);
    const std::wstring shownCopy = os::ShownPath(previous.path, os::Access::kWrite);
    if (!written && previous.error != 0 && previous.required) {
        gcedReportFailure(Format(L"Чертеж %s не сохранен: не удалось сохранить прежний файл как %s. %s", shownPath,
                                 shownCopy, os::WriteErrorText(previous.path, previous.error)));
        return false;
    }
    if (!written) {
        gcedReportFailure(Format(L"Чертеж %s не сохранен. %s", shownPath, os::WriteErrorText(path, error)));
        return false;
    }
    if (previous.error != 0)
        PrintLine(Format(L"Резервная копия %s не записана. %s", shownCopy,
                         os::WriteErrorText(previous.path, previous.error)));
    ReportCaveats(path, caveats);
    onWritten();
    NotifyReactors(EditorReactors(), &GcEditorReactor::saveComplete, database, path);
    return true;
}

// What was skipped or repaired in reading is not in the drawing any more, so the file it came from is replaced only
// when the user agrees.
// A binary original that was read whole is asked about too, as the save puts a text DXF in its place.
bool MayReplaceDamagedOriginal(const std::wstring& path, bool onlyBinary) {
    const std::wstring why =
        onlyBinary ? Format(L"Чертеж %s записан в двоичном формате DXF, а сохранится как текстовый DXF.",
                            os::ShownPath(path))
                   : Format(L"Чертеж %s был прочитан не полностью: при открытии часть записей пропущена или "
                            L"исправлена (см. командную строку).",
                            os::ShownPath(path));
    const int answer = MessageBox(Format(L"%s Заменить исходный файл?\nИсходный файл останется рядом как %s.", why,
                                         os::FileName(DrawingBackupPath(path))),
                                  MB_YESNO | MB_ICONWARNING, L"Сохранение чертежа");
    if (answer == IDYES) return true;
    PrintLine(Format(L"Чертеж %s не сохранен. Сохраните его под другим именем.", os::ShownPath(path)));
    return false;
}

enum class ChangedFile { kReplace, kSaveElsewhere, kKeep };

// Another program, or another workbench with the same drawing, may have saved over the file since this drawing was read
// or saved here. That work is not replaced without a word: a person chooses, and a script is refused.
ChangedFile AskAboutChangedFile(const std::wstring& path) {
    const std::wstring changed = Format(
        L"%s изменен другой программой после того, как чертеж был открыт или сохранен здесь.", os::ShownPath(path));
    if (!IsInteractive()) {
        gcedReportFailure(Format(L"Чертеж не сохранен: файл %s Сохраните чертеж под другим именем.", changed));
        return ChangedFile::kKeep;
    }
    const int answer = MessageBox(Format(L"Файл %s Заменить его этим чертежом?\n«Да» — заменить файл, «Нет» — "
                                         L"сохранить чертеж под другим именем, «Отмена» — не сохранять.",
                                         changed),
                                  MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2, L"Сохранение чертежа");
    if (answer == IDYES) return ChangedFile::kReplace;
    if (answer == IDNO) return ChangedFile::kSaveElsewhere;
    PrintLine(Format(L"Чертеж %s не сохранен.", os::ShownPath(path)));
    return ChangedFile::kKeep;
}

}  // namespace

GcApDocument::GcApDocument(std::unique_ptr<GcDbDatabase> database, std::wstring fileName, bool named)
    : database_(std::move(database)),
      fileName_(std::move(fileName)),
      named_(named),
      state_(std::make_unique<DocumentState>(*this)) {
    database_->undoHistory().setRecording(true);
    state_->savedRevision = database_->revision();
}

GcApDocument::~GcApDocument() = default;

std::wstring GcApDocument::docTitle() const {
    return os::FileName(fileName_);
}

std::wstring GcApDocument::shownTitle() const {
    return named_ ? os::FileName(os::ShownPath(fileName_)) : docTitle();
}

bool GcApDocument::isModified() const {
    return database_->revision() != state_->savedRevision;
}

bool GcApDocument::saveAs(std::wstring_view path) {
    const std::wstring fullPath = FullDrawingPath(path);
    if (const GcApDocument* other = gcDocManager().findDocument(fullPath); other && other != this) {
        gcedReportFailure(Format(L"Чертеж не сохранен: файл %s открыт в другом окне.", os::ShownPath(fullPath)));
        return false;
    }
    if (const auto onDisk = os::StampOf(fullPath);
        onDisk && state_->fileStamp && *onDisk != *state_->fileStamp && os::SamePath(fullPath, fileName_)) {
        const ChangedFile choice = AskAboutChangedFile(fullPath);
        if (choice == ChangedFile::kKeep) return false;
        if (choice == ChangedFile::kSaveElsewhere) {
            const auto other = gcedGetFileName(L"Сохранить чертеж", FileUse::kSave, commands::kDrawingFilter, fullPath);
            if (other) return saveAs(*other);
            PrintLine(Format(L"Чертеж %s не сохранен.", os::ShownPath(fullPath)));
            return false;
        }
    }
    const bool replacesDamaged = !state_->damagedOriginal.empty() && os::SamePath(fullPath, state_->damagedOriginal);
    if (replacesDamaged && !MayReplaceDamagedOriginal(fullPath, state_->originalOnlyBinary)) return false;

    gcdbEvaluateFields(*database_);
    const bool renamed = fullPath != fileName_;
    std::vector<std::wstring> notes;
    const Backup backup = replacesDamaged ? Backup::kRequired : Backup::kIfAsked;
    const bool written = Write(*this, fullPath, backup, &notes, [&] {
        fileName_ = fullPath;
        named_ = true;
        database_->setFileName(fullPath);
        state_->savedRevision = database_->revision();
        state_->fileStamp = os::StampOf(fullPath);
        if (replacesDamaged) state_->damagedOriginal.clear();
    });
    // An autosave is a copy that says nothing; the user hears of such values when saving.
    if (written) {
        for (const std::wstring& note : notes) PrintLine(note);
    }
    if (written && renamed && curDoc() == this)
        NotifyReactors(DocumentReactors(), &GcApDocManagerReactor::documentBecameCurrent, this);
    return written;
}

bool GcApDocument::saveCopy(std::wstring_view path) {
    return Write(*this, os::FullPath(path), Backup::kNone, nullptr, [] {});
}

bool GcApDocument::setCurrentLayout(std::wstring_view name) {
    const GcDbObjectId layout = FindLayout(*database_, name);
    if (layout == CurrentLayoutId(*database_)) return true;
    if (SetCurrentLayout(layout) != eOk) return false;

    state_->SetPickfirst({});
    state_->changes.NoteEverything();
    gcedRedraw();
    NotifyObservers(&EditorObserver::OnViewChanged, *this);
    const std::wstring layoutName = Peek<GcDbLayout>(layout)->layoutName();
    NotifyReactors(EditorReactors(), &GcEditorReactor::layoutSwitched, layoutName);
    return true;
}

bool GcApDocument::hasView() const {
    return state_->views.contains(CurrentLayoutId(*database_));
}

ViewArea GcApDocument::view() const {
    return hasView() ? state_->views.at(CurrentLayoutId(*database_)) : ViewArea();
}

void GcApDocument::setView(const ViewArea& view) {
    if (!std::isnormal(view.height) || view.height < 0) return;
    state_->views[CurrentLayoutId(*database_)] = view;
    NotifyObservers(&EditorObserver::OnViewChanged, *this);
}

std::wstring DrawingBackupPath(std::wstring_view path) {
    return os::WithExtension(FullDrawingPath(path), L".bak");
}

std::wstring FullDrawingPath(std::wstring_view path) {
    const bool hasExtension = EndsWithNoCase(path, L".dwg") || EndsWithNoCase(path, L".dxf");
    return os::FullPath(std::wstring(path) + (hasExtension ? L"" : L".dwg"));
}
