/*
 * Lets the user compose a welded mesh and shows its masses, leftover pitches and departures from
 * the standard as the values change. Input reaches `mesh` from a stored record or through
 * UpdateData, ChooseBar and OnTypeChanged; Recalculate then derives the remainders and masses, and
 * ShowResults writes them to the read-only fields. ApplySelection runs the same path once more,
 * refuses a mesh that does not fit or is incomplete, and only then renews `texts`. In linked mode
 * the row editor's fields are read at the start and written on success.
 */
#include "Tabulon/Databases/Meshes/DialogDBSetka.h"

#include <algorithm>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/Meshes/MeshCheck.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {
namespace {

enum Control {
    kMeshMass = 223,
    kCrossMass = 224,
    kLongMass = 225,
    kStandard = 226,
    kType = 245,
    kChooseLong = 252,
    kChooseCross = 253,
    kLongBar = 278,
    kCrossBar = 279,
    kWidth = 280,
    kLength = 281,
    kLongPitch = 282,
    kCrossPitch = 283,
    kLongRemainder = 284,
    kCrossRemainder = 285,
    kLongOutlet1 = 286,
    kLongOutlet2 = 287,
    kCrossOutlet1 = 288,
    kCrossOutlet2 = 289,
    kRemarks = 290,
};

// These six go into int members, so OnSizeChanged wants whole numbers in them; width and length
// are doubles and are tested apart.
constexpr std::initializer_list<int> kWholeSizes = {kLongPitch,   kCrossPitch,   kLongOutlet1,
                                                    kLongOutlet2, kCrossOutlet1, kCrossOutlet2};

using namespace ui;

Element Number(int id) {
    return Edit(id).Chars(6).Style(ES_CENTER);
}

const DialogTemplate kTemplate{
    CDialogDBSetka::kTemplateId, L"Сетки",
    Column{
        Row{L"Тип", Combo(kType).Sorted().Items({L"1С", L"2С", L"3С", L"4С", L"5С", L"4Ср", L"5Ср"}).Chars(6).Fixed(),
            L"Ширина", Number(kWidth), L"Х", L"Длина", Number(kLength), L"Обозначение",
            Edit(kStandard).Chars(18).Grow()},
        Grid{
            Row{L"Продольная", Edit(kLongBar).Chars(14).ReadOnly(), Button(kChooseLong, L"---"), L"Шаг продольной",
                Number(kLongPitch), Number(kLongRemainder).ReadOnly()},
            Row{L"Поперечная", Edit(kCrossBar).Chars(14).ReadOnly(), Button(kChooseCross, L"---"), L"Шаг поперечной",
                Number(kCrossPitch), Number(kCrossRemainder).ReadOnly()},
        },
        Grid{
            Row{L"Выпуски продольной", Number(kLongOutlet1), L"+", Number(kLongOutlet2), L"Масса продольной",
                Number(kLongMass).ReadOnly()},
            Row{L"Выпуски поперечной", Number(kCrossOutlet1), L"+", Number(kCrossOutlet2), L"Масса поперечной",
                Number(kCrossMass).ReadOnly()},
            Row{Space(), Space(), Space(), Space(), L"Масса сетки", Number(kMeshMass).ReadOnly()},
        },
        L"Ширина и длина сетки задаются в сантиметрах, остальные размеры - в милиметрах",
        Edit(kRemarks).Lines(6).ReadOnly().Grow().GrowDown(),
    },
    WS_THICKFRAME};

}  // namespace

CDialogDBSetka::CDialogDBSetka(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kChooseLong, [this] { ChooseBar(mesh.longBars); });
    OnClick(kChooseCross, [this] { ChooseBar(mesh.crossBars); });
    OnChange(kWholeSizes, &CDialogDBSetka::OnSizeChanged);
    OnChange({kWidth, kLength}, &CDialogDBSetka::OnSizeChanged);
    // Posted, so that the combo box has its new text by then.
    OnSelChange(kType, [this] { PostCommand(kRemarks); });
    OnFocusLost(kType, [this] { PostCommand(kRemarks); });
    // The remarks box lends its id to the command that the two handlers above post, so this is
    // where a changed type arrives.
    OnClick(kRemarks, &CDialogDBSetka::OnTypeChanged);
}

// Carries only what the user can edit. Bar texts, remainders and masses are absent: ShowResults
// writes them one way, and reading them back would replace calculated values with screen text.
void CDialogDBSetka::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kStandard, standard);
    DDX_CBString(dx, kType, mesh.meshClass);
    DDX_Text(dx, kWidth, mesh.width);
    DDX_Text(dx, kLength, mesh.length);
    DDX_Text(dx, kLongPitch, mesh.longBars.pitch);
    DDX_Text(dx, kCrossPitch, mesh.crossBars.pitch);
    DDX_Text(dx, kLongOutlet1, mesh.longBars.firstOutlet);
    DDX_Text(dx, kLongOutlet2, mesh.longBars.secondOutlet);
    DDX_Text(dx, kCrossOutlet1, mesh.crossBars.firstOutlet);
    DDX_Text(dx, kCrossOutlet2, mesh.crossBars.secondOutlet);
}

bool CDialogDBSetka::OnInitDialog() {
    if (standard.empty()) standard = CDrawEntity::GetSetkaGost();
    CDialog::OnInitDialog();
    LoadRecord();
    // LoadRecord returns early when there is no whole mesh record, so the result fields are filled
    // here for that case too.
    ShowResults();
    return true;
}

void CDialogDBSetka::LoadRecord(const MeshTexts& stored) {
    if (!mesh.ParseRecord(stored)) return;
    UpdateData(false);
    // Derives remainders and masses afresh from the sizes; the stored ones survive only for a
    // direction that does not fit.
    Recalculate();
}

