#include "Tabulon/Databases/DialogDBMain.h"

#include "Platform/Os/Files.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDimension.h"
#include "Tabulon/Databases/DialogItemIni.h"
#include "Tabulon/Databases/DialogSteel.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {
namespace {

enum Control {
    kBases = 208,
    kClasses = 209,
    kElements = 210,
    kSteel = 212,
    kSteelButton = 213,
    kMass = 223,
    kArea = 224,
    kR1 = 225,
    kX1 = 226,
    kDesignation = 227,
    kFolders = 245,
    kR1Label = 456,
    kX1Label = 457,
};

enum CableField { kCrossSectionField = 1, kR1Field = 3, kX1Field = 4, kCableFieldCount };

constexpr std::wstring_view kRootFolder = L"..";
constexpr std::wstring_view kDescribedInIni = L"INI";

using namespace ui;
const DialogTemplate kTemplate{
    CDialogDBMain::kTemplateId, L"Основная база",
    Column{
        Row{ListBox(kBases).Sorted().Width(190).Lines(16), ListBox(kClasses).Width(290).Lines(16).Grow(),
            ListBox(kElements).Width(170).Lines(16)},
        Row{Edit(kDesignation).Width(190).ReadOnly(), L"Площадь", Edit(kArea).ReadOnly(), L"Масса",
            Edit(kMass).ReadOnly(), Stretch(), Label(L"R1, Ом/км").Id(kR1Label).Hidden(),
            Edit(kR1).ReadOnly().Hidden()},
        Row{DropList(kFolders).Width(190).Fixed(), L"Сталь", Edit(kSteel).Width(200), Button(kSteelButton, L"..."),
            Stretch(), Label(L"X1, Ом/км").Id(kX1Label).Hidden(), Edit(kX1).ReadOnly().Hidden()},
        Row{Stretch(), DefaultButton(IDOK, L"ОК").Hidden()},
    },
    WS_THICKFRAME};

}  // namespace

CDialogDBMain::CDialogDBMain(CWnd* parent) : CDialog(kTemplate, parent) {
    OnSelChange(kFolders, &CDialogDBMain::OnSelChangeSubFolder);
    OnSelChange(kBases, &CDialogDBMain::OnSelChangeBase);
    OnSelChange(kClasses, &CDialogDBMain::OnSelChangeClass);
    OnSelChange(kElements, &CDialogDBMain::OnSelChangeElement);
    OnDoubleClick(kElements, &CDialogDBMain::OnDblClkElement);
    OnClick(kSteelButton, &CDialogDBMain::OnSteelButton);
    OnClick(IDOK, &CDialogDBMain::OnBnClickedOk);
}

void CDialogDBMain::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kBases, bases_);
    DDX_Control(dx, kClasses, classes_);
    DDX_Control(dx, kElements, elements_);
    DDX_Text(dx, kSteel, steel);
    DDX_Text(dx, kDesignation, designation);
    DDX_Text(dx, kMass, mass);
    DDX_Text(dx, kArea, area);
}

bool CDialogDBMain::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CCoolListBox* list : {&bases_, &classes_, &elements_}) list->SetFlatBorder();
    ShowDlgItem(IDOK, alone);
    Refresh();
    return true;
}

const BaseClass* CDialogDBMain::SelectedClass() const {
    return classes_.GetCurSel() < 0 ? nullptr : &base_->classes[classes_.GetCurSel()];
}

const BaseRow* CDialogDBMain::SelectedRow() const {
    return elements_.GetCurSel() < 0 ? nullptr : &rows_[elements_.GetCurSel()];
}

std::wstring CDialogDBMain::GetSubFolderPrefix() const {
    const std::wstring name = Item<CComboBox>(kFolders).GetCurText();
    return name.empty() || name == kRootFolder ? L"" : name + L"\\";
}

bool CDialogDBMain::IsCableBase() const {
    return GetSubFolderPrefix().starts_with(L'Э');
}

bool CDialogDBMain::NeedsSteel() const {
    return SelectedClass() && SelectedClass()->NeedsSteel(GetDlgItemText(kSteel));
}

void CDialogDBMain::Refresh() {
    listingFolder = GetDBPath();
    SetDlgItemText(kSteel, steel);
    FillSubFolders();
    RestoreSelection();
}

