#include "Folio/DialogMainDraw.h"

#include "Folio/LispProgram.h"
#include "Platform/Database/Database.h"
#include "Platform/Editor/Preview.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Graphics/PictureDecoder.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace folio {
namespace {

enum ControlId {
    kFiles = 201,
    kAnimation = 202,
    kViews = 203,
    kViewsLabel = 204,
    kExplode = 205,
    kTable = 207,
    kScale = 208,
    kPreview = 209,
    kTree = 212,
};

constexpr int kDefaultPicture = 4;
constexpr CSize kPreviewSize{400, 300};
constexpr int kListWidth = 190;
constexpr int kColumnWidth = 50;

constexpr std::wstring_view kGroupKey = L"FQB_Group";
constexpr std::wstring_view kFileKey = L"FQB_File";
constexpr std::wstring_view kViewKey = L"FQB_Vyd";
constexpr std::wstring_view kScaleKey = L"FQB_Scale";

using namespace ui;

const DialogTemplate kTemplate{
    200, L"Folio",
    Column{Row{Column{L"Папка", Control<CListCtrl>(kTree).Style(LVS_NOCOLUMNHEADER).Width(kListWidth)},
               Column{L"Файл", ListBox(kFiles).Sorted().Width(kListWidth), Label(kViewsLabel, L"Вид"),
                      ListBox(kViews).Width(kListWidth)},
               Overlay{Picture(kPreview, kPreviewSize.cx, kPreviewSize.cy),
                       Picture(kAnimation, kPreviewSize.cx, kPreviewSize.cy).Hidden()}},
           Control<CListCtrl>(kTable).Height(170),
           Row{L"Масштаб", Edit(kScale), Check(kExplode, L"Расчленить").Hidden(), Stretch(),
               Button(CDialogMainDraw::kOpenButton, L"Открыть").Hidden(), DefaultButton(IDOK, L"Вставить"),
               Button(IDCANCEL, L"Отмена")}}};

CBitmap ShrunkToPreview(const CBitmap& picture) {
    const double excess = std::max(1.0 * picture.Width() / kPreviewSize.cx, 1.0 * picture.Height() / kPreviewSize.cy);
    const auto shrunk = [excess](int side) { return std::max(static_cast<int>(side / excess), 1); };
    return excess > 1 ? picture.Scaled({shrunk(picture.Width()), shrunk(picture.Height())}) : picture;
}

}  // namespace

CDialogMainDraw::CDialogMainDraw(std::wstring libraryRoot) : CDialog(kTemplate), root_(std::move(libraryRoot)) {
    OnNotification(kTree, FLN_SELCHANGED, &CDialogMainDraw::OnFolderChanged);
    OnSelChange(kFiles, &CDialogMainDraw::OnFileChanged);
    OnSelChange(kViews, &CDialogMainDraw::OnViewChanged);
    OnClick(IDOK, [this] { OnInsertOrOpen(false); });
    OnClick(kOpenButton, [this] { OnInsertOrOpen(true); });
}

CDialogMainDraw::~CDialogMainDraw() = default;

void CDialogMainDraw::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kTree, tree_);
    DDX_Control(dx, kTable, table_);
    DDX_Control(dx, kAnimation, animation_);
    DDX_Text(dx, kScale, scale_);
}

bool CDialogMainDraw::OnInitDialog() {
    CDialog::OnInitDialog();
    table_.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    tree_.FillTree(root_);
    ShowPicture({});
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    return true;
}

// What was chosen last belongs to the drawing alone; the scale is read like any setting, from the drawing scale when
// none is stored, and kept by the drawing too. Loading shows the choice again, group, file and view in turn.
void CDialogMainDraw::ExchangeSettings(const SettingsExchange& settings) {
    const SettingsExchange drawing = settings.InSection(SettingsExchange::kDrawingOnly);
    std::wstring group = tree_.GetTreePath();
    std::wstring file = Item<CListBox>(kFiles).GetCurText();
    std::wstring view = choice_.view;
    drawing.Value(kGroupKey, group);
    drawing.Value(kFileKey, file);
    drawing.Value(kViewKey, view);
    settings.DrawingValue(kScaleKey, scale_, CDrawEntity::GetQuorinScale());
    if (!settings.IsLoading()) return;
    UpdateData(false);
    tree_.SelectTreePath(group);
    if (SelectEntry(kFiles, file)) OnFileChanged();
    if (SelectEntry(kViews, view)) OnViewChanged();
}

bool CDialogMainDraw::SelectEntry(int listId, std::wstring_view text) {
    if (text.empty()) return false;
    auto& list = Item<CListBox>(listId);
    return list.SetCurSel(list.FindStringExact(-1, text)) >= 0 || list.SelectString(-1, text) >= 0;
}

void CDialogMainDraw::OnFolderChanged() {
    ForgetItem();
    auto& files = Item<CListBox>(kFiles);
    files.ResetContent();
    for (const LibraryItem& item : ListItems(tree_.GetItemPath())) files.AddString(item.name, item.kind);
}

void CDialogMainDraw::OnFileChanged() {
    const auto& files = Item<CListBox>(kFiles);
    if (files.GetCurSel() < 0) return;
    ForgetItem();
    const std::wstring path = os::JoinPath(tree_.GetItemPath(), files.GetCurText());
    if (files.GetItemData(files.GetCurSel()) == kDrawingItem) {
        ChooseDrawing(path + L".dwg");
    } else {
        ChooseDescription(path + L".txt");
    }
}

