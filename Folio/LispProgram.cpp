#include "Folio/LispProgram.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Lisp/Quote.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"

namespace folio {
namespace {

constexpr std::wstring_view kMainFunction = L"main_Quorin_Folio";
constexpr int kLastFileNumber = 0xFFFF;

std::wstring QuotePath(std::wstring_view path) {
    return QuoteLispString(Replace(path, L"\\", L"/"));
}

std::optional<std::wstring> UnusedLispPath(std::wstring_view folder) {
    for (int number = 1; number <= kLastFileNumber; ++number) {
        std::wstring path = os::JoinPath(folder, Format(L"qn_%X.lsp", number));
        if (!os::GetFileInfo(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::wstring> WriteLispFile(const std::vector<std::wstring>& lines) {
    const std::wstring folder = CDrawEntity::GetLocalAppDataFolder();
    const auto path = UnusedLispPath(folder);
    if (!os::FolderExists(folder)) {
        gcutPrint(L"\nОшибка определения директории для временного файла.");
    } else if (!path) {
        gcutPrint(L"\nОшибка создания временного файла.");
    } else if (!os::WriteLines(*path, lines)) {
        gcutPrint(L"\nОшибка открытия временного файла. " + os::WriteErrorText(*path));
    } else {
        return path;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::wstring> FillTemplate(std::vector<std::wstring> lines, const TemplateValues& values) {
    const auto fill = [&lines](const std::wstring& name, std::wstring_view value) {
        for (std::wstring& line : lines) line = Replace(line, L'$' + name + L'$', value);
    };
    for (size_t column = 0; column < std::min(values.headers.size(), values.row.size()); ++column) {
        const std::wstring& header = values.headers[column];
        fill(header.substr(0, header.find_first_of(L", ")), values.row[column]);
    }
    fill(L"main", kMainFunction);
    fill(L"Scale", Replace(values.scale, L",", L"."));  // the field takes a decimal comma, which LISP does not
    fill(L"FolioPath", QuotePath(AddTrailingSlash(values.folder)));  // last, as a folder's name may hold dollar signs
    return lines;
}

void RunLispProgram(const std::vector<std::wstring>& lines) {
    const auto path = lines.empty() ? std::nullopt : WriteLispFile(lines);
    if (!path) return;
    gcDocManager().sendStringToExecute(curDoc(), Format(L"(LOAD %s) ", QuotePath(*path)));
    gcDocManager().sendStringToExecute(curDoc(), Format(L"(%s) ", kMainFunction));
}

void DeleteOldLispFiles() {
    for (const os::FileInfo& file : os::ListFiles(CDrawEntity::GetLocalAppDataFolder(), L"qn_*.lsp"))
        os::DeleteFile(file.path);
}

}  // namespace folio
