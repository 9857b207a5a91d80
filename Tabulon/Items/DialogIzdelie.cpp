/*
 * Lets the user describe one reinforced-concrete item and hands the result on in `params`. The
 * first showing fills `params` from the edited item's block or, for a new item, from the
 * dictionary of the drawing; DoDataExchange then moves the values between `params` and the
 * controls. ShowType looks up the page of the current kind in `typePicker`, and that page supplies
 * the picture and the list of controls to enable. What the handlers for bars, paired values and
 * paths put into the edits reaches `params` only with the next UpdateData(true). GetData makes
 * that call and looks for the mark in the drawing, CheckData tests the values, and EndOk stores
 * them for the next new item.
 */
#include "Tabulon/Items/DialogIzdelie.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Items/EntIzdelie.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

// Some of these ids are repeated as bare numbers in the AddTypeControls lists of the kind pages:
// 384 there is kS and 367 is kS3. A number changed here must be changed there too, or
// ApplyToDialog disables the control.
enum Control {
    kBrowse = 3,
    kWriteToFile = 248,
    kFile = 260,
    kLink = 265,
    kScale = 223,
    kPicture = 325,
    kChooseType = 326,
    kOptions = 378,
    kMark = 381,
    kMarkCaption = 382,
    kUnderline = 423,
    kS2Differs = 311,
    kL4Differs = 312,
    kL2Differs = 313,
    kS = 384,
    kL1 = 342,
    kL2 = 343,
    kL3 = 354,
    kL4 = 356,
    kC = 352,
    kS1 = 358,
    kS2 = 362,
    kS3 = 367,
    kLength = 379,
    kHeight = 380,
    kA1 = 375,
    kA2 = 377,
    kB1 = 369,
    kB2 = 371,
};

// The four edits of a bar: base (read-only), element, class, and the button that chooses them.
struct BarControls {
    int caption, base, element, steelClass, button;
};
// The initialisers follow the order of the struct, not that of the row on the screen: for d1 the
// element is 327 and the class 328, although BarRow shows the class first.
constexpr BarControls kD1{330, 331, 327, 328, 329};
constexpr BarControls kD2{335, 336, 332, 333, 334};
constexpr BarControls kD3{340, 341, 337, 338, 339};
constexpr BarControls kD4{349, 350, 346, 347, 348};

// A check box tells that the second value differs from the first; until it is set, the second follows the first.
struct Pair {
    int check, first, second;
};
// InitPairChecks addresses these rows by index, 0 for L3 and L4, 1 for L1 and L2, 2 for S1 and S2,
// so the order here and the comparisons there must change together.
constexpr Pair kPairs[] = {{kL4Differs, kL3, kL4}, {kL2Differs, kL1, kL2}, {kS2Differs, kS1, kS2}};

// ApplyToDialog disables each control with an id of its own that is not listed, so even OK and
// Cancel (1 and 2) have to stand here. kFile is left out because its state depends on the check
// box kWriteToFile, which ShowType applies afterwards.
const std::vector<int> kCommonControls{
    1,   2,   kOptions, kChooseType, kPicture, kMark, kUnderline, kMarkCaption, kLink,   kLength, kHeight, kB1,
    kB2, kA1, kA2,      294,         295,      368,   370,        374,          376,     330,     331,     328,
    327, 329, 340,      341,         338,      337,   339,        kWriteToFile, kBrowse, kScale};

using namespace ui;

// The base is read-only because a bar is picked as a whole in the database page behind the button;
// class and element may also be typed.
Element BarRow(const wchar_t* caption, const BarControls& bar) {
    return Row{Label(caption).Id(bar.caption), Edit(bar.base).ReadOnly().Chars(10), Edit(bar.steelClass).Chars(6),
               Edit(bar.element).Chars(5), Button(bar.button, L"...")};
}

Element Value(const wchar_t* caption, int captionId, int edit) {
    return Row{Label(caption).Id(captionId), Edit(edit).Chars(7)};
}