void CDialogMainDraw::OnViewChanged() {
    if (const std::wstring view = Item<CListBox>(kViews).GetCurText(); !view.empty()) ChooseView(view);
}

void CDialogMainDraw::OnInsertOrOpen(bool open) {
    if (!UpdateData()) return;
    if (table_.GetFChildCount(kRootRow) > 0 && !table_.GetFocusFRow()) {
        MessageBox(L"Не выбрана запись.");
        return;
    }
    // The view "Главный" of an item that lists none is shown, but only a drawing of it can be confirmed unchosen.
    const std::wstring view = Item<CListBox>(kViews).GetCurText();
    if (view.empty() && view_.insertPath.empty()) {
        MessageBox(L"Не выбран вид.");
        return;
    }
    if (scale_ <= 0) {
        MessageBox(L"Масштаб должен быть больше 0.", MB_ICONERROR);
        return GotoDlgCtrl(kScale);
    }
    choice_ = {view_.insertPath, view, FilledProgram(), scale_, IsDlgButtonChecked(kExplode) != 0};
    ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
    EndDialog(open ? kOpenButton : IDOK);
}

void CDialogMainDraw::ForgetItem() {
    drawing_.reset();
    description_.reset();
    view_ = {};
    Item<CListBox>(kViews).ResetContent();
    table_.DeleteFRow(kRootRow);
    while (table_.GetFColumnCount() > 0) table_.DeleteFColumn(0);
    ShowPicture({});
}

// The drawing is read once, for its own preview, the list of its blocks and theirs.
void CDialogMainDraw::ChooseDrawing(const std::wstring& path) {
    view_.insertPath = path;
    ShowDlgItem({kExplode, kOpenButton}, true);
    drawing_ = SystemUtil::OpenSideDatabase(path);
    if (!drawing_) return;
    for (const std::wstring& block : ListDrawingBlocks(*drawing_)) Item<CListBox>(kViews).AddString(block);
    ShowBlockPreview(drawing_->modelSpaceId());
}

void CDialogMainDraw::ChooseDescription(const std::wstring& path) {
    description_ = CFolioFile::Load(path);
    if (!description_) return;
    const std::vector<std::wstring> views = description_->Views();
    for (const std::wstring& view : views) Item<CListBox>(kViews).AddString(view);
    if (views.empty()) ChooseView(CFolioFile::kImplicitView);
    FillDimensionTable();
}

void CDialogMainDraw::ChooseView(std::wstring_view view) {
    if (drawing_) {
        ShowBlockPreview(drawing_->blockTable().getAt(view));
    } else if (description_) {
        view_ = description_->SelectView(view);
        ShowDlgItem({kExplode, kOpenButton}, IsDrawingPath(view_.insertPath));
        ShowPreview(view_.previewPath);
    }
}

void CDialogMainDraw::FillDimensionTable() {
    for (const std::vector<std::wstring>& fields : description_->Dimensions()) {
        if (table_.GetFColumnCount() == 0) {
            for (const std::wstring& header : fields) {
                const int captionWidth = table_.GetFont().TextExtent(header + L"MM").cx;
                table_.InsertFColumn(-1, header, std::max(kColumnWidth, captionWidth));
            }
            continue;
        }
        // Each row goes in front of the others: the table shows the file's rows last line first.
        const POSITION row = table_.InsertFRow(kRootRow, FLIP_FIRST);
        for (int column = 0; column < std::ssize(fields); ++column) table_.SetFItemText(row, column, fields[column]);
    }
}

std::vector<std::wstring> CDialogMainDraw::FilledProgram() const {
    TemplateValues values{tree_.GetItemPath(), GetDlgItemText(kScale), {}, {}};
    const POSITION row = table_.GetFocusFRow();
    for (int column = 0; row && column < table_.GetFColumnCount(); ++column) {
        values.headers.push_back(table_.GetFColumnText(column));
        values.row.push_back(table_.GetFItemText(row, column));
    }
    return FillTemplate(view_.lispLines, values);
}

void CDialogMainDraw::ShowPreview(const std::wstring& path) {
    if (IsDrawingPath(path)) {
        const auto drawing = SystemUtil::OpenSideDatabase(path);
        return ShowBlockPreview(drawing ? drawing->modelSpaceId() : GcDbObjectId());
    }
    const std::string file = os::ReadFile(path).value_or("");
    if (!PlayAnimation(file)) ShowPicture(ShrunkToPreview(DecodePicture(file)));
}

// The control takes the size of what it loads, and cannot shrink it: a large animation is left to be shown as a still.
bool CDialogMainDraw::PlayAnimation(std::string_view pictureFile) {
    if (!animation_.LoadFromMemory(pictureFile) || !animation_.IsAnimatedGif()) return false;
    const CSize size = animation_.GetClientRect().Size();
    if (size.cx > kPreviewSize.cx || size.cy > kPreviewSize.cy) return false;
    ShowDlgItem(kPreview, false);
    ShowDlgItem(kAnimation, true);
    return animation_.Draw();
}

void CDialogMainDraw::ShowBlockPreview(GcDbObjectId blockId) {
    ShowPicture(gcdbGetBlockPreview(blockId, kPreviewSize));
}

void CDialogMainDraw::ShowPicture(const CBitmap& picture) {
    animation_.Clear();
    ShowDlgItem(kAnimation, false);
    ShowDlgItem(kPreview, true);
    Item<CStatic>(kPreview).SetBitmap(picture.IsEmpty() ? LoadPicture(kDefaultPicture) : picture);
}

}  // namespace folio
