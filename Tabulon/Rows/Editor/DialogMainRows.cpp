// The row editor's side of the row writers and of the row arithmetic: the row as values, the data exchange, the
// form and its column layout, the extra quantity columns, and the writing of the row as a row block. The arithmetic
// itself, the block definitions and the attribute texts are functions of values beside the editor.
#include <cmath>

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Display.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/Items/DialogDBIzd.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Rows/Blocks/MeshRows.h"
#include "Tabulon/Rows/Blocks/RowBlockInsertion.h"
#include "Tabulon/Rows/Blocks/RowBlockName.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Layouts/FormCombo.h"
#include "Tabulon/Rows/RowTexts.h"
#include "Tabulon/Rows/Values/AttributeValues.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/NameTemplates.h"
#include "Tabulon/Rows/Values/Quantities.h"

namespace tabulon {

// ---- The row as values.

RowFields CDialogMain::Fields() const {
    // A copy of the editor's state for the row functions, which may change it freely; a caller
    // takes back only the results it wants, as RecalcMas does with Mas. Texts come from the
    // members, so whatever was typed since the last exchange is missing unless the caller reads
    // it, as RecalcPMas does.
    RowFields row;
    row.Pos = Pos;
    row.Zona = Zona;
    row.Format = Format;
    row.Oboz = Oboz;
    row.Name = Name;
    row.NProf = NProf;
    row.Len = Len;
    row.Kol = Kol;
    row.Total = Total;
    // The extra quantities exist only in their edits. Column j lands at index j - 1.
    for (int j = 1; j <= gRowValues.ExtraKolCount; ++j) row.ExtraKol.push_back(GetDlgItemText(kExtraKolBaseId + j));
    row.Mas = Mas;
    row.MasV = MasV;
    row.UnitMass = UnitMass;
    row.Prim = Prim;
    row.Steel = Steel;
    row.GOST = GOST;
    row.Razdel = Razdel;
    row.NameT = NameT;
    row.FILE = FILE;
    row.CLASS = CLASS;
    row.REC = REC;
    row.FILEIZD = FILEIZD;
    row.IZD = IZD;
    row.MasL = MasL;
    row.SourceKind = SourceKind;
    // A flag that is mixed, with the value 2, counts as set here and in the lines below.
    row.PosVisible = PosVisible != 0;
    row.DesignationVisible = DesignationVisible != 0;
    row.Designation2Visible = Designation2Visible != 0;
    row.RunningMetres = RunningMetres != 0;
    row.MassVisible = MassVisible != 0;
    row.NoteVisible = NoteVisible != 0;
    row.FormatVisible = FormatVisible != 0;
    row.ZoneVisible = ZoneVisible != 0;
    row.TotalVisible = TotalVisible != 0;
    row.MassInNote = XDataCode != 0;
    const CWnd& length = Item(kEditLen);
    // Without a window the length counts as editable; with one, the edit must be neither disabled
    // nor read-only.
    row.LengthEditable = !length.GetSafeHwnd() || (length.IsWindowEnabled() && !length.HasStyle(ES_READONLY));
    return row;
}

// UpdateData(true) runs this to read the controls into the members, UpdateData(false) to write
// them out. GOST, UnitMass and the extra quantities take no part, so they have to be handled
// separately.
void CDialogMain::DoDataExchange(CDataExchange& dx) {
    CGcUiDialog::DoDataExchange(dx);
    DDX_Text(dx, kEditFormat, Format);
    DDX_Text(dx, kEditZona, Zona);
    DDX_Text(dx, kEditPos, Pos);
    DDX_Text(dx, kEditOboz, Oboz);
    DDX_Text(dx, kEditName, Name);
    DDX_Text(dx, kEditNProf, NProf);
    DDX_Text(dx, kEditLen, Len);
    DDX_Text(dx, kEditKol, Kol);
    DDX_Text(dx, kEditTotal, Total);
    DDX_Text(dx, kEditMas, Mas);
    DDX_Text(dx, kEditPrim, Prim);
    DDX_Text(dx, kEditSteel, Steel);
    DDX_Text(dx, kStatusLine, StatusText);
    DDX_Check(dx, kCheckPos, PosVisible);
    DDX_Check(dx, kCheckOboz, DesignationVisible);
    DDX_Check(dx, kCheckOboz2, Designation2Visible);
    DDX_Check(dx, kCheckRunningMetres, RunningMetres);
    DDX_Check(dx, kCheckMas, MassVisible);
    DDX_Check(dx, kCheckNote, NoteVisible);
    DDX_Check(dx, kCheckFormat, FormatVisible);
    DDX_Check(dx, kCheckZona, ZoneVisible);
    DDX_Check(dx, kCheckTotal, TotalVisible);
    DDX_Check(dx, kCheckMassToNote, XDataCode);
}

// ---- The form.

int CDialogMain::GetSpecType() const {
    const auto& combo = Item<CComboBox>(kComboType);
    // Before the window exists the form comes from the stored index.
    if (!combo.GetSafeHwnd()) return formIndex_;
    // Data of 0 may stand for form 0 or for an entry without data, so the position in the list
    // decides then. No selection, -1, becomes form 0.
    const int data = ComboGetSelData(combo);
    if (data != 0) return data;
    return std::max(0, combo.GetCurSel());
}

bool CDialogMain::IsPlainSpecType(int form) {
    return form != 1 && form != kKmdForm;
}

void CDialogMain::FillFormCombo() {
    auto& combo = Item<CComboBox>(kComboType);
    combo.ResetContent();
    FillSpecFormCombo(combo, layouts);
}

void CDialogMain::SelectSpecType(int form) {
    auto& combo = Item<CComboBox>(kComboType);
    // Selecting an entry from code sends no change notification, so the handler is called
    // directly. If the form is not in the list, the present one stays.
    if (SelectComboByData(form, combo) >= 0) OnCbnSelchangeType();
}

void CDialogMain::ApplyFormLabels(int form) {
    ShowDlgItem(kButtonStartEnd, IsCableLogForm(form));
    SetDlgItemText(kCaptionSteel, IsCableLogForm(form) ? L"Нач|кон" : L"Сталь");
}

// Brings the editor in line with the form chosen: labels first, then the column widths that
// AddBlock passes to the block definition, then the controls of the optional columns, and last the
// extra quantity columns. A width of 0 means that the form does not have the column.
void CDialogMain::OnCbnSelchangeType() {
    LogDebug("CDialogMain::OnCbnSelchangeType");
    auto& combo = Item<CComboBox>(kComboType);
    const int selected = combo.GetCurSel();
    const std::wstring name = selected >= 0 ? combo.GetText(selected) : std::wstring();
    const int form = GetSpecType();
    ApplyFormLabels(form);

    ColumnWidths widths{Wz, Wf, Wp, Wo, Wn, Wk, Wm, Wr, Wx};
    // A layout stored under the selected name goes before the built-in widths of the form. Both
    // functions receive the present widths as a starting point.
    if (const auto layout = layouts.Find(name)) {
        widths = WidthsOfLayout(*layout, widths);
    } else {
        widths = WidthsOfForm(form, widths);
    }
    Wz = widths.Wz, Wf = widths.Wf, Wp = widths.Wp, Wo = widths.Wo, Wn = widths.Wn, Wk = widths.Wk, Wm = widths.Wm,
    Wr = widths.Wr, Wx = widths.Wx;

    const std::vector<int> formatGroup{kEditFormat, kCaptionFormat, kCheckFormat, kButtonDictFormat};
    const std::vector<int> zoneGroup{kEditZona, kCaptionZona, kCheckZona, kButtonDictZona};
    const std::vector<int> obozGroup{kEditOboz, kCaptionOboz, kCheckOboz, kButtonDictOboz};
    const std::vector<int> noteGroup{kEditPrim, kCaptionPrim, kCheckMassToNote, kCheckNote, kButtonDictPrim};
    const std::vector<int> fromOboz{
        kEditOboz,           kCaptionOboz, kCheckOboz,       kButtonDictOboz, kCheckOboz2,
        kEditName,           kCaptionName, kButtonDictName,  kEditNProf,      kCaptionNProf,
        kButtonDatabase,     kEditSteel,   kCaptionSteel,    kButtonStartEnd, kEditKol,
        kEditTotal,          kFrameKol,    kCheckTotal,      kSpinKol,        kEditLen,
        kCheckRunningMetres, kCaptionLen,  kEditMas,         kCaptionMas,     kCheckMas,
        kEditPrim,           kCaptionPrim, kCheckMassToNote, kCheckNote,      kButtonDictPrim};
    // The lists are nested from right to left: each holds its own column and everything after it,
    // because a column that opens or closes moves all that stands to its right. A new control has
    // to be added to each list it moves with.
    std::vector<int> fromZone = zoneGroup;
    fromZone.insert(fromZone.end(), {kEditPos, kCaptionPos, kCheckPos});
    fromZone.insert(fromZone.end(), fromOboz.begin(), fromOboz.end());
    fromZone.insert(fromZone.end(), {kButtonKonstr, IDOK, kFrameStrip});
    std::vector<int> fromFormat = formatGroup;
    fromFormat.insert(fromFormat.end(), fromZone.begin(), fromZone.end());

    auto applyGroup = [this](const std::vector<int>& group, const std::vector<int>& moved, int from, int to,
                             double width) {
        // A width other than 0 shifts with 1 and turns the group on; a width of 0 shifts with -1
        // and turns it off.
        ShiftControls(moved, from, to, width != 0 ? 1 : -1);
        ModifyStyleControl(group, width != 0 ? 1 : 0);
    };
    applyGroup(formatGroup, fromFormat, kEditFormat, kEditZona, Wf);
    applyGroup(zoneGroup, fromZone, kEditZona, kEditPos, Wz);
    applyGroup(obozGroup, fromOboz, kEditOboz, kEditName, Wo);
    if (Wo != 0) OnCheckOboz();
    ModifyStyleControl(noteGroup, Wr != 0 ? 1 : 0);
    GrowEditKol();
    Invalidate();
}

// ---- Quantities and masses.

int CDialogMain::RecalcMas(int lookup, int exchange, int setDesignation, int setProfile) {
    LogDebug("CDialogMain::RecalcMas");
    // By default the profile follows the choice made for the designation.
    if (setProfile == -1) setProfile = setDesignation;
    // Controls are read only on request; if the exchange fails, nothing is recalculated and 0
    // comes back.
    if (exchange && GetSafeHwnd() && !UpdateData(true)) return 0;
    // Three cases: a free row only loses its template, an item row is looked up on the item page,
    // and a base row gets its mass computed from the unit mass. A mesh keeps the mass it has.
    if (SourceKind != kFromMaterialBase || FILE.empty()) {
        if (SourceKind == kFromMaterialBase && FILEIZD.empty()) {
            NameT.clear();  // a free row has no name template
        } else if (SourceKind != kFromMesh && lookup && !FILEIZD.empty()) {
            // The item page puts the item's mass and designation into the row.
            if (!Database().ItemsPage().FindData(NProf)) return 0;
        }
    } else {
        if (lookup) {
            CDialogDBMain& page = Database().MainPage();
            // The name is tried first, then the class. If neither is found the mass stays, but the
            // totals are still brought up to date before the method gives up.
            if (!page.PresetSelection(setProfile != 0, Name, NProf, setDesignation != 0) &&
                !page.PresetSelection(setProfile != 0, CLASS, NProf, setDesignation != 0)) {
                RecalcPMas();
                return 0;
            }
        }
        RowFields row = Fields();
        ApplyUnitMass(row);
        Mas = row.Mas;
    }
    Mas = SplitAtBarLocal(Mas, false);
    if (GetSafeHwnd()) {
        SetDlgItemText(kEditMas, Mas);
        // The controls must hold the new values first, because RecalcKol reads quantity, total and
        // mass from them. The second call shows what it changed.
        UpdateData(false);
        RecalcKol();
        UpdateData(false);
    }
    return 1;
}

void CDialogMain::RecalcKol() {
    LogDebug("CDialogMain::RecalcKol");
    // With a single quantity column there is nothing to add up. Otherwise Total covers the main
    // column as well: 2 with extras 3 and 4 gives 9.
    if (gRowValues.ExtraKolCount > 0) {
        RowFields row = Fields();
        row.Kol = GetSafeHwnd() ? GetDlgItemText(kEditKol) : Kol;
        Total = SplitAtBarLocal(SumQuantityColumns(row.Kol, row.ExtraKol), false);
        SetDlgItemText(kEditTotal, Total);
    }
    RecalcPMas();
}

void CDialogMain::RecalcPMas() {
    LogDebug("CDialogMain::RecalcPMas");
    if (!GetSafeHwnd()) return;
    RowFields row = Fields();
    // Read from the controls and not from the members, so that text still being typed counts at
    // once.
    row.Kol = GetDlgItemText(kEditKol);
    row.Total = GetDlgItemText(kEditTotal);
    row.Mas = GetDlgItemText(kEditMas);
    row.MassInNote = IsDlgButtonChecked(kCheckMassToNote) != 0;
    RecalcRowTotals(row);
    MasV = row.MasV;
    // Written back only if the calculation changed it.
    if (gRowValues.ExtraKolCount > 0 && row.Total != GetDlgItemText(kEditTotal)) {
        Total = row.Total;
        SetDlgItemText(kEditTotal, Total);
    }
    // With the mass placed in the note, the computed value replaces any text that was there.
    if (row.MassInNote) {
        Prim = MasV;
        SetDlgItemText(kEditPrim, Prim);
    }
}

// Makes the edits and captions match ExtraKolCount, moves whatever stands to their right, resizes
// the window and returns its width. Edits have the ids base + j, captions 2 * base + j. A repeated
// call with the same count creates and moves nothing.
int CDialogMain::GrowEditKol() {
    LogDebug("CDialogMain::GrowEditKol");
    const int n = gRowValues.ExtraKolCount;
    const int base = kExtraKolBaseId;
    int destroyed = 0;
    // Removes the surplus from n + 1 up to the first free id, so the ids must have no gaps.
    for (int i = 1; GetDlgItem(base + n + i); ++i) {
        GetDlgItem(base + n + i)->DestroyWindow();
        if (CWnd* caption = GetDlgItem(2 * base + n + i)) caption->DestroyWindow();
        ++destroyed;
    }
    if (n == 0 && destroyed > 0) ++destroyed;  // the total goes with the last extra column

    const CRect kol = Item(kEditKol).GetRectInParent();
    const int step = kol.Width() + 2;
    int added = 0;
    for (int j = 1; j <= n; ++j) {
        // Existing columns are kept, together with the text typed in them.
        if (GetDlgItem(base + j)) continue;
        // Column j stands j steps to the right of the main quantity.
        const CRect rect(kol.left + j * step, kol.top, kol.left + j * step + kol.Width(), kol.bottom);
        CWnd* edit = CWnd::CreateOwned(std::make_unique<CEdit>(), Item(kEditKol).GetStyle() | WS_VISIBLE, rect, this,
                                       base + j, {}, WS_EX_CLIENTEDGE);
        if (edit) {
            edit->SetFont(GetFont());
            // Tab goes from the quantity through its extra columns before the total and the mass.
            edit->PlaceAfter(j == 1 ? Item(kEditKol) : Item(base + j - 1));
        }
        const CRect below(rect.left, kol.bottom, rect.right, kol.bottom + kol.Height());
        // The main quantity is column 1, so the first extra one is labelled 2.
        CWnd* caption = CWnd::CreateOwned(std::make_unique<CStatic>(), Item(kStatusLine).GetStyle() | WS_VISIBLE, below,
                                          this, 2 * base + j, std::to_wstring(j + 1));
        if (caption) caption->SetFont(GetFont());
        added += j == 1 ? 2 : 1;  // the total appears with the first extra column
    }
    // Counted in slots of one edit plus a gap of 2. Going from 0 to 2 extra columns adds 3 slots
    // with the total; at an edit width of 40 that is 3 * 42 = 126 to the right, and going back
    // moves the same distance left.
    const int dx = (added - destroyed) * step;
    if (dx != 0) {
        for (int id : {kEditTotal, kCheckTotal, kEditMas, kCheckMas, kEditPrim, kCaptionMas, kCaptionPrim, kCheckNote,
                       kCheckMassToNote})
            MoveControl(id, dx, true);
        for (int id : {kFrameKol, kFrameStrip}) MoveControl(id, dx, false);
        for (int id : {static_cast<int>(IDOK), static_cast<int>(kButtonKonstr), static_cast<int>(kButtonDictPrim)})
            MoveControl(id, dx, true);
    }
    ShowDlgItem({kEditTotal, kCheckTotal}, n > 0);
    CRect window = GetRectInParent();
    // Measured from the strip, which therefore has to be moved before this.
    window.right = window.left + Item(kFrameStrip).GetRectInParent().right + 10;
    MoveWindow(window);
    // The status line spans the strip.
    CRect status = Item(kStatusLine).GetRectInParent();
    status.right = Item(kFrameStrip).GetRectInParent().right;
    Item(kStatusLine).MoveWindow(status);
    Invalidate();
    // Only now do all the edits to be summed exist.
    RecalcKol();
    return window.Width();
}

void CDialogMain::OnDeltaposSpinKol(int delta) {
    // A negative delta adds columns: -1 turns 2 into 3. With no extra columns left, zero and
    // positive steps are ignored, and a larger step down stops at 0.
    if (gRowValues.ExtraKolCount == 0 && delta >= 0) return;
    gRowValues.ExtraKolCount = std::max(0, gRowValues.ExtraKolCount - delta);
    GrowEditKol();
}

bool CDialogMain::NameHasLengthField() const {
    // The qualifier is needed: inside the class the plain name would find this member, which takes
    // no argument.
    return tabulon::NameHasLengthField(Fields());
}

void CDialogMain::OnKillfocusEditName() {
    LogDebug("CDialogMain::OnKillfocusEditName");
    // With several rows picked, the name may be the marker, which must not be looked up.
    if (PickedIds.size() >= 2 || SourceKind != kFromMaterialBase) return;
    UpdateData(true);
    CDialogDBMain& page = Database().MainPage();
    if (!page.PresetSelection(false, Name, REC, false) && !page.PresetSelection(false, CLASS, REC, false)) {
        SetDlgItemText(kStatusLine, StatusText);  // the page's report of the mismatch
        return;
    }
    // The mass needs a profile too; without one there is nothing to calculate.
    if (!GetDlgItemText(kEditNProf).empty()) RecalcMas(1, 1, 0, -1);
}

// ---- Constructions.

// ---- Writing the row.

bool CDialogMain::AddBlock(GcGePoint3d& point, int mode, const AttRec* oldRow) {
    LogDebug("CDialogMain::AddBlock");
    // The marker in z says that the caller has no point yet, so the user is asked; if none is
    // given, nothing is written.
    if (point.z == kNotSet) {
        OnInsertPoint();
        if (!GetInsertPoint(point)) return false;
    }
    if (CWnd* frame = gcedGetGcadFrame()) frame->SetFocus();
    const int form = GetSpecType();
    const bool isMesh = FILEIZD == gMeshFileMarker;
    MeshParts mesh;
    if (isMesh) {
        // From positions the mesh is counted anew from its record.
        RowFields counted = Fields();
        // Works on the copy, so in the case below the results must be carried over into the
        // members.
        const auto parts = PrepareMeshRow(counted, mode == kAddFromPositions);
        if (!parts) return false;
        mesh = *parts;
        if (mode == kAddFromPositions) {
            Mas = counted.Mas;
            IZD = counted.IZD;
            GOST = counted.GOST;
            if (GetSafeHwnd()) SetDlgItemText(kEditMas, Mas);
            RecalcKol();
            // A mesh counted anew over an existing row is written from here on like a picked row.
            if (oldRow) mode = kRewritePicked;
        }
    }
    // Taken after the mesh was counted, so that it contains the new mass and quantities.
    RowFields row = Fields();

    RowKindInputs kindInputs;
    kindInputs.nameTemplate = NameT;
    kindInputs.isMesh = isMesh;
    // The fourth part may be absent. The view points into mesh, which must stay unchanged until
    // the row kind has been chosen.
    kindInputs.meshOutlets = mesh.size() > 3 ? std::wstring_view(mesh[3]) : std::wstring_view();
    kindInputs.compactRows = Line8 != 0;
    kindInputs.splitDesignation = AddOboz != 0;
    kindInputs.designation = Oboz;

    RowInsertion insertion;
    insertion.point = point;
    insertion.mode = mode;
    insertion.oldRow = oldRow;
    insertion.form = form;
    insertion.kind = ChooseRowKind(kindInputs);
    // The main quantity column counts too; OnSelectRows subtracts it again when it reads the
    // number from the block name.
    insertion.quantityColumns = gRowValues.ExtraKolCount + 1;
    RowBlockRequest request;
    request.form = form;
    request.kind = insertion.kind;
    request.quantityColumns = insertion.quantityColumns;
    request.widths = {Wz, Wf, Wp, Wo, Wn, Wk, Wm, Wr, Wx};
    request.metrics = {HRow, gRowValues.DYText};
    if (oldRow) request.oldBlockName = oldRow->BlockName;
    insertion.block = DefineRowBlock(request);
    // An empty name means that there is no block definition, so nothing is inserted.
    if (insertion.block.name.empty()) return false;
    insertion.ownerId = OwnerId;
    insertion.scale = GetSpecScale(gTableSettings.scale);
    insertion.rowHeight = HRow;
    insertion.quantityWidth = Wk;
    insertion.totalVisible = TotalVisible != 0;
    // Counted in running metres, the row shows "м.п." in place of its length, and the name no longer holds it.
    insertion.lengthInName = NameHasLengthField() && !RunningMetres;
    insertion.text = gTableSettings;
    // Captures locals by reference, so the insertion must not outlive this call.
    insertion.fill = [&](GcDbAttribute& attribute) { SetRowAttribute(attribute, mesh, form); };
    const InsertedRow inserted = InsertRowBlock(insertion);
    if (inserted.id.isNull()) return false;
    LastRowId = inserted.id;
    AddXDataToSpecRow(inserted.id, XDataCode != 0, IdKonstr, Updatable);
    // A typed row that names a construction or a group gives it its quantity: that of the last column.
    if (FILE.empty() && FILEIZD.empty())
        PropagateKonstrQuantity(NProf, row.ExtraKol.empty() ? Kol : row.ExtraKol.back());
    // Only a newly placed row moves the insertion point on; one that replaces an old row leaves
    // both the caller's point and the stored one alone.
    if (mode != kRewritePicked && !(mode == kAddFromPositions && oldRow)) {
        point = inserted.nextPoint;
        StoreInsertPoint(point);
    }
    KeepFocus = 1;
    gcedPostCommandPrompt();
    if (mode != kAddFromPositions && GetSafeHwnd()) SetFocusOk(IDOK);
    return true;
}

}  // namespace tabulon