// The group with d5, S5 and b3 starts disabled and stays so: its ids are in neither the common
// list nor that of a kind, and DoDataExchange does not read them.
const DialogTemplate kTemplate{
    CDialogIzdelie::kTemplateId, L"Изделия КЖ.И",
    Column{
        Row{Picture(kPicture, 380, 120).AlignTop(),
            Column{Row{Label(L"Марка изделия").Id(kMarkCaption), Edit(kMark).Chars(10), Button(kChooseType, L"...")},
                   Check(kUnderline, L"Подчеркнуть"), Row{L"Масштабный коэффициент", Edit(kScale).Chars(6)},
                   Button(kOptions, L"Настройки")}
                .AlignTop()},
        Row{Column{Group{L"Продольная арматура", BarRow(L"Продольная d1", kD1), BarRow(L"Продольная d2", kD2),
                         BarRow(L"Продольная d4", kD4), Value(L"Шаг продольной арматуры S", 297, kS),
                         Row{Label(L"Отступ L1").Id(344), Edit(kL1).Chars(7), Check(kL2Differs, L"L2"),
                             Edit(kL2).Chars(7)},
                         Value(L"Отступ C", 351, kC)},
                   Group{L"Арматура пространственного каркаса",
                         Row{Label(L"Распределительная d5").Id(361), Edit(363).ReadOnly().Chars(10), Edit(355).Chars(6),
                             Edit(359).Chars(5), Button(360, L"...")},
                         Row{Label(L"Шаг распред. арматуры S5").Id(364), Edit(365).Chars(7), Label(L"b3").Id(372),
                             Edit(373).Chars(7)}}
                       .Disabled()}
                .AlignTop(),
            Column{Group{L"Поперечная арматура", BarRow(L"Поперечная d3", kD3),
                         Value(L"Шаг поперечной арматуры S3", 366, kS3),
                         Row{Label(L"Шаг на приопорном участке S1").Id(357), Edit(kS1).Chars(7),
                             Check(kS2Differs, L"S2"), Edit(kS2).Chars(7)},
                         Row{Label(L"Длина приопорного участка L3").Id(353), Edit(kL3).Chars(7),
                             Check(kL4Differs, L"L4"), Edit(kL4).Chars(7)}},
                   Group{L"Размеры и выпуски",
                         Grid{Row{Label(L"Длина L").Id(294), Edit(kLength).Chars(7), Label(L"Высота h").Id(295),
                                  Edit(kHeight).Chars(7)},
                              Row{Label(L"a1").Id(374), Edit(kA1).Chars(7), Label(L"a2").Id(376), Edit(kA2).Chars(7)},
                              Row{Label(L"b1").Id(368), Edit(kB1).Chars(7), Label(L"b2").Id(370), Edit(kB2).Chars(7)}}}}
                .AlignTop()},
        Row{Check(kWriteToFile, L"Записать в файл qor"), Edit(kFile).Grow(), Button(kBrowse, L"Обзор")},
        Row{L"Ссылка", Edit(kLink).Grow()}, OkCancel()}};

void ExchangeBar(CDataExchange& dx, const BarControls& controls, ItemBar& bar) {
    DDX_Text(dx, controls.base, bar.file);
    DDX_Text(dx, controls.steelClass, bar.steelClass);
    DDX_Text(dx, controls.element, bar.element);
}

const BarControls& BarOfButton(int button) {
    for (const BarControls* bar : {&kD1, &kD2, &kD3, &kD4})
        if (bar->button == button) return *bar;
    // Not reached from the constructor's handlers, which pass only the buttons of these four bars;
    // it merely gives the function a result for other ids.
    return kD1;
}

}  // namespace

// The handlers capture the ids by value, since the loop variables are gone by the time a control
// is used. One database page serves all four bars, so it remembers the last choice from bar to
// bar.
CDialogIzdelie::CDialogIzdelie(CWnd* parent)
    : CDialogQuorin(kTemplate, parent), basePage_(std::make_unique<CDialogDBMain>()) {
    for (const Pair& pair : kPairs) {
        OnClick(pair.check, [this, check = pair.check] { OnPairCheck(check); });
        OnChange(pair.first, [this, first = pair.first] { FollowFirstValue(first); });
    }
    for (const BarControls* bar : {&kD1, &kD2, &kD3, &kD4})
        OnClick(bar->button, [this, button = bar->button] { OnChooseBar(button); });
    OnClick(kChooseType, &CDialogIzdelie::OnChooseType);
    OnClick(kOptions, &CDialogIzdelie::OnOptions);
    OnClick(kBrowse, &CDialogIzdelie::OnBrowse);
    OnClick(kWriteToFile, &CDialogIzdelie::OnWriteToFile);
}

// Defined here, where CDialogDBMain is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
CDialogIzdelie::~CDialogIzdelie() = default;

