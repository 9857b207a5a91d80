/*
 * Runs one count from the selection to the placed text. Calculate keeps the options, Gather fills
 * the named totals through the page's overrides, and OutputResult shows either one result or the
 * list. Totals are added to and not cleared here, so a second Calculate on the same object goes on
 * from the first.
 */
#include "Calculator/Counting/Calculator.h"

#include "Calculator/Result/DialogListKol.h"
#include "Platform/Database/Entity.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

constexpr int kDxfLinetypeName = 6;
constexpr int kDxfLineWeight = 370;

// A filter takes names as patterns, in which "#", "[" or "." mean something else.
std::wstring LiteralPattern(std::wstring_view name) {
    // Escaping character by character turns A#1 into `A`#`1, where the # no longer stands for any
    // digit.
    std::wstring pattern;
    for (const wchar_t character : name) pattern += {L'`', character};
    return pattern;
}

}  // namespace

void CCalculator::Calculate(const CountOptions& options) {
    m_options = options;
    if (Gather()) OutputResult();
}

bool CCalculator::Gather() {
    SelectionSet selection = Select(BuildFilter());
    if (selection.empty()) {
        MessageBox(L"Ничего не выбрано.");
        return false;
    }
    // Follows the check for an empty selection, so a selection lying wholly on locked layers still
    // reaches Count, as an empty set.
    if (m_options.skipLockedLayers) DropLockedLayers(selection);
    Count(selection);
    return true;
}

SelectionSet CCalculator::Select(const ValueList& filter) {
    return m_options.wholeDrawing ? gcedSSGetAll(filter) : gcedSSGet(filter).value;
}

ValueList CCalculator::BuildFilter() const {
    const PropertyFilter& wanted = m_options.filter;
    ValueList filter;
    AddPageFilter(filter);
    if (wanted.layer) filter.emplace_back(kDxfLayerName, LiteralPattern(*wanted.layer));
    if (wanted.linetype) filter.emplace_back(kDxfLinetypeName, LiteralPattern(*wanted.linetype));
    if (wanted.color) filter.emplace_back(kDxfColor, *wanted.color);
    if (wanted.lineWeight) filter.emplace_back(kDxfLineWeight, *wanted.lineWeight);
    return filter;
}

void CCalculator::DropLockedLayers(SelectionSet& selection) const {
    const size_t dropped =
        std::erase_if(selection, [](GcDbObjectId id) { return Peek<GcDbEntity>(id)->isOnLockedLayer(); });
    if (dropped > 0) gcutPrint(Format(L"\nОтфильтровано на заблокированных слоях %d объектов", dropped));
}

void CCalculator::AddResult(const std::wstring& name, double value) {
    // A new name starts at 0 and a known one accumulates, so adding 1 three times under one name
    // gives 3.
    if (!name.empty()) m_results[name] += value;
}

void CCalculator::OutputResult() {
    if (m_results.empty()) {
        MessageBox(L"Ничего не найдено");
        return;
    }
    if (m_results.size() == 1 && !m_alwaysList) {
        ShowResult(m_results.begin()->second);
        return;
    }
    // The map orders names by character code, so they are copied out to be sorted by
    // CompareNatural.
    NamedTotals totals(m_results.begin(), m_results.end());
    std::ranges::stable_sort(totals, [](const auto& a, const auto& b) { return CompareNatural(a.first, b.first) < 0; });
    CDialogListKol list(m_modeKey, std::move(totals));
    const int endCode = list.DoModal();
    if (endCode == IDOK) ShowResult(list.ChosenTotal(), list.GetFormat());
    if (endCode == CDialogListKol::kOutputAll) PlaceResultRows(list.Rows(), m_options.text);
}

void CCalculator::ShowResult(double value, const std::optional<ResultFormat>& format) {
    CDialogSText result(m_modeKey, {value, m_objectCount, m_fieldExpression, m_resultLabel});
    if (format) result.SetFormat(*format);
    const bool confirmed = result.DoModal() == IDOK;
    // Runs on OK and on cancel alike, and before the text is placed, so objects made for measuring
    // do not stay in the drawing.
    CDrawEntity::EraseObjects(m_madeObjects);
    if (confirmed) PlaceResult(result, m_options.text);
    gcutPrint(Format(L"\nРезультат: %s", result.m_text));
}

}  // namespace calculator
