#include "Options/Leaders/DialogCoord.h"

namespace options {
namespace {

enum Control { kPrefixX = 201, kPrefixY, kRound = 228, kXOnTop, kAsMText = 282, kWithMask, kDecimals = 289 };

using namespace ui;
const DialogTemplate kTemplate{257, L"Координатная выноска",
                               Column{
                                   Row{L"Координата X, префикс", Edit(kPrefixX)},
                                   Row{L"Координата Y, префикс", Edit(kPrefixY)},
                                   Row{L"Количество знаков после точки", Edit(kDecimals)},
                                   Check(kRound, L"Округлять по правилам математики"),
                                   Row{Check(kXOnTop, L"Значение X сверху"), Edit(CDialogCoord::kText).Hidden()},
                                   CollapseBar(),
                                   Row{L"Высота текста", Edit(CDialogCoord::kTextHeight)},
                                   Row{L"Отступ текста по вертикали", Edit(CDialogCoord::kTextGap)},
                                   Row{L"Масштабный коэффициент", Edit(CDialogCoord::kScale)},
                                   Row{L"Слой", Combo(CDialogCoord::kLayer).Sorted()},
                                   Row{Check(kAsMText, L"Многострочный текст"), Check(kWithMask, L"С маской")},
                                   Row{SaveDefaultButton(), Stretch()},
                               }};

}  // namespace

CDialogCoord::CDialogCoord() : CDialogOtmPlan(kTemplate) {
    text = L".";
}

void CDialogCoord::LoadSettings() {
    CDialogOtmPlan::LoadSettings();
    LoadAnnotationStyle();
}

void CDialogCoord::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    DDX_Check(dx, kXOnTop, xOnTop);
    DDX_Text(dx, kPrefixX, prefixX);
    DDX_Text(dx, kPrefixY, prefixY);
    DDX_Text(dx, kDecimals, decimals);
    DDX_Check(dx, kRound, round);
    DDX_Check(dx, kAsMText, asMText);
    DDX_Check(dx, kWithMask, withMask);
}

void CDialogCoord::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor);
    settings.Value(L"Coord_THeigh", m_dTHeigh, 3);
    settings.Value(L"Coord_TDelta", textGap, 1);
    settings.Value(L"Coord_Layer", m_strLayer);
    settings.Value(L"Coord_XUp", xOnTop, false);
    // A surveyor's x runs north, along the drawing's Y.
    settings.Value(L"Coord_PrX", prefixX, L"y=");
    settings.Value(L"Coord_PrY", prefixY, L"x=");
    settings.Value(L"Coord_KZn", decimals, 2);
    settings.Value(L"Coord_Math", round, false);
    settings.Value(L"Coord_MText", asMText, true);
    settings.Value(L"Coord_Mask", withMask, true);
}

}  // namespace options