// The kind is taken from `params.typeCode` at the time of the call, so that must be set first, as
// LoadFromItem does. The caller owns the object.
std::unique_ptr<qnIzdelie> CDialogIzdelie::CreateIzdelieEntity() {
    std::unique_ptr<qnIzdelie> item = CreateIzdelieOfKind(params.typeCode);
    if (item) item->SetDialog(*this);
    return item;
}

// A value the item dictionary lacks stays as the dialog has it. The item file and its link are kept only while the item
// is written into a file.
void CDialogIzdelie::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InDictionary(kIzdelieDict);
    settings.Value(L"ID_IZD", params.typeCode, kItemMesh);
    settings.Value(L"MARKA", params.mark, params.mark);
    settings.Value(L"ULINE", params.underline, params.underline);
    const std::pair<const wchar_t*, ItemBar*> bars[] = {
        {L"1", &params.d1}, {L"2", &params.d2}, {L"3", &params.d3}, {L"4", &params.d4}};
    // The number completes each key: d1 goes under FD1, KD1 and D1, d4 under FD4, KD4 and D4.
    for (const auto& [number, bar] : bars) {
        settings.Value(std::wstring(L"FD") + number, bar->file, bar->file);
        settings.Value(std::wstring(L"KD") + number, bar->steelClass, bar->steelClass);
        settings.Value(std::wstring(L"D") + number, bar->element, bar->element);
    }
    const std::pair<const wchar_t*, double*> reals[] = {
        {L"L1", &params.L1}, {L"L2", &params.L2}, {L"L3", &params.L3}, {L"L4", &params.L4}, {L"C", &params.C},
        {L"B1", &params.B1}, {L"B2", &params.B2}, {L"S1", &params.S1}, {L"S2", &params.S2}, {L"S3", &params.S3},
        {L"A1", &params.A1}, {L"A2", &params.A2}, {L"L", &params.L},   {L"H", &params.H}};
    for (const auto& [key, value] : reals) settings.Value(key, *value, *value);
    const bool kept = settings.IsLoading() || params.writeToFile;
    // Local copies let a saving without writeToFile hand over empty texts while `params` keeps
    // what was typed. The empty file met at the next loading makes OnInitDialog clear writeToFile
    // and propose a name.
    std::wstring file = kept ? params.file : L"";
    std::wstring link = kept ? params.link : L"";
    settings.Value(L"File", file, file);
    settings.Value(L"Link", link, link);
    if (settings.IsLoading()) {
        params.file = file;
        params.link = link;
    }
    // The scale goes through the exchange that was passed in, not through the item dictionary.
    exchange.Scale(params.scale);
}

// The block reference must carry the type code of an item, while the code on its block definition
// tells the kind. A trial object proves that the kind can be drawn before `params.typeCode` is
// touched. If reading the definition fails after that, the changed kind does no harm in
// OnInitDialog, which then loads the settings over it.
bool CDialogIzdelie::LoadFromItem() {
    const auto* item = Peek<GcDbBlockReference>(editedItem);
    if (!item || GetQuorinTypeCode(editedItem) != kTypeItem) return false;
    const GcDbObjectId definition = item->blockTableRecord();
    const int kind = GetQuorinTypeCode(definition);
    if (!CreateIzdelieOfKind(kind)) return false;
    params.typeCode = kind;
    std::unique_ptr<qnIzdelie> reader = CreateIzdelieEntity();
    reader->blockId = definition;
    if (!reader->GetXDataFromDefBlock()) return false;
    // Handed over before the options dialog can open, because its OnInitDialog loads the settings
    // and skips the outlets only when outletsGiven is set.
    options.outlets = reader->outlets;
    options.outletsGiven = true;
    options.editsExistingItem = true;
    return true;
}

