/*
 * Treats the contents of texts and dimensions as data: it counts equal strings, sums or averages
 * the numbers, or sums products of two selections. For products, Select asks twice and keeps the
 * first set in m_leftOperand, and CountProducts pairs the two sets by their place in the drawing.
 * Count returns nothing, so a mismatch between the sets travels in m_operandsDiffer to Gather,
 * which then stops the output.
 */
#include "Calculator/Counting/DialogCalcText.h"

#include "Calculator/Common/CountingDialog.h"
#include "Calculator/Common/Measures.h"
#include "Calculator/Result/FieldExpression.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Geometry/Extents.h"
#include "Platform/Os/Text.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

enum ControlId {
    kOccurrencesRadio = 210,
    kSumRadio,
    kAverageRadio,
    kProductsRadio,
    kTextsCheck = 220,
    kDimensionsCheck
};
constexpr int kTypeChecks[] = {kTextsCheck, kDimensionsCheck};

using namespace ui;
const DialogTemplate kTemplate{
    kTextPage, L"",
    Column{Row{Check(kTextsCheck, L"Текст"), Check(kDimensionsCheck, L"Размерный текст")}, Line(),
           Radio(kOccurrencesRadio, L"Поиск текста (позиций)"), Radio(kSumRadio, L"Суммирование"),
           Radio(kAverageRadio, L"Расчет среднего"), Radio(kProductsRadio, L"Суммирование с умножением")},
    WS_THICKFRAME};

// The single-line texts along their row or column, whichever they form.
std::vector<const GcDbText*> OrderedTexts(const SelectionSet& selection) {
    // Left-aligned text is placed by its position, other text by its alignment point, so centred
    // or right-aligned numbers of different widths still line up in a column.
    const auto placeOf = [](const GcDbText* text) {
        return text->horizontalMode() == kTextLeft ? text->position() : text->alignmentPoint();
    };
    std::vector<const GcDbText*> texts;
    GcGeExtents spread;
    for (const GcDbObjectId id : selection) {
        // The type filter also admits multi-line text, which fails this test and is left out of
        // the products.
        if (const auto* text = Peek<GcDbText>(id)) {
            texts.push_back(text);
            spread.addPoint(placeOf(text));
        }
    }
    // Needs the complete spread, hence the separate loop before it. Texts at x 0, 50 and 100 on
    // one line are wider than high and sort by x; otherwise y leads, from the bottom up. The
    // second coordinate settles ties.
    std::ranges::stable_sort(texts, {}, [&](const GcDbText* text) {
        const GcGePoint3d place = placeOf(text);
        return spread.width() > spread.height() ? std::pair(place.x, place.y) : std::pair(place.y, place.x);
    });
    return texts;
}

}  // namespace

CDialogCalcText::CDialogCalcText() : CCalculatorPage(kTemplate, L"-T") {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    OnClick({kOccurrencesRadio, kSumRadio, kAverageRadio, kProductsRadio}, &CDialogCalcText::EnableControls);
}

void CDialogCalcText::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(SettingsExchange::kDrawingOnly);
    ExchangeFlags(settings, L"CALC_TXTTXT", m_types, L"10");
    settings.Value(L"CALC_TXTRADIO", m_mode, kOccurrences);
    // A stored number beyond the last mode would match no radio button, so it falls back to
    // counting occurrences.
    if (settings.IsLoading() && m_mode > kProducts) m_mode = kOccurrences;
}

CCalculatorPage::Input CDialogCalcText::GetInput() const {
    // Products need a left and a right set, which the whole drawing cannot supply.
    return IsDlgButtonChecked(kProductsRadio) ? Input::kSelectionOnly : Input::kSelectionOrDrawing;
}

bool CDialogCalcText::CheckData() const {
    // Dimensions do not count as ticked in the products mode, so there the text box must be
    // ticked.
    return !TickedTypes().empty() || Refuse(L"Не заданы подсчитываемые примитивы.");
}

void CDialogCalcText::DoDataExchange(CDataExchange& dx) {
    DDX_Checks(dx, kTypeChecks, m_types);
    DDX_Radio(dx, kOccurrencesRadio, m_mode);
}

bool CDialogCalcText::OnInitDialog() {
    CCalculatorPage::OnInitDialog();
    EnableControls();
    return true;
}

