#include "Options/Annotations/Dialog4.h"

namespace options {
namespace {

constexpr LayerChoice kLayer{255, 257};

}  // namespace

using namespace ui;

const DialogTemplate CDialog4::kTemplate{
    230, L"Настройки",
    Column{LayerGroup(L"Слой", kLayer), PenGroups(kMainLines), PenGroups(kThinLines), PenGroups(kTexts),
           TextStyleGroup({Row{L"Высота", Edit(kTextHeight)}}), SaveDefaultAndOk().Hidden()}};

CDialog4::CDialog4(CWnd* parent) : CLineSettingsPage(kTemplate, kDetailsSuffix, parent) {
    AddLayerChoice(kLayer, L"Lay" + kDetailsSuffix);
}

bool CDialog4::OnInitDialog() {
    ShowDlgItem({IDOK, kSaveDefaultButton}, IsModal());
    return CLineSettingsPage::OnInitDialog();
}

}  // namespace options
