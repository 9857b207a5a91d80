#include "Folio/FolioFile.h"

#include <algorithm>

#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"

namespace folio {
namespace {

constexpr int kLongestGapInViews = 3;

// Several tabs in a row are one separator, so that the columns can be lined up in the file.
std::vector<std::wstring> SplitTabs(std::wstring_view line) {
    std::vector<std::wstring> fields;
    for (const std::wstring& piece : Split(line, L'\t')) {
        if (std::wstring field = TrimLeft(piece); !field.empty()) fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace

std::optional<CFolioFile> CFolioFile::Load(const std::wstring& path) {
    if (auto lines = CDrawEntity::ReadTrimmedLines(path)) return CFolioFile(path, std::move(*lines));
    MessageBox(L"Не удалось открыть файл:\n" + os::ShownPath(path), MB_ICONERROR);
    return std::nullopt;
}

std::vector<std::wstring> CFolioFile::Views() const {
    std::vector<std::wstring> views;
    for (int number = 1, misses = 0; misses <= kLongestGapInViews; ++number) {
        const std::wstring view = os::ReadIni(path_, L"Виды", std::to_wstring(number)).value_or(L"");
        misses = view.empty() ? misses + 1 : 0;
        if (!view.empty()) views.push_back(view);
    }
    return views;
}

ItemView CFolioFile::SelectView(std::wstring_view view) const {
    std::vector<std::wstring> lines = SectionLines(Format(L"%s-LISP", view));
    if (std::ranges::all_of(lines, &std::wstring::empty)) lines.clear();
    return {ResolvePath(view, L"Icon"), ResolvePath(view, L"Lisp"), std::move(lines)};
}

std::vector<std::vector<std::wstring>> CFolioFile::Dimensions() const {
    std::vector<std::vector<std::wstring>> table;
    for (const std::wstring& line : SectionLines(L"Размеры")) {
        if (!line.empty()) table.push_back(SplitTabs(line));
    }
    return table;
}

std::vector<std::wstring> CFolioFile::SectionLines(std::wstring_view name) const {
    const std::wstring header = Format(L"[%s]", name);
    auto first = std::ranges::find_if(lines_, [&](const std::wstring& line) { return EqualsNoCase(line, header); });
    if (first == lines_.end()) return {};
    ++first;
    const auto isHeader = [](const std::wstring& line) { return line.starts_with(L'[') && line.ends_with(L']'); };
    return {first, std::find_if(first, lines_.end(), isHeader)};
}

std::wstring CFolioFile::ResolvePath(std::wstring_view view, std::wstring_view key) const {
    const std::wstring name = os::ReadIni(path_, view, key).value_or(L"");
    return name.empty() ? name : os::JoinPath(CDrawEntity::GetParentFolder(path_), name);
}

}  // namespace folio