void CDialogCalcText::EnableControls() {
    EnableDlgItem(kDimensionsCheck, !IsDlgButtonChecked(kProductsRadio));
    onInputChanged();
}

void CDialogCalcText::AddPageFilter(ValueList& filter) const {
    if (const std::wstring types = TickedTypes(); !types.empty()) filter.emplace_back(kDxfStart, types);
}

std::wstring CDialogCalcText::TickedTypes() const {
    std::vector<std::wstring> types;
    // The asterisks widen the match: *TEXT covers TEXT and MTEXT, and *DIMENSION also covers
    // ARC_DIMENSION.
    if (m_types[kTexts]) types.emplace_back(L"*TEXT");
    if (m_types[kDimensions] && m_mode != kProducts) types.emplace_back(L"*DIMENSION");
    return Join(types, L",");
}

bool CDialogCalcText::Gather() {
    // The base call has to come first, since it runs Count, which sets the flag.
    return CCalculatorPage::Gather() && !m_operandsDiffer;
}

SelectionSet CDialogCalcText::Select(const ValueList& filter) {
    if (m_mode == kProducts) {
        gcutPrint(L"\nУкажите объекты для левого операнда операции сложения.");
        m_leftOperand = CCalculatorPage::Select(filter);
        // Returning an empty set makes the base Gather report that nothing was selected, without
        // asking for the second operand.
        if (m_leftOperand.empty()) return {};
        gcutPrint(L"\nУкажите объекты для правого операнда операции сложения.");
    }
    return CCalculatorPage::Select(filter);
}

void CDialogCalcText::Count(const SelectionSet& selection) {
    if (m_mode == kProducts) {
        CountProducts(selection);
    } else if (m_mode == kOccurrences) {
        m_alwaysList = true;
        for (const GcDbObjectId id : selection) {
            // The string itself is the name of the total, so equal texts add up and empty ones are
            // ignored.
            if (const auto* holder = Peek<GcDbFieldHolder>(id)) AddResult(holder->heldText(), 1);
        }
    } else {
        CountSum(selection);
    }
}

void CDialogCalcText::CountSum(const SelectionSet& selection) {
    std::vector<std::wstring> terms;
    double sum = 0;
    for (const GcDbObjectId id : selection) {
        const auto* holder = Peek<GcDbFieldHolder>(id);
        if (!holder) continue;
        // A multi-line text may hold several numbers, so its exploded text is summed into one
        // value.
        const double number = holder->isKindOf<GcDbMText>()
                                  ? CDrawEntity::TextToNumberSum(CDrawEntity::GetExplodedText(*holder, true))
                                  : NumberOf(*holder);
        sum += number;
        terms.push_back(FieldTerm(*holder, number));
    }
    // Leaves the results empty, and also keeps the average below from dividing by zero.
    if (terms.empty()) return;
    m_objectCount = static_cast<int>(terms.size());
    // The divisor is the number of objects, not of numbers found: values 10, 20 and 60 give a sum
    // of 90 and an average of 30.
    AddResult(L"Сумма", m_mode == kAverage ? sum / m_objectCount : sum);
    m_fieldExpression = m_mode == kAverage ? AverageExpression(terms) : SumExpression(terms);
}

void CDialogCalcText::CountProducts(const SelectionSet& rightOperand) {
    const auto left = OrderedTexts(m_leftOperand);
    const auto right = OrderedTexts(rightOperand);
    // Compares the sets after ordering, so only single-line texts are counted. Pairing by index
    // needs equal sizes.
    m_operandsDiffer = left.size() != right.size();
    if (m_operandsDiffer) {
        Refuse(L"Неодинаковое количество объектов для левого и правого операндов.");
        return;
    }
    std::vector<std::wstring> terms;
    for (size_t i = 0; i < left.size(); ++i) {
        const double a = NumberOf(*right[i]);
        const double b = NumberOf(*left[i]);
        // Adding under one name sums the products: left 2 and 3 with right 10 and 20 give 20 + 60
        // = 80.
        AddResult(L"Общая сумма", a * b);
        // Each pair becomes one product term, so the field expression repeats the same sum.
        terms.push_back(FieldTerm(*right[i], a) + L"*" + FieldTerm(*left[i], b));
    }
    m_fieldExpression = SumExpression(terms);
}

}  // namespace calculator
