#include "Options/Nodes/DialogUzel.h"

#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/PictureResources.h"

namespace options {
namespace {

enum Control { kSheet = 203, kRadius = 224, kSplitTextHeight = 259, kPicture = 300 };

constexpr int kSizesPicture = 222;
constexpr const wchar_t* kNodeBlock = L"qnNode";

using namespace ui;
const DialogTemplate kTemplate{
    231, L"Обозначение узла",
    Column{
        Row{L"Номер узла", Edit(CDialogUzel::kText).Grow()},
        Row{L"Номер листа", Edit(kSheet).Grow()},
        CollapseBar(),
        Picture(kPicture, 300, 120).AlignCenter(),
        Row{L"Радиус кружка r", Edit(kRadius)},
        Row{L"Отступ текста d", Edit(CDialogUzel::kTextGap)},
        Row{L"Высота текста 1", Edit(CDialogUzel::kTextHeight)},
        Row{L"Высота текста 2", Edit(kSplitTextHeight)},
        Row{L"Масштабный коэффициент", Edit(CDialogUzel::kScale)},
        Row{L"Слой", Combo(CDialogUzel::kLayer).Sorted()},
        CDialogUzel::DynBlockRow(),
        Row{SaveDefaultButton(), Stretch(), Button(CDialogUzel::kMoreSettings, L"Настройки")},
    }};

}  // namespace

CDialogUzel::CDialogUzel() : CDialogOtmPlan(kTemplate, kNodeBlock) {}

void CDialogUzel::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    DDX_Text(dx, kRadius, radius);
    DDX_Text(dx, kSplitTextHeight, splitTextHeight);
    DDX_Text(dx, kSheet, sheet);
}

void CDialogUzel::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor);
    settings.Value(L"Uzel_Radius", radius, 6);
    if (!settings.IsSavingAsDefault()) {
        settings.Value(L"Uzel", text);
        settings.Value(L"List", sheet);
    }
    settings.Value(L"Uzel_TDelta", textGap, 1);
    settings.Value(L"Uzel_THeigh1", m_dTHeigh, 4);
    settings.Value(L"Uzel_THeigh2", splitTextHeight, 3);
    settings.Value(L"Uzel_Layer", m_strLayer);
    settings.Value(L"Uzel_bDynBlk", useDynBlock, false);
    settings.Value(L"Uzel_DynBlk", dynBlockName, kNodeBlock);
}

bool CDialogUzel::OnInitDialog() {
    Item<CStatic>(kPicture).SetBitmap(LoadPicture(kSizesPicture));
    return CDialogOtmPlan::OnInitDialog();
}

bool CDialogUzel::CheckData() {
    return radius > 0 || Refuse(L"Ошибка ввода.\nРадиус должен быть больше 0.");
}

}  // namespace options
