// SystemUtil: drawing files, sibling modules and LISP files.
#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Lisp/Quote.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Modules.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

// "!qnSumorax64.grx" is "QNSUMORAX": neither the sorting mark nor the version tells modules apart.
std::wstring ModuleKey(std::wstring_view fileName) {
    return ToUpper(TrimRight(TrimLeft(os::FileStem(fileName), L"!"), L"0123456789"));
}

bool IsLispFile(std::wstring_view name) {
    return EndsWithNoCase(name, L".lsp") || EndsWithNoCase(name, L".fas") || EndsWithNoCase(name, L".vlx");
}

}  // namespace

std::wstring SystemUtil::GetFileName(std::wstring_view path) {
    const size_t slash = path.rfind(L'\\');
    return std::wstring(slash == std::wstring_view::npos || slash + 1 == path.size() ? path : path.substr(slash + 1));
}

std::wstring SystemUtil::GetDrawingFileName() {
    return curDoc() ? curDoc()->fileName() : L"";
}

std::wstring SystemUtil::MakePathRelativeToDrawing(std::wstring_view path) {
    const std::wstring drawing = GetDrawingFileName();
    return Contains(drawing, L"\\") ? MakeRelativePath(path, drawing) : std::wstring(path);
}

std::wstring SystemUtil::MakePathAbsoluteFromDrawing(std::wstring_view path) {
    const std::wstring drawing = GetDrawingFileName();
    return Contains(drawing, L"\\") ? MakeAbsolutePath(path, drawing) : std::wstring(path);
}

std::wstring SystemUtil::BrowseDrawingFile() {
    return AskOpenFileName({.filter = L"Файлы чертежей (*.dwg)|*.dwg||", .defaultExtension = L"dwg"}).value_or(L"");
}

LoadedDrawing SystemUtil::ReadDwgFile(std::wstring_view path) {
    return ReadDrawing(std::wstring(path));
}

std::unique_ptr<GcDbDatabase> SystemUtil::OpenSideDatabase(std::wstring_view path, bool showError) {
    LoadedDrawing loaded = ReadDwgFile(path);
    if (!loaded.database && showError) MessageBox(L"Acad::ErrorStatus: " + loaded.error);
    // A damaged drawing is still read, as OPEN reads it; the user hears what was lost, and where.
    for (const std::wstring& warning : loaded.warnings)
        gcutPrint(Format(L"\nЧертеж %s: %s", os::ShownPath(path), warning));
    return std::move(loaded.database);
}

std::wstring SystemUtil::MakeSiblingModuleName(std::wstring_view baseName) {
    const std::wstring ownName = os::FileName(CDrawEntity::GetModulePath());
    return std::wstring(baseName) + ownName.substr(TrimRight(os::FileStem(ownName), L"0123456789x_").size());
}

os::Module SystemUtil::LoadSiblingModule(std::wstring_view baseName) {
    return os::Module::Load(os::JoinPath(CDrawEntity::GetModuleFolder(), MakeSiblingModuleName(baseName)));
}

void SystemUtil::LoadLSP(std::wstring_view path) {
    LogInfo("SystemUtil::LoadLSP", Format(L"Loading: %s", path));
    gcDocManager().sendStringToExecute(curDoc(), Format(L"(load %s) ", QuoteLispString(Replace(path, L"\\", L"/"))));
}

bool SystemUtil::LoadARX(std::wstring_view path) {
    LogDebug("SystemUtil::LoadARX", Format(L"TryLoading: %s", path));
    if (!gcrxLoadModule(path)) return false;
    LogInfo("SystemUtil::LoadARX", Format(L"Loaded: %s", path));
    return true;
}

void SystemUtil::LoadFiles(std::wstring_view folder, bool loadModules) {
    LogInfo("SystemUtil::LoadFiles");
    const std::wstring ignored = ToUpper(CDrawEntity::GetSettingString(kGeneralSection, L"Ignore"));
    std::set<std::wstring> loaded;
    for (const os::FileInfo& file : os::ListFiles(folder)) {
        if (IsLispFile(file.name)) LoadLSP(file.path);
        if (!loadModules || !EndsWithNoCase(file.name, L".grx")) continue;
        const std::wstring key = ModuleKey(file.name);
        if (Contains(ignored, key + L';') || key.starts_with(L"QUORIN") || loaded.contains(key)) continue;
        if (LoadARX(file.path)) loaded.insert(key);
    }
}
