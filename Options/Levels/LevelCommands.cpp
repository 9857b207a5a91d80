#include "Options/Levels/LevelCommands.h"

#include <cwctype>

#include "Options/Levels/LevelLinks.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace options {
namespace {

using namespace ui;

enum Control { kTieRadio = 247, kUntieRadio = 286 };

const DialogTemplate kTemplate{245, L"Связь отметок",
                               Column{Radio(kTieRadio, L"Задать базовый уровень для отметок"),
                                      Radio(kUntieRadio, L"Снять привязку к базовому уровню"), OkCancel()}};

class CDialogOtmBase : public CDialog {
public:
    enum Choice { kTie, kUntie };

    CDialogOtmBase() : CDialog(kTemplate) {}

    int choice = kTie;

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Radio(dx, kTieRadio, choice); }
};

void TieMarks() {
    const GcDbObjectId base = PickBaseMark();
    if (base.isNull()) return;
    const GcDbObjectIdArray marks = SelectLevelMarks(true);
    for (const GcDbObjectId mark : marks) UpdateLevelFromBase(base, mark, true);

    LevelTies ties;
    for (const GcDbObjectId mark : marks) {
        // A selected mark that is a base itself has just got another value.
        for (const GcDbObjectId dependent : ties.CollectDependentMarks(mark))
            UpdateLevelFromBase(mark, dependent, false);
    }
}

// Nothing for a text that does not begin with a number, such as "Ур.ч.п.".
std::optional<double> ReadLevel(std::wstring_view text) {
    std::wstring number = Trim(text);
    for (const std::wstring_view plusMinus : {L"%%p", L"±"})
        if (StartsWithNoCase(number, plusMinus)) number.erase(0, plusMinus.size());
    const size_t digit = number.find_first_not_of(L"+-.,");
    if (digit == std::wstring::npos || !std::iswdigit(number[digit])) return {};
    return SystemUtil::TextToDouble(number);
}

}  // namespace

void otmb_qn() {
    CDialogOtmBase dialog;
    if (dialog.DoModal() != IDOK) return;
    if (dialog.choice == CDialogOtmBase::kTie) return TieMarks();
    for (const GcDbObjectId mark : SelectLevelMarks(true)) SetLevelVisibility(mark, LevelState::kFree);
}

void otme_qn() {
    const auto correction = gcedGetReal(L"\nВведите поправку (вещественное число): ");
    if (!correction) return;
    for (;;) {
        const GcDbObjectId picked = CDrawEntity::PickEntity(L"\nУкажите текст отметки: ");
        if (picked.isNull()) return;
        auto text = Open<GcDbText>(picked, kForWrite);
        if (const auto level = text ? ReadLevel(text->textString()) : std::nullopt)
            text->setTextString(CDrawEntity::FormatLevelValue(*level + *correction));
    }
}

}  // namespace options
