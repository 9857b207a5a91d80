// The description of a parametric item: a text file with its views and its table of dimensions.
//
//     [Виды]                      without this section the only view is "Главный"
//     1=План
//     [План]
//     Icon=plan.gif               a picture or a drawing, relative to the description
//     Lisp=plan.dwg               despite its name, a drawing to insert; without it the view is generated
//     [План-LISP]
//     (defun $main$ () ...)       the template, see LispProgram.h
//     [Размеры]
//     L, мм <TAB> b, мм
//     1200 <TAB> 100
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace folio {

struct ItemView {
    std::wstring previewPath{};
    std::wstring insertPath{};
    std::vector<std::wstring> lispLines{};  // none when the template is missing or blank
};

class CFolioFile {
public:
    static constexpr std::wstring_view kImplicitView = L"Главный";

    // Tells the user when the file cannot be read.
    static std::optional<CFolioFile> Load(const std::wstring& path);

    std::vector<std::wstring> Views() const;
    ItemView SelectView(std::wstring_view view) const;
    // The headers, and then the rows.
    std::vector<std::vector<std::wstring>> Dimensions() const;

private:
    CFolioFile(std::wstring path, std::vector<std::wstring> lines) : path_(std::move(path)), lines_(std::move(lines)) {}

    std::vector<std::wstring> SectionLines(std::wstring_view name) const;
    std::wstring ResolvePath(std::wstring_view view, std::wstring_view key) const;

    std::wstring path_;
    std::vector<std::wstring> lines_;
};

}  // namespace folio
