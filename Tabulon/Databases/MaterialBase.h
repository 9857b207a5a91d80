// The text bases of materials. A base is a file of classes; each class is a name, a title, a naming template, a
// parameter line, its rows and a closing "/". A base is named relative to the folder that GetDBPath gives, without
// extension: "Арматура" or "Электрика\Кабели". An INI file of the same name may add display names and designations.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

struct BaseRow {
    std::wstring name{};
    std::wstring mass{};  // kg per metre, or per piece
    bool perPiece = false;
    std::wstring area{};
    std::wstring designation{};
    std::wstring tail{};  // all that follows the name, for the values of a cable

    // Negative for a mass per piece.
    double UnitMass() const;
};

struct BaseClass {
    std::wstring name{};
    std::wstring profile{};  // "-" or empty: the name serves
    std::wstring title{};
    std::wstring nameTemplate{};
    std::wstring parameters{};     // "INI", "labels\pattern" or "pattern"
    std::wstring formulaOrNote{};  // the mass formula of the placeholder, else the default note
    bool hasPlaceholder = false;   // the first row stands for whatever element is entered
    std::vector<BaseRow> rows{};

    bool IsParametricClass() const { return !parameters.empty(); }
    bool IsPerPiece() const;
    // A steel text with "|" in it is kept whatever the template says.
    bool NeedsSteel(std::wstring_view steel = {}) const;
    // The placeholder under the element's name, with the mass and area that the formula gives.
    BaseRow ComputeParamMass(std::wstring_view element) const;
};

struct MaterialBase {
    std::wstring iniPath{};
    std::vector<BaseClass> classes{};

    // Without regard to case; -1 when absent.
    int FindClass(std::wstring_view name) const;
    std::wstring DisplayName(const BaseClass& baseClass) const;
    // What the INI file says for the element and steel, else the row's own.
    std::wstring GetDesignation(const BaseClass& baseClass, const BaseRow& row, std::wstring_view steel = {}) const;
};

// Never null: a base that cannot be read has no classes. A file is read again only when it has changed.
std::shared_ptr<const MaterialBase> LoadBase(std::wstring_view folder, std::wstring_view baseName);

struct FoundRow {
    std::shared_ptr<const MaterialBase> base;
    const BaseClass* baseClass = nullptr;  // lives in `base`
    BaseRow row;
};

// The element's name must match in case; a parametric class has every element.
std::optional<FoundRow> FindRow(std::wstring_view folder, std::wstring_view baseName, std::wstring_view className,
                                std::wstring_view element);

}  // namespace tabulon