void CDialogDBMain::FillSubFolders() {
    auto& folders = Item<CComboBox>(kFolders);
    folders.ResetContent();
    folders.AddString(kRootFolder);
    for (const os::FileInfo& entry : os::ListFolder(listingFolder)) {
        if (entry.isFolder) folders.AddString(entry.name);
    }
}

void CDialogDBMain::FillBaseList(std::wstring_view selected) {
    bases_.ResetContent();
    const auto files = os::ListFiles(os::JoinPath(listingFolder, GetSubFolderPrefix()), L"*.txt");
    for (const os::FileInfo& file : files) {
        if (!EqualsNoCase(file.name, kSteelBaseFile)) bases_.AddString(os::FileStem(file.name));
    }
    bases_.SetCurSel(bases_.FindStringExact(-1, selected));
    OnSelChangeBase();
    ShowCableFields();
    if (files.empty()) MessageBox(L"Неверный путь к базам.");
}

void CDialogDBMain::FillElementList(std::wstring_view selected) {
    elements_.ResetContent();
    for (const BaseRow& row : rows_) {
        const int index = elements_.AddString(row.name);
        if (row.name == selected && elements_.GetCurSel() < 0) elements_.SetCurSel(index);
    }
    OnSelChangeElement();
}

void CDialogDBMain::SetEnteredElement(const BaseRow& row) {
    rows_.front() = row;
    FillElementList(row.name);
}

void CDialogDBMain::RestoreSelection() {
    auto& folders = Item<CComboBox>(kFolders);
    // A base of a sub-folder is named "folder\base".
    const std::wstring base = CDrawEntity::SplitFileName(baseName);
    const std::wstring folder = base.size() < baseName.size() ? CDrawEntity::GetParentFolder(baseName) : L"";
    folders.SetCurSel(std::max(0, folders.FindStringExact(-1, folder)));
    FillBaseList(base);
    const int index = base_->FindClass(className);
    if (index < 0) return;
    const bool isParametric = base_->classes[index].IsParametricClass();
    if (isParametric && alone) return;
    classes_.SetCurSel(index);
    OnSelChangeClass();
    if (!isParametric) FillElementList(RowEditorElement().value_or(element));
}

void CDialogDBMain::ShowCableFields() {
    ShowDlgItem({kR1Label, kR1, kX1Label, kX1}, IsCableBase());
}

void CDialogDBMain::ShowDesignation() {
    const BaseClass* selected = SelectedClass();
    std::wstring text = selected ? selected->title : L"";
    if (selected && SelectedRow()) text = base_->GetDesignation(*selected, *SelectedRow(), GetDlgItemText(kSteel));
    SetDlgItemText(kDesignation, text);
}

void CDialogDBMain::OnSelChangeSubFolder() {
    FillBaseList(bases_.GetCurText());
}

void CDialogDBMain::OnSelChangeBase() {
    classes_.ResetContent();
    base_ = LoadBase(listingFolder, GetSubFolderPrefix() + bases_.GetCurText());
    for (const BaseClass& baseClass : base_->classes) classes_.AddString(base_->DisplayName(baseClass));
    rows_.clear();
    FillElementList({});
}

void CDialogDBMain::OnSelChangeClass() {
    const BaseClass* selected = SelectedClass();
    if (!selected) return;
    SetDlgItemReadOnly(kSteel, !NeedsSteel());
    EnableDlgItem(kSteelButton, NeedsSteel());
    rows_ = selected->rows;
    FillElementList(elements_.GetCurText());
    if (!selected->IsParametricClass()) return;
    // An element that the row or the preset already has is taken without asking.
    if (const auto fromRow = RowEditorElement(); fromRow && gRowEditor->CLASS == selected->name) {
        SetEnteredElement(selected->ComputeParamMass(*fromRow));
    } else if (!linked && !alone && EqualsNoCase(className, selected->name)) {
        SetEnteredElement(selected->ComputeParamMass(element));
    } else {
        RunParamDialog();
    }
}

