/*
 * Derives a row's kind from its texts and settings, spells it into a block name, and decides
 * whether the name of an existing block may stay. The functions keep no state: the kind number
 * carries the choice from one to the next, with 10 added for a split designation.
 */
#include "Tabulon/Rows/Blocks/RowBlockName.h"

#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/Conventions.h"
#include "Tabulon/Rows/RowTexts.h"

namespace tabulon {
namespace {

// Takes the split off: 16 gives 6, while 10 itself stays 10.
int BaseKind(int kind) {
    return kind > kSplitDesignation ? kind - kSplitDesignation : kind;
}

// The pairs of one content in one or two rows.
bool SameContent(int a, int b) {
    if (a == b) return true;
    const auto pair = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(kFractionRow, kCompactFractionRow) || pair(kMeshRow, kCompactMeshRow) ||
           pair(kMeshOverhangRow, kCompactMeshOverhangRow);
}

}  // namespace

// ReuseRowBlockName reads the kind back from a single character, so this spelling and that reading
// must change together.
std::wstring RowKindText(int kind) {
    if (kind <= kSplitDesignation) return std::to_wstring(kind);
    return std::wstring(1, static_cast<wchar_t>(L'A' + kind - kSplitDesignation));
}

std::wstring MakeRowBlockName(int form, int kind, int quantityColumns) {
    return Format(L"%s%d-%s-%d", kRowBlockPrefix, form + 1, RowKindText(kind), quantityColumns);
}

int RowHeightCount(int form, int kind) {
    if (IsFixedForm(form)) return 1;
    const int base = BaseKind(kind);
    return base == kFractionRow || base == kMeshRow || base == kMeshOverhangRow ? 2 : 1;
}

std::wstring ReuseRowBlockName(std::wstring_view generated, std::wstring_view oldName, std::wstring_view kindText,
                               int kind) {
    const size_t first = oldName.find(L'-');
    if (first == std::wstring_view::npos || first + 1 >= oldName.size()) return std::wstring(generated);
    const size_t second = oldName.find(L'-', first + 1);
    if (second == std::wstring_view::npos) return std::wstring(generated);
    const wchar_t kindChar = oldName[first + 1];
    // Kinds above 10 are letters: "B" is 11.
    const int oldKind = kindChar >= L'0' && kindChar <= L'9' ? kindChar - L'0' : kindChar - 55;
    // The old name with the new kind between its dashes: if it equals the generated name, form and
    // column count agree.
    const std::wstring candidate =
        std::wstring(oldName.substr(0, first + 1)) + std::wstring(kindText) + std::wstring(oldName.substr(second));
    // Old "1-2-3" after the prefix against a generated "1-C-3" of kind 12: both base kinds are 2,
    // so the old name stays.
    if (EqualsNoCase(candidate, generated) && SameContent(BaseKind(oldKind), BaseKind(kind))) {
        return std::wstring(oldName);
    }
    return std::wstring(generated);
}

int ChooseRowKind(const RowKindInputs& inputs) {
    int kind = kOrdinaryRow;
    // The slash is tested before the mesh, so a mesh row whose name begins with "/" gets a
    // fraction kind.
    if (inputs.nameTemplate.starts_with(L'/')) {
        if (ContainsNoCase(inputs.nameTemplate, L"%%U")) {
            kind = kUnderlinedRow;
        } else {
            kind = inputs.compactRows ? kCompactFractionRow : kFractionRow;
        }
    } else if (inputs.isMesh) {
        const bool standard = inputs.meshOutlets == L"25+25/25+25" || inputs.meshOutlets == L"25+25/25";
        if (standard) {
            kind = inputs.compactRows ? kCompactMeshRow : kMeshRow;
        } else {
            kind = inputs.compactRows ? kCompactMeshOverhangRow : kMeshOverhangRow;
        }
    }
    // Added last, to whatever kind was chosen: 6 becomes 16, written "G".
    if (inputs.splitDesignation || Contains(inputs.designation, L"|")) kind += kSplitDesignation;
    return kind;
}

}  // namespace tabulon