// Values are loaded before the base creates its state and before UpdateData(false) shows them;
// ShowType comes last because it reads check boxes that must already be filled.
bool CDialogIzdelie::OnInitDialog() {
    basePage_->alone = true;
    basePage_->linked = false;
    if (!loaded_) {
        loaded_ = true;
        // An object that cannot be read is dropped here, so the code below treats the dialog as
        // one for a new item and IsMarkDrawn leaves nothing out of its search.
        if (editedItem && !LoadFromItem()) editedItem = {};
        if (editedItem) {
            typeCodeOnOpening = params.typeCode;
            scaleOnOpening = params.scale;
        } else {
            ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
            // Must follow the loading, which would otherwise put the old mark back.
            params.mark = IncrementTrailingNumber(params.mark);
        }
        if (params.file.empty()) {
            params.writeToFile = false;
            // The last four characters are taken for the extension: "plan.dwg" has 8, the left 4
            // remain, and the proposal is "plan.qor". An unnamed drawing, or a name of four
            // characters or fewer, leaves the file empty.
            const GcApDocument* document = curDoc();
            if (document && document->isNamed() && Length(document->fileName()) > 4)
                params.file = Left(document->fileName(), Length(document->fileName()) - 4) + L".qor";
        }
    }
    // Not the base's: it would load the settings again over what the user has typed.
    CGcUiDialog::OnInitDialog();
    UpdateData(false);
    // A kind that no page knows falls back to the mesh, so that ShowType finds a descriptor.
    if (!typePicker.FindType(params.typeCode)) params.typeCode = kItemMesh;
    ShowType();
    return true;
}

// The order matters. FindType sets the index on which the control list depends, ApplyToDialog then
// enables or disables by that list, kFile is corrected after it, and InitPairChecks comes last
// because it asks which check boxes are enabled.
void CDialogIzdelie::ShowType() {
    typeDescriptor = typePicker.FindType(params.typeCode);
    if (!typeDescriptor) return;
    Item<CStatic>(kPicture).SetBitmap(LoadPicture(typeDescriptor->chosenBitmap));
    SetupTypeControls();
    typeDescriptor->ApplyToDialog(*this);
    EnableDlgItem(kFile, IsDlgButtonChecked(kWriteToFile) != 0);
    InitPairChecks();
}

// The controls that every kind uses, and those of the kind of the descriptor.
void CDialogIzdelie::SetupTypeControls() {
    typeDescriptor->SetupControls(kCommonControls);
}

void CDialogIzdelie::DoDataExchange(CDataExchange& dx) {
    DDX_Scale(dx, kScale, params.scale);
    DDX_Text(dx, kMark, params.mark);
    DDX_Check(dx, kUnderline, params.underline);
    ExchangeBar(dx, kD1, params.d1);
    ExchangeBar(dx, kD2, params.d2);
    ExchangeBar(dx, kD3, params.d3);
    ExchangeBar(dx, kD4, params.d4);
    // Disabled edits are exchanged as well, which is how an L4 that follows L3 reaches `params`.
    // Each first value stands before its second, so that the second's own value is written after
    // FollowFirstValue may have copied the first over it.
    const std::pair<int, double*> values[] = {
        {kS, &params.S},      {kL1, &params.L1}, {kL2, &params.L2}, {kL3, &params.L3}, {kL4, &params.L4},
        {kC, &params.C},      {kS1, &params.S1}, {kS2, &params.S2}, {kS3, &params.S3}, {kLength, &params.L},
        {kHeight, &params.H}, {kA1, &params.A1}, {kA2, &params.A2}, {kB1, &params.B1}, {kB2, &params.B2}};
    for (const auto& [id, value] : values) DDX_Text(dx, id, *value);
    DDX_Check(dx, kWriteToFile, params.writeToFile);
    DDX_Path(dx, kFile, params.file);
    DDX_Text(dx, kLink, params.link);
}

// The check boxes are not stored but derived: with L3 = 500 and L4 = 500 the box is cleared and L4
// is locked to L3; with L4 = 600 it is set and L4 can be edited.
void CDialogIzdelie::InitPairChecks() {
    const std::pair<const Pair*, bool> differs[] = {{&kPairs[0], params.L4 != params.L3},
                                                    {&kPairs[1], params.L2 != params.L1},
                                                    {&kPairs[2], params.S2 != params.S1}};
    for (const auto& [pair, different] : differs) {
        // A pair that the kind does not use has a disabled check box; it is passed over, and
        // ApplyToDialog has already disabled its second edit.
        if (!GetDlgItem(pair->check) || !GetDlgItem(pair->check)->IsWindowEnabled()) continue;
        CheckDlgButton(pair->check, different ? 1 : 0);
        // Setting a check box from code does not count as a click, so the handler is called
        // directly to bring the second edit into line.
        OnPairCheck(pair->check);
    }
}

