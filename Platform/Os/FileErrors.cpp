/*
 * Turns errno values into Russian sentences for the user. NoteFileError copies errno into a slot
 * of the calling thread and LastFileError hands it back, so the number outlives later calls that
 * change errno. The two text functions switch on the number they are given. Where it alone does
 * not settle the reason, they look at the path again, so the sentence then describes what lies
 * there now, not at the moment of failure.
 */
#include "Platform/Os/FileErrors.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/FileReplacement.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Mapping.h"

namespace os {
namespace {

thread_local int lastFileError = 0;

// What lies at the place where a file was expected, when it is neither a file nor a folder; empty otherwise.
std::wstring NotAFileText(const std::string& nativePath) {
    struct stat state;
    // stat follows links, so a link to a device counts as a device; a missing file or a dangling
    // link gives an empty text.
    if (stat(nativePath.c_str(), &state) != 0 || S_ISREG(state.st_mode) || S_ISDIR(state.st_mode)) return {};
    const wchar_t* kind = S_ISFIFO(state.st_mode)   ? L"именованный канал"
                          : S_ISSOCK(state.st_mode) ? L"сокет"
                                                    : L"устройство";
    std::wstring text = Format(L"Это не файл, а %s.", kind);
    std::error_code error;
    // Unlike stat above, is_symlink looks at the link itself. canonical then follows the whole
    // chain; if that fails, the sentence about the target is left out.
    if (std::filesystem::is_symlink(nativePath, error)) {
        const std::filesystem::path target = std::filesystem::canonical(nativePath, error);
        if (!error) text += Format(L" Ссылка ведет на %s.", FromUtf8(target.native()));
    }
    return text;
}

// "100 ГБ", "3 МБ", "512 байт": whole units, as far as a size said in a sentence needs them.
std::wstring ShownSize(int64_t bytes) {
    constexpr const wchar_t* kUnits[] = {L"КБ", L"МБ", L"ГБ", L"ТБ"};
    if (bytes < 1024) return Format(L"%I64d байт", bytes);
    double size = static_cast<double>(bytes) / 1024;
    size_t unit = 0;
    // 100 ГБ is 104857600 in КБ; two more divisions give 100 with unit 2, ГБ. The last unit stops
    // the loop, so larger sizes stay in ТБ.
    for (; size >= 1024 && unit + 1 < std::size(kUnits); ++unit) size /= 1024;
    // Rounds to the nearest whole after the unit is chosen: 1536 bytes show as "2 КБ", and 1048575
    // bytes as "1024 КБ", not "1 МБ".
    return Format(L"%I64d %s", static_cast<int64_t>(size + 0.5), kUnits[unit]);
}

}  // namespace

void NoteFileError() {
    // Must run before any other call that may change errno.
    lastFileError = errno;
}

int LastFileError() {
    return lastFileError;
}

std::wstring WriteErrorText(std::wstring_view path, int error) {
    switch (error) {
        case ENOENT: return L"Нет такой папки.";
        case ENOTDIR: return L"На месте одной из папок лежит файл.";
        case EACCES:
        case EPERM: {
            // Comes before NotAFileText, which would follow the link and describe its target
            // instead.
            if (IsLinkOfAnotherInSharedFolder(NativePath(path, Access::kWrite)))
                return L"Это ссылка, которую в общую папку положил другой пользователь: по ней файл не записывается.";
            if (std::wstring other = NotAFileText(NativePath(path, Access::kWrite)); !other.empty()) return other;
            const auto file = GetFileInfo(path);
            if (file && !file->isFolder && file->isReadOnly) return L"Файл только для чтения.";
            if (file && IsHeldInSharedFolder(NativePath(path, Access::kWrite)))
                return L"Файл принадлежит другому пользователю, а в этой общей папке его может заменить только "
                       L"владелец.";
            // Also the answer where GetFileInfo gave nothing.
            return L"Нет прав на запись в эту папку.";
        }
        case EROFS: return L"Диск доступен только для чтения.";
        case ENOSPC:
        case EDQUOT: return L"На диске нет места.";
        case EFBIG: return L"Файл слишком велик для этого диска.";
        case EEXIST: return L"Такой файл уже есть.";
        case EISDIR: return L"На месте файла лежит папка.";
        case ENAMETOOLONG: return L"Слишком длинное имя файла.";
        case EIO: return L"Ошибка ввода-вывода на диске.";
        default: {
            // Null for a number without a name; the number itself is then shown.
            const char* name = strerrorname_np(error);
            return Format(L"Система отказала в записи (ошибка %s).", name ? name : std::to_string(error).c_str());
        }
    }
}

std::wstring ReadErrorText(std::wstring_view path, int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return L"Файл не найден.";
        case EACCES:
        case EPERM: return L"Нет прав на чтение этого файла.";
        case EISDIR: return L"На месте файла лежит папка.";
        case ENODEV: {
            const std::wstring other = NotAFileText(NativePath(path));
            // Empty if the path has since become a file or folder, or is gone.
            return other.empty() ? L"Это не файл." : other;
        }
        case EFBIG: {
            const auto file = GetFileInfo(path);
            // Without file information the size shows as "0 байт".
            return Format(L"Файл слишком велик: %s, а памяти у программы не больше %s.",
                          ShownSize(file ? file->size : 0), ShownSize(LargestReadableFile()));
        }
        case ENOMEM: {
            const auto file = GetFileInfo(path);
            return Format(L"Памяти не хватило, чтобы прочитать файл (%s).", ShownSize(file ? file->size : 0));
        }
        case EIO: return L"Ошибка ввода-вывода на диске.";
        default: {
            const char* name = strerrorname_np(error);
            return Format(L"Файл не читается (ошибка %s).", name ? name : std::to_string(error).c_str());
        }
    }
}

}  // namespace os
