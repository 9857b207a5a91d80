/*
 * Lists the anchors of the drawing and lets the user add, change, delete and import them. An
 * anchor is kept twice: in the dictionary under its key, and as XData on the text it targets, from
 * which Import can restore it. Changes go through Store, which writes both places and refills the
 * list; the selected row then fills the fields. The same class runs as a modeless manager, held in
 * g_manager, and as a modal chooser, and the two differ in how they close and in highlighting.
 */
#include "Calculator/Properties/DialogAnchor.h"

#include "Calculator/Common/Picking.h"
#include "Calculator/Common/PrecisionControls.h"
#include "Calculator/Properties/TargetPicking.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

enum ControlId {
    kModify = 215,
    kName = 229,
    kAdd = 255,
    kDelete = 256,
    kImport = 257,
    kFormula = 268,
    kList = 270,
    kPickTarget = 272,
    kTarget = 279,
    kPickName = 281,
};

using namespace ui;
const DialogTemplate kTemplate{
    10012, L"Менеджер целевых анкеров (полей)",
    Column{Control<CListCtrl>(kList).Size(785, 240),
           Row{Column{Row{L"Наименование", Edit(kName).Grow(), Button(kPickName, L"...")}, CoefficientRow(),
                      Row{L"Формула", Edit(kFormula).Grow()},
                      Row{L"Метка объекта", Edit(kTarget).ReadOnly().Grow(), Button(kPickTarget, L"Объект >")}}
                   .Grow(),
               PrecisionGroup().AlignTop()},
           Row{Button(kAdd, L"Добавить"), Button(kModify, L"Изменить"), Button(kDelete, L"Удалить"),
               Button(kImport, L"Импорт"), Stretch(), DefaultButton(IDOK, L"OK")}},
    WS_THICKFRAME};

// A selection finds no attributes, so a block stands for its own.
GcDbObjectIdArray AnchorTargetsAmong(const SelectionSet& selection) {
    GcDbObjectIdArray targets;
    for (const GcDbObjectId id : selection) {
        const auto* reference = Peek<GcDbBlockReference>(id);
        // A block contributes its tagged attributes and not itself, while any other object is
        // tested directly. A block without such attributes adds nothing.
        for (const GcDbObjectId text : reference ? reference->attributeIds() : GcDbObjectIdArray{id}) {
            if (Peek(text)->hasXData(kAnchorApp)) targets.push_back(text);
        }
    }
    return targets;
}

// The object outlives its window, as a command may close that while one of its handlers waits for a pick.
std::unique_ptr<CDialogAnchor> g_manager;

}  // namespace

CDialogAnchor::CDialogAnchor() : CDialogQuorin(kTemplate) {
    SetPersistenceName(L"Quorin++:Anchor");
    OnNotification(kList, FLN_SELCHANGED, [this] { OnRowSelected(); });
    // Posted as a command, a double click takes the same way as the OK button and ends in EndOk.
    OnNotification(kList, FLN_DBLCLK, [this] { PostCommand(IDOK); });
    OnClick(kAdd, &CDialogAnchor::OnAdd);
    OnClick(kModify, &CDialogAnchor::OnModify);
    OnClick(kDelete, &CDialogAnchor::OnDelete);
    OnClick(kImport, &CDialogAnchor::OnImport);
    OnClick(kPickTarget, &CDialogAnchor::OnPickTarget);
    OnClick(kPickName, &CDialogAnchor::OnPickName);
}

void CDialogAnchor::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kList, m_list);
}

bool CDialogAnchor::OnInitDialog() {
    CDialogQuorin::OnInitDialog();
    SetDlgItemText(kCoefficientCombo, L"1");
    SetDlgItemText(kDecimalsCombo, L"2");
    CheckDlgButton(kPrecisionDecimals, true);
    m_anchors.InitAnchorList();
    // The list needs its columns before its rows. The row to select comes from m_key or, failing
    // that, from the object picked before the command.
    m_anchors.FillAnchorList(m_key, m_preselected);
    // Called by hand so that the fields show the initial row from the start.
    OnRowSelected();
    return true;
}

