/*
 * Shows the settings of the section mark and moves them between the controls, the stored settings
 * and the public members that the mark reads while it is drawn. The seven sizes go through one
 * table, which ties a control to a key, a member and a default; DoDataExchange and
 * ExchangeSettings both loop over it. The template and CheckData name the sizes by hand, so a new
 * size has to be added there as well.
 */
#include "Options/Sections/DialogSech.h"

#include "Options/Annotations/InputChecks.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/PictureResources.h"

namespace options {
namespace {

// The sizes count up from kA = 226 to kT2 = 232, right below kPlaceName = 233. One more name
// between them would give two controls the same number.
enum Control { kA = 226, kB, kC, kD, kE, kT1, kT2, kPlaceName = 233, kRotate = 272, kPicture = 300 };

constexpr int kSizesPicture = 215;

// The pointer to member names a size without an object; `sizes.*field.member` applies it to the
// sizes of the dialog at hand. `usual` is what the size gets when nothing is stored under the key.
struct SizeField {
    int control;
    std::wstring_view key;
    double SectionSizes::*member;
    double usual;
};

// Sizes on paper, multiplied by the scale when the mark is drawn: a stroke of 6 at scale 100
// becomes 600 drawing units.
constexpr SizeField kSizeFields[] = {
    {kA, L"Sech_A", &SectionSizes::strokeLength, 6},  {kB, L"Sech_B", &SectionSizes::arrowOffset, 4},
    {kC, L"Sech_C", &SectionSizes::arrowLength, 10},  {kD, L"Sech_D", &SectionSizes::headLength, 4},
    {kE, L"Sech_E", &SectionSizes::bendLeg, 4},       {kT1, L"Sech_T1", &SectionSizes::strokeWidth, 0.6},
    {kT2, L"Sech_T2", &SectionSizes::headWidth, 0.8},
};

using namespace ui;
const DialogTemplate kTemplate{
    233, L"Сечение",
    Column{
        Row{L"Номер", Edit(CDialogSech::kText).Grow(), Check(kPlaceName, L"Обозначить сечение")},
        CollapseBar(),
        Row{Picture(kPicture, 300, 150), Column{Row{L"a", Edit(kA)}, Row{L"b", Edit(kB)}, Row{L"c", Edit(kC)},
                                                Row{L"d", Edit(kD)}, Row{L"e", Edit(kE)}}},
        Row{L"Ширина полилиний", Stretch(), L"t1", Edit(kT1), L"t2", Edit(kT2)},
        Group{L"Текст", Row{L"Высота", Edit(CDialogSech::kTextHeight), L"Отступ", Edit(CDialogSech::kTextGap),
                            Check(kRotate, L"Повернуть")}},
        Row{L"Масштабный коэффициент", Edit(CDialogSech::kScale)},
        Row{L"Слой", Combo(CDialogSech::kLayer).Sorted()},
        Row{SaveDefaultButton(), Stretch(), Button(CDialogSech::kMoreSettings, L"Настройки")},
    }};

}  // namespace

CDialogSech::CDialogSech() : CDialogOtmPlan(kTemplate) {}

void CDialogSech::DoDataExchange(CDataExchange& dx) {
    CDialogOtmPlan::DoDataExchange(dx);
    for (const SizeField& field : kSizeFields) DDX_Text(dx, field.control, sizes.*field.member);
    DDX_Check(dx, kRotate, rotateNumber);
    DDX_Check(dx, kPlaceName, placeName);
}

void CDialogSech::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scaleFactor);
    settings.Value(L"Sech_TDelta", textGap, 2);
    settings.Value(L"Sech_THeigh", m_dTHeigh, 4);
    settings.Value(L"Sech_TRotate", rotateNumber, false);
    settings.Value(L"Sech_NS", placeName, false);
    // The number of this one section is kept out of the defaults.
    if (!settings.IsSavingAsDefault()) settings.Value(L"Sech", text);
    for (const SizeField& field : kSizeFields) settings.Value(field.key, sizes.*field.member, field.usual);
    settings.Value(L"Sech_Layer", m_strLayer);
}

bool CDialogSech::OnInitDialog() {
    Item<CStatic>(kPicture).SetBitmap(LoadPicture(kSizesPicture));
    return CDialogOtmPlan::OnInitDialog();
}

// Takes in the seven sizes only; the text height, the gap and the scale are not part of this
// check.
bool CDialogSech::CheckData() {
    return CheckSizes({sizes.strokeLength, sizes.arrowOffset, sizes.arrowLength, sizes.headLength, sizes.bendLeg,
                       sizes.strokeWidth, sizes.headWidth});
}

}  // namespace options
