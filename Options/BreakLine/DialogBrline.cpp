#include "Options/BreakLine/DialogBrline.h"

#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/PictureResources.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

enum Control { kA = 226, kB, kC, kD, kScale = 253, kLayer = 284, kPicture = 300 };

constexpr int kSizesPicture = 239;

using namespace ui;
const DialogTemplate kTemplate{237, L"Линия обрыва",
                               Column{
                                   Row{L"Масштабный коэффициент", Edit(kScale)},
                                   CollapseBar(),
                                   Row{Picture(kPicture, 260, 140), Column{Row{L"a", Edit(kA)}, Row{L"b", Edit(kB)},
                                                                           Row{L"c", Edit(kC)}, Row{L"d", Edit(kD)}}},
                                   Row{L"Слой", Combo(kLayer).Sorted()},
                                   Row{SaveDefaultButton(), Stretch()},
                               }};

}  // namespace

CDialogBrline::CDialogBrline() : CDialogQuorin(kTemplate) {}

void CDialogBrline::DoDataExchange(CDataExchange& dx) {
    DDX_Scale(dx, kScale, scaleFactor_);
    DDX_Text(dx, kA, sizes.leg);
    DDX_Text(dx, kB, sizes.peakOffset);
    DDX_Text(dx, kC, sizes.peakHeight);
    DDX_Text(dx, kD, sizes.overshoot);
    DDX_CBString(dx, kLayer, m_strLayer);
}

void CDialogBrline::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor_);
    settings.Value(L"Brline_A", sizes.leg, 2);
    settings.Value(L"Brline_B", sizes.peakOffset, 1);
    settings.Value(L"Brline_C", sizes.peakHeight, 3);
    settings.Value(L"Brline_D", sizes.overshoot, 1);
    settings.Value(L"Brline_Layer", m_strLayer);
}

bool CDialogBrline::OnInitDialog() {
    Item<CStatic>(kPicture).SetBitmap(LoadPicture(kSizesPicture));
    CDrawEntity::FillLayerCombo(Item<CComboBox>(kLayer));
    return CDialogQuorin::OnInitDialog();
}

}  // namespace options