void CDialogDBMain::OnSelChangeElement() {
    const BaseRow row = SelectedRow() ? *SelectedRow() : BaseRow{};
    SetDlgItemText(kMass, row.mass);
    SetDlgItemText(kArea, row.area);
    ShowDesignation();
    if (!IsCableBase()) return;

    std::vector<std::wstring> fields = Split(row.tail, L'$');
    fields.resize(kCableFieldCount);
    if (!row.area.empty())
        SetDlgItemText(kArea, SystemUtil::DoubleToText(SystemUtil::TextToDouble(fields[kCrossSectionField])));
    SetDlgItemText(kR1, fields[kR1Field]);
    SetDlgItemText(kX1, fields[kX1Field]);
}

void CDialogDBMain::OnDblClkElement() {
    if (!SelectedClass()) return;
    if (SelectedClass()->IsParametricClass()) {
        RunParamDialog();
    } else if (CDialog* target = alone ? this : GetParentDialog()) {
        target->SendCommand(IDOK);
    }
}

void CDialogDBMain::RunParamDialog() {
    const BaseClass& selected = *SelectedClass();
    const std::wstring current = Trim(elements_.GetCurText());
    if (EqualsNoCase(selected.parameters, kDescribedInIni)) {
        // Such an element has no mass of its own, which -1 per piece stands for.
        if (const auto text = RunIniDialog(classes_.GetCurText(), current)) {
            SetEnteredElement({.name = *text, .mass = L"-1", .perPiece = true, .designation = selected.title});
        }
        return;
    }
    const ElementPattern pattern(selected.parameters);
    CDialogDimension dialog(this);
    dialog.labels = pattern.Labels();
    dialog.values = pattern.SplitByTemplate(current, dialog.values);
    if (dialog.DoModal() != IDOK) return;
    const std::wstring element = pattern.Compose(dialog.values);
    SetEnteredElement(selected.ComputeParamMass(element));
    // The row keeps a mass per piece rounded, as it is handed on; the field shows what the formula gave.
    if (!selected.formulaOrNote.empty())
        SetDlgItemText(kMass, SystemUtil::DoubleToText(EvaluateMassFormula(selected.formulaOrNote, element).mass));
}

std::optional<std::wstring> CDialogDBMain::RunIniDialog(std::wstring_view section, std::wstring_view text) {
    CDialogItemIni dialog(IniElement::Read(base_->iniPath, section), this);
    dialog.text = text;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.text;
}

void CDialogDBMain::OnSteelButton() {
    if (SelectedClass() && EqualsNoCase(SelectedClass()->formulaOrNote, kDescribedInIni)) {
        const std::wstring section = os::ReadIni(base_->iniPath, classes_.GetCurText(), L"Underline").value_or(L"");
        if (const auto text = RunIniDialog(section, GetDlgItemText(kSteel))) SetDlgItemText(kSteel, *text);
    } else {
        CDialogSteel dialog(this);
        dialog.folder = listingFolder;
        if (dialog.DoModal() == IDOK) SetDlgItemText(kSteel, dialog.SteelText());
    }
    ShowDesignation();
}

void CDialogDBMain::TakeChoice() {
    ShowDesignation();  // it may depend on a steel that was typed since
    UpdateData();
    const BaseClass* selected = SelectedClass();
    baseName = GetSubFolderPrefix() + bases_.GetCurText();
    className = selected ? selected->name : L"";
    classKey = selected && !selected->profile.empty() ? selected->profile : className;
    element = Trim(elements_.GetCurText());
    unitMass = SelectedRow() ? SelectedRow()->UnitMass() : 0;
}

void CDialogDBMain::OnBnClickedOk() {
    if (bases_.GetCurSel() < 0) {
        MessageBox(L"Не указан файл");
    } else if (!SelectedClass()) {
        MessageBox(L"Не указан класс.");
    } else if (alone && steelRequired && NeedsSteel() && GetDlgItemText(kSteel).empty()) {
        MessageBox(L"Не указана сталь.");
    } else if (alone) {
        TakeChoice();
        EndDialog(IDOK);
    }
}