void CDialogDBSetka::LoadRecord() {
    if (sourceKey != gMeshFileMarker) return;
    if (linked && gRowEditor) {
        const CDialogMain& row = *gRowEditor;
        // The row's document replaces the current one only when the row has standards. The record
        // itself is not taken from the row: `texts.record` is used as it stands.
        if (!row.GOST.empty()) standard = row.Oboz;
        texts.masses = row.IZD;
        texts.standards = row.GOST;
        texts.bars = row.CLASS;
    }
    LoadRecord(texts);
}

bool CDialogDBSetka::ApplySelection() {
    if (!UpdateData()) return false;
    // Has to come before CheckRebarData, which looks at the masses that this fills in.
    if (!Recalculate()) {
        MessageBox(L"При таких размерах, шагах и выпусках стержни в сетке не размещаются. Отредактируйте сетку.");
        return false;
    }
    if (!mesh.CheckRebarData()) return false;
    // Renewed only after all the checks, so a refused mesh leaves `texts` as they were;
    // SendToRowEditor reads them next.
    texts = mesh.MakeRecord();
    if (linked && gRowEditor) SendToRowEditor();
    return true;
}

// The caller has made sure that gRowEditor is set and `texts` are fresh. The fields are filled
// with or without a window; controls are touched only when there is one.
void CDialogDBSetka::SendToRowEditor() {
    CDialogMain& row = *gRowEditor;
    row.SourceKind = kFromMesh;
    row.NProf = texts.record;
    row.Name.clear();
    if (row.IsWindow()) {
        row.EnableDlgItem({kEditName, kEditLen}, false);
        row.CheckDlgButton(kCheckRunningMetres, BST_UNCHECKED);
        row.SetDlgItemReadOnly({kEditNProf, kEditSteel}, true);
    }
    CDrawEntity::SetSettingString(L"Tabulon", L"Setka_Gost", standard);
    row.Oboz = standard;
    row.GOST = texts.standards;
    row.IZD = texts.masses;
    row.CLASS = texts.bars;
    row.Mas = SplitAtBarLocal(mesh.mass, false);
    row.Steel.clear();
    row.FILEIZD = gMeshFileMarker;
    row.FILE = kMixedValue;
    row.StatusText = L"Сетка по " + CDrawEntity::GetSetkaGost();
    if (row.IsWindow()) row.SetDlgItemText(kStatusLine, row.StatusText);
    row.NameT.clear();
    row.UnitMass.clear();
}

// `bars` must be a member of `mesh`, because its address tells which direction is the other one.
// Cancelling changes nothing; pitch and outlets are kept in either case.
void CDialogDBSetka::ChooseBar(MeshBars& bars) {
    CDialogDBMain chooser(this);
    chooser.alone = true;
    // A bar not chosen yet starts where the other one was chosen: the two are mostly of one base and class.
    const MeshBars& other = &bars == &mesh.longBars ? mesh.crossBars : mesh.longBars;
    const MeshBars& preset = bars.base.empty() ? other : bars;
    chooser.baseName = preset.base;
    chooser.className = preset.className;
    chooser.element = GetElementText(preset.text, preset.className);
    if (chooser.DoModal() != IDOK) return;

    // Element "12" and class "A-III" give "12A-III-"; the pitch is written behind that last dash,
    // and ParseSpacing cuts there.
    bars.text = chooser.element + chooser.className + L"-";
    bars.base = chooser.baseName;
    bars.className = chooser.className;
    bars.standard = SplitAtBar(chooser.designation, false);
    bars.unitMass = chooser.unitMass;
    Recalculate();
}

// A number that is still being typed gets no complaint.
void CDialogDBSetka::OnSizeChanged() {
    const auto isWhole = [this](int id) { return ParseInteger(GetDlgItemText(id)).has_value(); };
    const auto isReal = [this](int id) { return ParseDoubleWithComma(GetDlgItemText(id)).has_value(); };
    if (std::ranges::all_of(kWholeSizes, isWhole) && isReal(kWidth) && isReal(kLength) && UpdateData()) Recalculate();
}

// Reads the type alone instead of calling UpdateData, which would also take the numbers and could
// complain of one half typed. Masses do not depend on the type, so only the remarks need renewing.
void CDialogDBSetka::OnTypeChanged() {
    LogInfo("CDialogDBSetka::OnCbnSelchangeType");
    mesh.meshClass = GetDlgItemText(kType);
    ShowResults();
}

// Both directions are calculated before the results are combined, so a failure in one still
// updates the other. Each call sets mesh.mass from its own new mass and the other's current text,
// so when both fit the total is final only after the second.
bool CDialogDBSetka::Recalculate() {
    const bool longFits = mesh.CalcLongBars().has_value();
    const bool crossFits = mesh.CalcCrossBars().has_value();
    ShowResults();
    return longFits && crossFits;
}

void CDialogDBSetka::ShowResults() {
    SetDlgItemText(kLongBar, mesh.longBars.text);
    SetDlgItemText(kCrossBar, mesh.crossBars.text);
    SetDlgItemText(kLongRemainder, mesh.longBars.remainder);
    SetDlgItemText(kCrossRemainder, mesh.crossBars.remainder);
    SetDlgItemText(kLongMass, mesh.longBars.mass);
    SetDlgItemText(kCrossMass, mesh.crossBars.mass);
    SetDlgItemText(kMeshMass, mesh.mass);
    // A page that the user has not begun to fill has nothing to criticise.
    const bool begun = !mesh.mass.empty();
    SetDlgItemText(kRemarks, begun ? Join(CheckMesh(mesh), L"\r\n") : L"");
}

}  // namespace tabulon