void CDialogIzdelie::OnPairCheck(int check) {
    for (const Pair& pair : kPairs) {
        if (pair.check != check) continue;
        const bool set = IsDlgButtonChecked(check) != 0;
        // Both conditions are needed: a set box that is itself disabled must not open the edit of
        // a pair foreign to the kind.
        EnableDlgItem(pair.second, set && GetDlgItem(check)->IsWindowEnabled());
        if (!set) SetDlgItemText(pair.second, GetDlgItemText(pair.first));
    }
}

// Runs on each change of a first value. Only the first edits are watched, so writing the second
// does not call back here.
void CDialogIzdelie::FollowFirstValue(int first) {
    for (const Pair& pair : kPairs) {
        if (pair.first == first && !IsDlgButtonChecked(pair.check)) SetDlgItemText(pair.second, GetDlgItemText(first));
    }
}

void CDialogIzdelie::OnChooseBar(int button) {
    const BarControls& controls = BarOfButton(button);
    CDialogDBMain& page = *basePage_;
    // With an empty base the page keeps what it last held, so the previous choice is offered for a
    // bar not yet filled.
    if (!GetDlgItemText(controls.base).empty()) {
        page.baseName = GetDlgItemText(controls.base);
        page.className = GetDlgItemText(controls.steelClass);
        page.element = GetDlgItemText(controls.element);
    }
    // Cancelling leaves the three edits as they were.
    if (page.DoModal() != IDOK) return;
    SetDlgItemText(controls.base, page.baseName);
    SetDlgItemText(controls.steelClass, page.className);
    SetDlgItemText(controls.element, page.element);
}

void CDialogIzdelie::OnChooseType() {
    // Looked up anew so that the picker opens on the tab and button of the present kind, even
    // after an earlier visit was cancelled with another button pressed.
    typeDescriptor = typePicker.FindType(params.typeCode);
    typePicker.chosenPage = typeDescriptor;
    if (typePicker.DoModal() != IDOK || !typePicker.chosenPage) return;
    params.typeCode = typePicker.chosenPage->chosenCode;
    ShowType();
}

// Only the scale edit is rewritten, whether the options were accepted or cancelled.
// UpdateData(false) would put the older `params` over everything typed since.
void CDialogIzdelie::OnOptions() {
    options.DoModal();
    params.scale = CDrawEntity::GetQuorinScale(params.scale);
    SetDlgItemText(kScale, SystemUtil::DoubleToText(params.scale));
}

void CDialogIzdelie::OnBrowse() {
    const auto file = AskOpenFileName({.filter = L"Файлы базы изделий (*.qor)|*.qor||", .defaultExtension = L"qor"});
    if (file) ShowPath(Item(kFile), *file);
}

void CDialogIzdelie::OnWriteToFile() {
    EnableDlgItem(kFile, IsDlgButtonChecked(kWriteToFile) != 0);
}

// The transfer comes first, because IsMarkDrawn compares `params.mark` and must see the mark just
// typed; invalid input ends the test before the drawing is searched.
bool CDialogIzdelie::GetData() {
    return UpdateData(true) && !IsMarkDrawn();
}

bool CDialogIzdelie::CheckData() {
    // An empty text means that nothing is wrong.
    const std::wstring problem = CheckItemParams(params);
    return problem.empty() || Refuse(problem);
}

// An edited item is stored too, so the next new item starts from its values.
bool CDialogIzdelie::EndOk() {
    ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
    EndDialog(IDOK);
    return true;
}

bool CDialogIzdelie::IsMarkDrawn() {
    // The filter narrows the search to block references with this application's data; the type
    // code then separates items from its other objects.
    const SelectionSet items = gcedSSGetAll({{kDxfStart, L"INSERT"}, {kDxfRegAppName, kQuorinApp}});
    for (const GcDbObjectId id : items) {
        // The edited item is left out, or it could never keep its own mark.
        if (id == editedItem || GetQuorinTypeCode(id) != kTypeItem) continue;
        const auto* item = Peek<GcDbBlockReference>(id);
        if (!item) continue;
        const ValueList chain = CDrawEntity::GetXData(item->blockTableRecord());
        // The mark is the third entry of the data on the block definition, not on the reference.
        // The size is tested before index 2 is read, and the code before the entry is taken as
        // text.
        if (chain.size() > 2 && chain[2].code == kDxfXdAsciiString && chain[2].asText() == params.mark) {
            MessageBox(L"Изделие " + params.mark + L" уже вычерчено.");
            return true;
        }
    }
    return false;
}

}  // namespace tabulon
