#include "Options/Levels/DialogOtm.h"

#include "Options/Annotations/InputChecks.h"
#include "Options/Levels/LevelLinks.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/PictureResources.h"

namespace options {
namespace {

enum Control {
    kSketch = 216,
    kSizeA = 226,
    kSizeB = 227,
    kSizeC = 228,
    kSizeD = 229,
    kSizeE = 230,
    kArrowWidth = 231,
    kDecimals = 232,
    kFromBase = 264,
    kNoPlusSign = 265,
    kLowerText = 281,
};

constexpr std::wstring_view kBaseMarkKey = L"Otm_Level";

using namespace ui;

const DialogTemplate kTemplate{
    234, L"Отметка",
    Column{
        Grid{Row{L"Отметка", Edit(CDialogOtm::kText).Grow(), Check(kFromBase, L"От базового уровня")},
             Row{L"Н. текст", Combo(kLowerText).Items({L"Ур.ч.п.", L"Ур.г.р.", L"Ур.з."}).Grow(),
                 Check(kNoPlusSign, L"Без знака \"+\"")}},
        CollapseBar(),
        Row{Picture(kSketch, 240, 140),
            Column{Row{L"a", Edit(kSizeA)}, Row{L"b", Edit(kSizeB)}, Row{L"c", Edit(kSizeC)}, Row{L"d", Edit(kSizeD)},
                   Row{L"e", Edit(kSizeE)}}},
        Grid{Row{L"Высота текста", Edit(CDialogOtm::kTextHeight), L"Отступ", Edit(CDialogOtm::kTextGap)},
             Row{L"Масштаб", Edit(CDialogOtm::kScale), L"Кол. знаков", Edit(kDecimals)},
             Row{Label(L"Ширина полилинии стрелки t1").Span(3), Edit(kArrowWidth)},
             Row{L"Слой", Combo(CDialogOtm::kLayer).Sorted().Span(3)}},
        CDialogOtm::DynBlockRow(),
        Row{SaveDefaultButton(), Stretch(), Button(CDialogOtm::kMoreSettings, L"Настройки")},
    }};

}  // namespace

CDialogOtm::CDialogOtm() : CDialogOtmPlan(kTemplate, std::wstring(kLevelBlockPrefix)) {
    OnClick(kFromBase, &CDialogOtm::OnFromBaseClicked);
}

void CDialogOtm::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    DDX_Check(dx, kFromBase, fromBase);
    DDX_Check(dx, kNoPlusSign, noPlusSign);
    DDX_Text(dx, kLowerText, lowerText);
    DDX_Text(dx, kSizeA, sizeA);
    DDX_Text(dx, kSizeB, sizeB);
    DDX_Text(dx, kSizeC, sizeC);
    DDX_Text(dx, kSizeD, sizeD);
    DDX_Text(dx, kSizeE, sizeE);
    DDX_Text(dx, kArrowWidth, arrowWidth);
    DDX_Text(dx, kDecimals, decimals);
}

void CDialogOtm::ExchangeSettings(const SettingsExchange& settings) {
    if (!settings.IsSavingAsDefault()) {
        settings.Value(L"Otm", text);
        settings.Value(L"Otm_BT", lowerText);
    }
    settings.Value(L"Otm_THeigh", m_dTHeigh, 3);
    settings.Value(L"Otm_TDelta", textGap, 1);
    settings.Value(L"Otm_A", sizeA, 2.5);
    settings.Value(L"Otm_B", sizeB, 3);
    settings.Value(L"Otm_C", sizeC, 3);
    settings.Value(L"Otm_D", sizeD, 5);
    settings.Value(L"Otm_E", sizeE, 2.5);
    settings.Value(L"Otm_T1", arrowWidth, 0.4);
    settings.Value(L"Otm_Layer", m_strLayer);
    settings.DrawingValue(L"Check_Base", fromBase, false);
    settings.Value(L"Otm_bDynBlk", useDynBlock, false);
    settings.Value(L"Otm_DynBlk", dynBlockName, kLevelBlockPrefix);
    settings.Value(L"Otm_bPlus", noPlusSign, false);
    settings.Value(L"Otm_KZnak", decimals, 3);
    settings.Scale(scaleFactor);
    if (settings.IsLoading()) {
        ExchangeBase(settings);
        baseMarkId = CDrawEntity::ReadDictObjectId(kBaseMarkKey).value_or(GcDbObjectId());
    }
}

void CDialogOtm::ExchangeBase(const SettingsExchange& settings) {
    settings.Value(L"Otm_Base", baseText);
    settings.Value(L"Otm_BaseD", baseTextDyn);
    settings.Value(L"Otm_BaseY", baseY, 0);
    settings.Value(L"Otm_BaseYD", baseYDyn, 0);
}

void CDialogOtm::SaveBaseState() {
    ExchangeBase(SettingsExchange(SettingsExchange::kSave));
    CDrawEntity::WriteDictObjectId(baseMarkId, kBaseMarkKey);
}

bool CDialogOtm::OnInitDialog() {
    CDialogOtmPlan::OnInitDialog();
    Item<CStatic>(kSketch).SetBitmap(LoadPicture(kSketch));
    OnFromBaseClicked();
    return true;
}

bool CDialogOtm::CheckData() {
    return CheckSizes({sizeA, sizeB, sizeC, sizeD, sizeE, arrowWidth});
}

// A computed level needs no typed one, but an empty text would be refused.
void CDialogOtm::OnFromBaseClicked() {
    const bool computed = IsDlgButtonChecked(kFromBase);
    EnableDlgItem(kText, !computed);
    if (computed && GetDlgItemText(kText).empty()) SetDlgItemText(kText, CDrawEntity::FormatLevelValue(0, Sign()));
}

}  // namespace options