bool CDialogAnchor::EndOk() {
    // EndDialog is only for a modal loop, so the modeless window is destroyed instead, and no row
    // need be selected.
    if (!IsModal()) {
        DestroyWindow();
        return true;
    }
    const auto anchor = SelectedAnchor();
    if (!anchor) return Refuse(L"Не выделена запись.");
    m_key = anchor->key;
    return CDialogQuorin::EndOk();
}

void CDialogAnchor::OnCancel() {
    if (IsModal())
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

void CDialogAnchor::OnDestroy() {
    // The highlight belongs to the drawing and would stay there after the window has gone.
    Highlight({});
    CDialogQuorin::OnDestroy();
}

std::optional<CAnchorData> CDialogAnchor::SelectedAnchor() const {
    const std::wstring key = m_anchors.GetKey(m_list.GetFocusFRow());
    if (key.empty()) return std::nullopt;
    // Reads the anchor again from the drawing, so the fields and the commands work with what is
    // stored now. An anchor that has vanished in the meantime counts as no selection.
    const std::vector<CAnchorData> found = CAnchorUtil::ReadAnchors(nullptr, key);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// The key stays empty here; OnAdd makes a new one and OnModify takes over the old one before Store
// is called.
std::optional<CAnchorData> CDialogAnchor::ReadFields() {
    const CAnchorData anchor{
        .name = GetDlgItemText(kName),
        .objectLabel = GetDlgItemText(kTarget),
        .coefficient = GetDlgItemText(kCoefficientCombo),
        .formula = GetDlgItemText(kFormula),
        .precision = IsDlgButtonChecked(kPrecisionAsConfigured) ? L"-1" : GetDlgItemText(kDecimalsCombo)};
    if (!anchor.name.empty() && !anchor.objectLabel.empty()) return anchor;
    MessageBox(anchor.name.empty() ? L"Задайте имя анкера." : L"Задайте метку объекта.");
    return std::nullopt;
}

// The anchor must have its key by now, as it names the dictionary entry and the row to select.
// Without the lock nothing is written and the list stays as it was.
void CDialogAnchor::Store(const CAnchorData& anchor) {
    const QnAxDocLock lock;
    if (!lock) return;
    CAnchorUtil::WriteAnchor(anchor.key, anchor);
    CDrawEntity::SetXData(CDrawEntity::HandleTextToId(anchor.objectLabel), CAnchorUtil::BuildAnchorChain(anchor, true));
    m_anchors.FillAnchorList(anchor.key);
    OnRowSelected();
}

void CDialogAnchor::Highlight(GcDbObjectId targetId) {
    CDrawEntity::UnhighlightEntity(m_highlighted);
    const auto* attribute = Peek<GcDbAttribute>(targetId);
    // An attribute is shown by highlighting the block that owns it. The old highlight is removed
    // before m_highlighted is overwritten, since its id would otherwise be lost; a null id only
    // removes.
    m_highlighted = attribute ? attribute->ownerId() : targetId;
    CDrawEntity::HighlightEntity(m_highlighted);
}

void CDialogAnchor::OnRowSelected() {
    const auto anchor = SelectedAnchor();
    // Only the manager highlights; a modal chooser is another object and leaves the drawing alone.
    // This comes before the test below, so that losing the selection also clears the highlight.
    if (this == g_manager.get()) Highlight(anchor ? CDrawEntity::HandleTextToId(anchor->objectLabel) : GcDbObjectId());
    if (!anchor) return;
    SetDlgItemText(kName, anchor->name);
    SetDlgItemText(kCoefficientCombo, anchor->coefficient);
    SetDlgItemText(kFormula, anchor->formula);
    SetDlgItemText(kTarget, anchor->objectLabel);
    // A negative precision means the configured one; the digits in the combo are then left as they
    // are.
    const bool hasDigits = ToInt(anchor->precision) >= 0;
    CheckRadioButton(kPrecisionAsConfigured, kPrecisionDecimals,
                     hasDigits ? kPrecisionDecimals : kPrecisionAsConfigured);
    if (hasDigits) SetDlgItemText(kDecimalsCombo, anchor->precision);
}

void CDialogAnchor::OnAdd() {
    std::optional<CAnchorData> anchor = ReadFields();
    if (!anchor) return;
    // Names have to be unique when an anchor is added. The check stands before the key is made, so
    // a refused name uses up no key.
    if (CAnchorUtil::FindAnchorByName(anchor->name) != 0) {
        MessageBox(L"Анкер с таким именем уже существует.");
        return;
    }
    anchor->key = CAnchorUtil::MakeAnchorKey();
    Store(*anchor);
}

void CDialogAnchor::OnModify() {
    const auto selected = SelectedAnchor();
    std::optional<CAnchorData> anchor = selected ? ReadFields() : std::nullopt;
    if (!anchor) return;
    // The key is kept, so that the properties which refer to this anchor still find it after the
    // change, even under a new name.
    anchor->key = selected->key;
    Store(*anchor);
}

void CDialogAnchor::OnDelete() {
    const auto anchor = SelectedAnchor();
    if (!anchor || MessageBox(L"Удалить \"" + anchor->name + L"\"?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    const QnAxDocLock lock;
    // Erases the dictionary entry alone; the XData on the target is not touched here.
    if (lock) CDrawEntity::EraseDictEntry(anchor->key, kAnchorDict);
    m_anchors.FillAnchorList();
    OnRowSelected();
}

void CDialogAnchor::OnImport() {
    // The lambda bounds the life of the editor scope, which is over before the messages and the
    // storing below.
    const Answer<SelectionSet> selection = [this] {
        const EditorCommandScope hidden(*this);
        // Blocks are accepted without the XData, because it sits on their attributes, which the
        // filter can't see.
        return gcedSSGet(
            {{kDxfOperator, L"<or"}, {kDxfStart, L"INSERT"}, {kDxfRegAppName, kAnchorApp}, {kDxfOperator, L"or>"}});
    }();
    const GcDbObjectIdArray targets = AnchorTargetsAmong(selection.value);
    if (targets.empty()) MessageBox(selection.status == RTCAN ? L"Ошибка выбора." : L"Ничего не выбрано");
    // Spans the loop, so that the locks taken by Store fall inside it and the import makes one
    // step.
    const QnAxDocLock oneUndoStep;
    for (const GcDbObjectId id : targets) {
        CAnchorData anchor = CAnchorUtil::ParseAnchorChain(CDrawEntity::GetXData(id, kAnchorApp));
        // The label comes from the object found and not from its XData, as a copied text still
        // carries the handle of its source.
        anchor.objectLabel = CDrawEntity::IdToHandleText(id);
        // An existing key is kept, which lets properties that already refer to it find the
        // restored anchor.
        if (anchor.key.empty()) anchor.key = CAnchorUtil::MakeAnchorKey();
        Store(anchor);
    }
}

void CDialogAnchor::OnPickTarget() {
    const EditorCommandScope hidden(*this);
    // A cancelled pick gives a null id and leaves the field alone.
    if (const GcDbObjectId id = PickText(kTargetPrompt, MTextUse::kAccepted))
        SetDlgItemText(kTarget, CDrawEntity::IdToHandleText(id));
}

void CDialogAnchor::OnPickName() {
    const EditorCommandScope hidden(*this);
    const GcDbObjectId id = PickText(L"\nУкажите объект, c которого необходимо взять текст:", MTextUse::kAccepted);
    if (const auto* text = Peek<GcDbText>(id)) SetDlgItemText(kName, text->textString());
    // The name is a single line, so the line breaks of the text become spaces. At most one of the
    // two casts succeeds, and with no pick neither does.
    if (const auto* mtext = Peek<GcDbMText>(id)) SetDlgItemText(kName, Replace(mtext->text(), L"\n", L" "));
}

void AnchorManagerCommand() {
    // The object is made once and used again; only its window comes and goes. The preselection is
    // set before Create, because OnInitDialog reads it.
    if (!g_manager) g_manager = std::make_unique<CDialogAnchor>();
    g_manager->m_preselected = CDrawEntity::GetPickfirstEntity();
    if (g_manager->Create()) g_manager->ShowWindow(SW_SHOW);
}

void CloseAnchorManager() {
    if (g_manager) g_manager->DestroyWindow();
}

void ReleaseAnchorManager() {
    // The window goes first, while the object that handles its messages still exists.
    CloseAnchorManager();
    g_manager.reset();
}

}  // namespace calculator
