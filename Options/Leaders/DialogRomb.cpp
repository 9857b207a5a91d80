#include "Options/Leaders/DialogRomb.h"

namespace options {
namespace {

enum Control { kWidth = 263, kHeight = 264 };

constexpr const wchar_t* kRhombusBlock = L"qnVynR";

using namespace ui;
const DialogTemplate kTemplate{
    10008, L"Выноска фасадная",
    Column{
        Row{L"Текст", Edit(CDialogRomb::kText).Grow()},
        CollapseBar(),
        Row{L"Ширина ромба", Edit(kWidth)},
        Row{L"Высота ромба", Edit(kHeight)},
        Row{L"Высота текста", Edit(CDialogRomb::kTextHeight), Edit(CDialogRomb::kTextGap).Hidden()},
        Row{L"Масштаб", Edit(CDialogRomb::kScale)},
        Row{L"Слой", Combo(CDialogRomb::kLayer).Sorted()},
        CDialogRomb::DynBlockRow(),
        Row{SaveDefaultButton(), Stretch(), Button(CDialogRomb::kMoreSettings, L"Настройки")},
    }};

}  // namespace

CDialogRomb::CDialogRomb() : CDialogOtmPlan(kTemplate, kRhombusBlock) {}

void CDialogRomb::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    DDX_Text(dx, kWidth, rhombusWidth);
    DDX_Text(dx, kHeight, rhombusHeight);
}

void CDialogRomb::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor);
    settings.Value(L"VynR_W", rhombusWidth, 5);
    settings.Value(L"VynR_H", rhombusHeight, 8);
    if (!settings.IsSavingAsDefault()) settings.Value(L"VynR", text);
    settings.Value(L"VynR_THeigh", m_dTHeigh, 3);
    settings.Value(L"VynR_Layer", m_strLayer);
    settings.Value(L"VynR_bDynBlk", useDynBlock, false);
    settings.Value(L"VynR_DynBlk", dynBlockName, kRhombusBlock);
}

}  // namespace options
