#include "Platform/Os/FileErrors.h"

#include <cerrno>
#include <cstring>

#include "Platform/Os/FileReplacement.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Mapping.h"

namespace os {
namespace {

thread_local int lastFileError = 0;

}  // namespace

void NoteFileError() {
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
            const auto file = GetFileInfo(path);
            if (file && !file->isFolder && file->isReadOnly) return L"Файл только для чтения.";
            if (file && IsHeldInSharedFolder(NativePath(path, Access::kWrite)))
                return L"Файл принадлежит другому пользователю, а в этой общей папке его может заменить только "
                       L"владелец.";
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
            const char* name = strerrorname_np(error);
            return Format(L"Система отказала в записи (ошибка %s).", name ? name : std::to_string(error).c_str());
        }
    }
}

}  // namespace os
