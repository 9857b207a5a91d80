/*
 * Tallies block references: all of them by block name, one named block, or one block split by the
 * value of an attribute. BlockCombos fills the three lists, while this page keeps the chosen names
 * and hands each reference to AddResult under the name it is to be totalled by.
 */
#include "Calculator/Counting/DialogCalcBlock.h"

#include "Calculator/Common/Measures.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

enum ControlId {
    kAllRadio = 210,
    kNamedRadio = 211,
    kBlock = 212,
    kPositionRadio = 213,
    kPosition = 214,
    kQuantity = 215,
    kPickBlock = 224,
    kSumQuantity = 225,
};

using namespace ui;
const DialogTemplate kTemplate{
    kBlockPage, L"",
    Grid{Radio(kAllRadio, L"Все блоки"),
         Row{Radio(kNamedRadio, L"Блок с именем"), DropList(kBlock), Button(kPickBlock, L"...")},
         Row{Radio(kPositionRadio, L"Позиция-атрибут"), Combo(kPosition).Span(2)},
         Row{Check(kSumQuantity, L"Количество").Indent(), Combo(kQuantity).Span(2)}},
    WS_THICKFRAME};

}  // namespace

CDialogCalcBlock::CDialogCalcBlock()
    : CCalculatorPage(kTemplate, L"-B"), m_blocks(*this, kBlock, {kPosition, kQuantity}) {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    OnClick({kAllRadio, kNamedRadio, kPositionRadio}, &CDialogCalcBlock::EnableControls);
    OnClick(kPickBlock, [this] { m_blocks.Pick(); });
}

void CDialogCalcBlock::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(SettingsExchange::kDrawingOnly);
    settings.Value(L"CALC_BLOCKINT", m_mode, kAllBlocks);
    settings.Value(L"CALC_BLOCKCHECKKOL", m_sumQuantity, false);
    settings.Value(L"CALC_BLOCKTXT", m_blockName);
    settings.Value(L"CALC_BLOCKATT", m_positionAttribute);
    settings.Value(L"CALC_BLOCKATTKOL", m_quantityAttribute);
}

bool CDialogCalcBlock::CheckData() const {
    // The quantity attribute is required only while its box is ticked, and neither attribute
    // matters outside the position mode.
    const bool lacksAttribute = m_positionAttribute.empty() || (m_sumQuantity && m_quantityAttribute.empty());
    return m_mode != kByPosition || !lacksAttribute || Refuse(L"Ошибка ввода.\nНе задан атрибут.");
}

void CDialogCalcBlock::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kAllRadio, m_mode);
    // The block name is only read from the control here; showing it is the task of Fill in
    // OnInitDialog.
    if (dx.IsSaving()) DDX_CBString(dx, kBlock, m_blockName);
    DDX_CBString(dx, kPosition, m_positionAttribute);
    DDX_Check(dx, kSumQuantity, m_sumQuantity);
    DDX_CBString(dx, kQuantity, m_quantityAttribute);
}

bool CDialogCalcBlock::OnInitDialog() {
    // The lists are filled before the base class exchanges the data, so the stored attribute names
    // meet lists that are ready. EnableControls comes last because it reads the radio buttons that
    // the exchange sets.
    m_blocks.Fill(m_blockName);
    CCalculatorPage::OnInitDialog();
    EnableControls();
    return true;
}

void CDialogCalcBlock::EnableControls() {
    EnableDlgItem({kBlock, kPickBlock}, !IsDlgButtonChecked(kAllRadio));
    EnableDlgItem({kPosition, kSumQuantity, kQuantity}, IsDlgButtonChecked(kPositionRadio));
}

void CDialogCalcBlock::Count(const SelectionSet& selection) {
    // Counting all blocks shows the list even when just one name turns up, so the user sees which
    // block it is.
    m_alwaysList = m_mode == kAllBlocks;
    for (const GcDbObjectId id : selection) {
        const std::wstring name = BlockUtil::GetBlockName(id);
        // Names starting with an asterisk belong to anonymous blocks and are skipped in every
        // mode.
        if (name.starts_with(L'*') || (m_mode != kAllBlocks && !EqualsNoCase(name, m_blockName))) continue;
        if (m_mode == kByPosition) {
            // References with an empty position value drop out in AddResult. Two references at
            // position 5 with quantities 3 and 4 give 7 under 5, or 2 when quantities are not
            // summed.
            AddResult(BlockValue(id, m_positionAttribute),
                      m_sumQuantity ? SystemUtil::TextToDouble(BlockValue(id, m_quantityAttribute)) : 1);
        } else {
            AddResult(name, 1);
        }
    }
}

}  // namespace calculator
