/*
 * Asks for a weld designation to GOST and draws it on a leader. The dialog fills its lists from
 * svarka.ini, and GetData joins the standard, the joint and the leg into the texts above and below
 * the shelf. The leader entity copies those texts in TakeFromSource and adds the signs for closed
 * and site welds at the knee. The joint list and the leg depend on the chosen standard, so
 * FillTypeList runs at the start and after each change of it.
 */
#include "Options/Welds/EntSvarkaG.h"

#include <cwctype>

#include "Options/Annotations/DialogOtmPlan.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/EntVyn.h"

namespace options {
namespace {

using namespace ui;

enum Control {
    kClosed = 229,
    kOnSite = 231,
    kAboveRadio = 247,
    kBelowRadio = 248,
    kOmitRadio = 249,
    kLeg = 263,
    kLegSymbol = 264,
    kStandard = 270,
    kJoint = 271,
};

// Offered when the ini file lists no joints for the chosen standard.
constexpr std::wstring_view kUsualJoints = L"Н1;Н2;Т1;Т3;Т6;Т7;С2;С7;С8;С15;У4;У5;У6;У7;У8;У9;У10;";

const DialogTemplate kTemplate{
    238, L"Обозначение сварки по ГОСТ",
    Column{
        Row{L"Текст", Combo(kStandard).Width(150).Grow(), L"__", Combo(kJoint).Width(70).Fixed(), L"__",
            Edit(kLeg).Chars(3)},
        Row{Check(kClosed, L"Замкнутый"), Check(kOnSite, L"Монтажный")},
        CollapseBar(),
        Group{L"ГОСТ", Row{Radio(kAboveRadio, L"Над полкой"), Radio(kBelowRadio, L"Под полкой"),
                           Radio(kOmitRadio, L"Без ГОСТ")}},
        // Drawing fonts have the sign at one of these places; the first is code 0xA1 of the Cyrillic code page.
        Row{L"Символ катета шва", Combo(kLegSymbol).Items({L"Ў", L"\\U+E72F"})},
        Row{L"Высота текста", Edit(CDialogOtmPlan::kTextHeight)},
        Row{L"Отступ текста по вертикали", Edit(CDialogOtmPlan::kTextGap)},
        Row{L"Масштабный коэффициент", Edit(CDialogOtmPlan::kScale)},
        Row{SaveDefaultButton(), Stretch(), Button(CDialogOtmPlan::kMoreSettings, L"Еще настройки")},
    }};

// `text` is what stands above the shelf.
class CDialogSvarkaG : public CDialogOtmPlan {
public:
    CDialogSvarkaG() : CDialogOtmPlan(kTemplate) { OnSelChange(kStandard, &CDialogSvarkaG::FillTypeList); }

    // Empty unless the standard goes below the shelf.
    std::wstring lowerText;
    bool closed = false;
    bool onSite = false;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        CDialogOtmPlan::DoDataExchange(dx);
        DDX_CBString(dx, kStandard, standard_);
        DDX_CBString(dx, kJoint, joint_);
        DDX_CBString(dx, kLegSymbol, legSymbol_);
        DDX_Text(dx, kLeg, leg_);
        DDX_Check(dx, kClosed, closed);
        DDX_Check(dx, kOnSite, onSite);
        // DDX_Radio exchanges the index of the chosen button, so the three buttons must stay in
        // the order of Placement: 0 above, 1 below, 2 omitted.
        DDX_Radio(dx, kAboveRadio, placement_);
    }

    void ExchangeSettings(const SettingsExchange& settings) override {
        settings.Scale(scaleFactor);
        // The standard, joint, leg and flags describe one particular weld, so they are left out
        // when the settings are saved as defaults.
        if (!settings.IsSavingAsDefault()) {
            settings.Value(L"SVG_GOST", standard_);
            settings.Value(L"SVG_Type", joint_);
            settings.Value(L"SVG_Katet", leg_, L"5");
            settings.Value(L"SVG_M", onSite, false);
            settings.Value(L"SVG_Z", closed, false);
        }
        settings.Value(L"SVG_SKAT", legSymbol_);
        settings.Value(L"SVG_TDelta", textGap, 1);
        settings.Value(L"SVG_THeigh", m_dTHeigh, 3);
        settings.Value(L"SVG_Radio", placement_, kAboveShelf);
    }

    bool OnInitDialog() override {
        auto& standards = Item<CComboBox>(kStandard);
        // The list is filled before the base class puts the stored values into the controls, so
        // the stored standard can be found in it.
        for (const std::wstring& name : CDrawEntity::LoadStringList(L"Settings", L"Item", {}, {}, iniFile_))
            standards.AddString(name);
        CDialogOtmPlan::OnInitDialog();
        // SelectString also accepts an item that merely begins with the text, so a stored "ГОСТ
        // 14771" would select "ГОСТ 14771-76".
        if (!standard_.empty() && standards.GetCurSel() < 0) standards.SelectString(-1, standard_);
        // Comes last, because it reads the selected standard and the joint text from the controls.
        FillTypeList();
        return true;
    }

