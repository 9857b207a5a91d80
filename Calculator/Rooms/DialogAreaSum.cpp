/*
 * Adds up the areas of room blocks, or shifts their numbers, as the dialog says. One object is
 * both dialog and calculator: after OK, AreaSumCommand calls Calculate on it, and the mode and
 * numbers chosen in the dialog steer Gather and Count. Count drops the blocks that are not rooms
 * and hands the rest to Sum or Renumber.
 */
#include "Calculator/Rooms/DialogAreaSum.h"

#include "Calculator/Counting/Calculator.h"
#include "Calculator/Counting/DialogCalculator.h"
#include "Calculator/Result/FieldExpression.h"
#include "Calculator/Rooms/Rooms.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace calculator {
namespace {

using namespace ui;

constexpr int kFirstMode = 210;
enum Control { kIncrement = 216, kStartNumber = 227 };
// A value is at once the offset of the radio button from kFirstMode, the number kept in the
// settings and, for the first four, the index into kClassTags. Changing the order needs the same
// change in that table and alters the meaning of stored choices.
enum Mode { kAll, kUseful, kNormed, kLiving, kRenumber };

constexpr std::wstring_view kModeKey = L"Area_SumR";
// The first entry serves only as a word for the label: in mode kAll, Sum looks for no weight.
constexpr std::wstring_view kClassTags[] = {L"ОБЩАЯ", kUsefulTag, kNormedTag, kLivingTag};

const DialogTemplate kTemplate{
    205, L"Инструменты площади",
    Column{Radio(kFirstMode + kAll, L"Сумма площадей помещений"), Radio(kFirstMode + kUseful, L"Полезная площадь"),
           Radio(kFirstMode + kNormed, L"Расчетная (нормируемая) площадь"),
           Radio(kFirstMode + kLiving, L"Жилая площадь"),
           Grid{Row{Radio(kFirstMode + kRenumber, L"Изменить нумерацию с №"), Edit(kStartNumber)},
                Row{Label(L"увеличить (уменьшить) на").Indent(), Edit(kIncrement)}},
           OkCancel()}};

class CDialogAreaSum : public CDialog, public CCalculator {
public:
    CDialogAreaSum() : CDialog(kTemplate), CCalculator(L"-T") {
        ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    }

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Radio(dx, kFirstMode, mode_);
        DDX_Text(dx, kStartNumber, startNumber_);
        DDX_Text(dx, kIncrement, increment_);
    }

    void OnOK() override {
        // With no radio button chosen the mode is -1, which could not index kClassTags.
        if (!UpdateData() || mode_ < kAll) return;
        ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
        EndDialog(IDOK);
    }

    void AddPageFilter(ValueList& filter) const override { filter.emplace_back(kDxfStart, L"INSERT"); }
    // The base class stands first so that the gathering happens in renumber mode too. False then
    // says that there is no total to go on with.
    bool Gather() override { return CCalculator::Gather() && mode_ != kRenumber; }

    void Count(const SelectionSet& selection) override {
        // The selection is const, so the erasing works on a copy.
        GcDbObjectIdArray rooms = selection;
        std::erase_if(rooms, std::not_fn(IsRoomBlock));
        if (mode_ != kRenumber) return Sum(rooms);
        for (const GcDbObjectId room : rooms) Renumber(room);
    }

private:
    // The drawing keeps the choice for the next time.
    void ExchangeSettings(const SettingsExchange& settings) { settings.Value(kModeKey, mode_, kAll); }

    void Sum(const GcDbObjectIdArray& rooms) {
        std::wstring_view className = kClassTags[mode_];
        std::vector<std::wstring> terms;
        double total = 0;
        for (const GcDbObjectId room : rooms) {
            const auto area = BlockUtil::GetAttributeData(room, kAreaTag);
            auto weight = mode_ == kAll ? std::nullopt : BlockUtil::GetAttributeData(room, kClassTags[mode_]);
            // A room without the usual tag may carry the other one. Its weight then counts, and
            // the label takes the word of that tag.
            if (mode_ == kNormed && !weight && (weight = BlockUtil::GetAttributeData(room, kOtherNormedTag)))
                className = kOtherNormedTag;
            // A room that lacks its area or the weight for the chosen class adds neither a number
            // nor a term, which keeps total and field expression in step. With weight 0 it adds 0
            // and still gets a term: areas 12 and 20 with weights 1 and 0 give 12 and two terms.
            if (!area || (mode_ != kAll && !weight)) continue;
            total +=
                CDrawEntity::TextToNumberSum(area->value) * (weight ? CDrawEntity::TextToNumberSum(weight->value) : 1);
            terms.push_back(CDrawEntity::MakeTextFieldCode(area->id) +
                            (weight ? L"*" + CDrawEntity::MakeTextFieldCode(weight->id) : L""));
        }
        m_fieldExpression = SumExpression(terms);
        // The tags are in capitals, so "ЖИЛАЯ" becomes "Жилая площадь: ".
        m_resultLabel = className.front() + ToLower(className.substr(1)) + L" площадь: ";
        AddResult(m_resultLabel, total);
    }

    // What follows the digits stays: "12а" becomes "13а".
    void Renumber(GcDbObjectId room) const {
        const std::wstring text = TrimLeft(BlockUtil::GetAttributeText(room, kNumberTag));
        // A text of digits alone gives npos, which min turns into the length of the text, so
        // substr below yields an empty rest.
        const size_t digits = std::min(text.find_first_not_of(L"0123456789"), text.size());
        // Numbers below the start stay: with start 5 and increment -1, "5" becomes "4" while "4"
        // is left alone. A text that starts with no digit is skipped too.
        if (increment_ == 0 || digits == 0 || ToInt(text) < startNumber_) return;
        // The sum is made in 64 bits, so a number near the limit of int cannot overflow.
        BlockUtil::SetAttributeValue(room, kNumberTag,
                                     std::to_wstring(int64_t{ToInt(text)} + increment_) + text.substr(digits));
    }

    int mode_ = kAll;
    int startNumber_ = 1;
    int increment_ = 1;
};

}  // namespace

void AreaSumCommand() {
    CDialogAreaSum dialog;
    if (dialog.DoModal() == IDOK) dialog.Calculate(StoredCountOptions());
}

}  // namespace calculator