bool CDialogDBMain::ApplySelection(bool showMessages) {
    const auto refuse = [&](std::wstring_view message) {
        if (showMessages) MessageBox(message);
        return false;
    };
    TakeChoice();
    if (!noCheck) {
        if (element.empty()) return refuse(L"Не указан профиль.");
        if (!steelRequired || !NeedsSteel()) {
            steel.clear();
        } else if (steel.empty()) {
            return refuse(L"Не задана сталь.");
        }
    }
    if (linked && gRowEditor && SelectedClass()) {
        gRowEditor->SourceKind = kFromMaterialBase;
        SendToRowEditor(*base_, *SelectedClass(), SelectedRow(), true, true);
    }
    return true;
}

std::optional<std::wstring> CDialogDBMain::RowEditorElement() const {
    if (!linked || !gRowEditor || gRowEditor->NProf.empty() || gRowEditor->SourceKind != kFromMaterialBase) return {};
    return gRowEditor->NProf;
}

bool CDialogDBMain::PresetSelection(bool setProfile, std::wstring_view wantedClass, std::wstring_view wantedElement,
                                    bool setDesignationAndNote) {
    if (!gRowEditor) return false;
    CDialogMain& row = *gRowEditor;
    const std::wstring classText(wantedClass.empty() ? std::wstring_view(row.CLASS) : wantedClass);
    const std::wstring elementText(wantedElement.empty() ? std::wstring_view(row.REC) : wantedElement);
    listingFolder = GetDBPath();
    steel = row.Steel;
    const std::optional<FoundRow> found = FindRow(listingFolder, row.FILE, classText, elementText);
    if (!found) {
        row.StatusText = Join({row.FILE, row.CLASS, row.REC}, gTextSeparator) + std::wstring(gNotInBaseSuffix);
        ShowRowStatus();
        return false;
    }
    baseName = row.FILE;
    className = found->baseClass->name;
    element = elementText;
    SendToRowEditor(*found->base, *found->baseClass, &found->row, setDesignationAndNote, setProfile);
    return true;
}

void CDialogDBMain::ShowRowStatus() const {
    if (gRowEditor->IsWindow()) gRowEditor->SetDlgItemText(kStatusLine, gRowEditor->StatusText);
}

void CDialogDBMain::SendToRowEditor(const MaterialBase& base, const BaseClass& baseClass, const BaseRow* chosen,
                                    bool setDesignationAndNote, bool setProfile) {
    CDialogMain& row = *gRowEditor;
    const bool hasWindow = row.IsWindow();
    if (hasWindow) {
        row.EnableDlgItem({kEditName, kEditLen}, true);
        row.SetDlgItemReadOnly({kEditNProf, kEditLen, kEditName}, false);
    }
    const std::wstring text = chosen ? base.GetDesignation(baseClass, *chosen, steel) : baseClass.title;
    if (setDesignationAndNote && chosen) row.Oboz = text;
    row.GOST = SplitAtBar(text, false);
    row.CLASS = className;
    row.NameT = baseClass.nameTemplate;

    if (chosen) {
        area = chosen->area;  // a row without an area hands on none
        row.NProf = element;
        row.MasL = chosen->UnitMass();
        // A mass per piece, or none, fixes the length; a mass per metre does so only for running metres.
        const bool perMetre = !chosen->mass.empty() && !chosen->perPiece;
        if (hasWindow) row.SetDlgItemReadOnly(kEditLen, !perMetre || row.IsDlgButtonChecked(kCheckRunningMetres));
    }
    const bool needsSteel = baseClass.NeedsSteel(steel);
    if (hasWindow) row.SetDlgItemReadOnly(kEditSteel, !needsSteel);
    row.Steel = needsSteel ? steel : L"";

    row.FILE = baseName;
    row.REC = element;
    row.FILEIZD = kMixedValue;
    classKey = baseClass.profile == L"-" ? L"" : baseClass.profile;
    if (setProfile) row.Name = classKey.empty() ? className : classKey;
    row.StatusText = Join({baseName, className, element}, gTextSeparator);
    ShowRowStatus();

    row.UnitMass.clear();
    const double areaValue = SystemUtil::TextToDouble(area);
    const bool massless = chosen && SystemUtil::TextToDouble(chosen->mass) == 0;
    if (areaValue != 0 && !Contains(area, L"$") && (!baseClass.IsParametricClass() || !massless)) row.UnitMass = area;
    if (!baseClass.IsParametricClass() && row.Prim.empty() && setDesignationAndNote) row.Prim = baseClass.formulaOrNote;
}

}  // namespace tabulon