    // With "ГОСТ 14771-76", "Т3" and a leg of 5, the upper text is "ГОСТ 14771-76-Т3-", the leg
    // symbol and "5". With the standard below or omitted, the upper text is "Т3-", the symbol and
    // "5", and only the below case fills `lowerText`. The standard is required even when it is
    // omitted from the drawing.
    bool GetData() override {
        if (!UpdateData()) return false;
        if (standard_.empty()) return Refuse(L"Ошибка ввода.\nНе задан ГОСТ.");
        if (joint_.empty()) return Refuse(L"Ошибка ввода.\nНе задано обозначение соединения.");
        text = placement_ == kAboveShelf ? standard_ + L"-" + joint_ : joint_;
        lowerText = placement_ == kBelowShelf ? standard_ : L"";
        AppendLeg();
        return true;
    }

private:
    // The values are button indexes and are also stored in the settings, so reordering them would
    // change the meaning of saved ones.
    enum Placement { kAboveShelf, kBelowShelf, kOmitted };

    void FillTypeList() {
        // A standard typed by hand selects nothing in the list; the joints and the leg then stay
        // as they are.
        if (Item<CComboBox>(kStandard).GetCurSel() < 0) return;
        const std::wstring standard = GetDlgItemText(kStandard);
        const std::wstring typed = GetDlgItemText(kJoint);
        auto& joints = Item<CComboBox>(kJoint);
        joints.ResetContent();
        const std::wstring list = CDrawEntity::ReadIniString(standard, L"Items", kUsualJoints, iniFile_);
        for (const std::wstring& joint : SystemUtil::SplitText(list, L';')) joints.AddString(joint);
        // ResetContent also clears the edit field of the combo box, so the joint typed before is
        // put back, even if the new list lacks it.
        joints.SetWindowText(typed);
        // Only a standard whose Katet entry is 1 keeps the leg. For the others the field is
        // emptied, and AppendLeg then adds nothing unless a leg is typed again.
        if (CDrawEntity::ReadIniString(standard, L"Katet", L"0", iniFile_) != L"1") SetDlgItemText(kLeg, L"");
    }

    // The symbol may be typed as the number of its character.
    void AppendLeg() {
        if (leg_.empty()) return;
        constexpr int kFirstSurrogate = 0xD800;
        constexpr int kLastSurrogate = 0xDFFF;
        // "8895" gives the single character U+22BF. Text that does not start with a digit gets
        // code 0 and is used as typed, which lets "\U+E72F" through whole.
        const int code = !legSymbol_.empty() && std::iswdigit(legSymbol_[0]) ? ToInt(legSymbol_) : 0;
        // Control codes, halves of surrogate pairs and numbers too large for one 16-bit unit are
        // not turned into a character; the typed digits are used instead.
        const bool isCharacter = code >= L' ' && code <= 0xFFFF && (code < kFirstSurrogate || code > kLastSurrogate);
        text += L"-" + (isCharacter ? std::wstring(1, static_cast<wchar_t>(code)) : legSymbol_) + leg_;
    }

    const std::wstring iniFile_ = CDrawEntity::GetConfigFilePath(L"svarka.ini");
    std::wstring standard_;
    std::wstring joint_;
    std::wstring leg_;
    std::wstring legSymbol_;
    int placement_ = kAboveShelf;
};

class qnEntSvarkaG : public qnEntVyn {
protected:
    void TakeFromSource() override {
        upperText = dialog_.text;
        lowerText = dialog_.lowerText;
        arrowKind = kHalfArrow;
        shelfExtension = 3;
        // One gap from the dialog serves both texts.
        upperTextOffset = lowerTextOffset = dialog_.textGap;
        qnEntVyn::TakeFromSource();
    }

    // The signs at the knee: a circle for a closed weld, a flag for one made on site.
    void AddExtraPoints(GcGiWorldDraw* draw) override {
        // Paper sizes, multiplied by the scale: at scale 100 the circle has a radius of 150 and
        // the flag's pole is 300 high.
        constexpr double kCircleRadius = 1.5;
        constexpr double kFlagHeight = 3;
        if (dialog_.closed) DrawCircle(draw, shelfStart, kCircleRadius * scale);
        const GcGePoint3d top = shelfStart + GcGeVector3d(0, kFlagHeight * scale);
        // The pole rises from the knee, and the flag's edge then runs back against `direction`.
        if (dialog_.onSite) Draw2dPolyline(draw, {shelfStart, top, top - GcGeVector3d(direction * scale, 0)});
    }

private:
    CDialogSvarkaG& dialog_ = CreateSettingsDialog<CDialogSvarkaG>();
};

}  // namespace

void svarkag_qn() {
    qnEntSvarkaG().DragLoop();
}

}  // namespace options
