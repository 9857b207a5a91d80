/*
 * Asks for the description of a room and for the layers, sizes and finish with which its contour,
 * text and block are made. Without a block to edit, the fields start from the stored settings;
 * with one, LoadSettings then replaces the description by the attributes of that block.
 * DoDataExchange moves values between controls and fields, and AttributeValue turns the
 * description into attribute texts for the code that fills or changes a block.
 */
#include "Calculator/Rooms/DialogArchArea.h"

#include "Calculator/Rooms/Rooms.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

using namespace ui;

// The template, DoDataExchange and OnInitDialog refer to a control by the same id. A control left
// out of DoDataExchange would appear in the dialog, but what the user enters there would not reach
// a field.
enum Control {
    kBlock = 212,
    kWithBlock = 214,
    kSeparateUnderline = 216,
    kScale = 219,
    kTextHeight = 220,
    kCross = 221,
    kBlockLayer = 223,
    kTextLayer = 224,
    kContourLayer = 225,
    kThickness = 227,
    kNumber = 228,
    kName = 229,
    kCategory = 230,
    kUseful = 236,
    kNormed = 237,
    kLiving = 238,
    kDeleteContour = 243,
    kSelectObject = 245,
};

// Compared as a whole with the tags of the block, so the spelling has to be that of the block
// definition.
constexpr std::wstring_view kNameTag = L"НАИМЕНОВАНИЕ";
constexpr std::wstring_view kCategoryTag = L"КАТЕГОРИЯ";

const DialogTemplate kTemplate{
    204, L"Площадь помещения",
    Column{
        Row{Check(kWithBlock, L"Установить номер (наименование) помещения блоком с именем"),
            Combo(kBlock).Width(130).Grow()},
        Grid{Row{L"Номер помещения", Edit(kNumber), L"Категория", Edit(kCategory)},
             Row{L"Наименование", Edit(kName).Grow().Span(3)}},
        Check(kUseful, L"Включать в ПОЛЕЗНУЮ площадь"),
        Check(kNormed, L"Включать в РАСЧЕТНУЮ (НОРМИРУЕМУЮ) площадь"),
        Check(kLiving, L"Включать в ЖИЛУЮ площадь"),
        Check(kSelectObject, L"Выбрать объекты с площадью (полилиния, штриховка)"),
        Row{Button(kCollapseButton, L"> <"), Stretch(), DefaultButton(IDOK, L"OK").Width(96)},
        Line(kCollapseLine),
        Row{L"Слой для контура", Combo(kContourLayer).Sorted()},
        Row{L"Слой для блока, содержащего номер помещения", Combo(kBlockLayer).Sorted()},
        Row{L"Слой для текста, содержащего значение площади", Combo(kTextLayer).Sorted()},
        Check(kSeparateUnderline,
              L"Если требуется подчеркнуть значение площади, делать это отдельной от текста линией"),
        Check(kDeleteContour,
              L"Удалить новый контур, который был создан за вычетом отделки  (При включении данной опции использование "
              L"полей невозможно)")
            .Wrap(420),
        Grid{Row{L"Толщина отделки", Edit(kThickness), L"Перекрестье", Edit(kCross)},
             Row{L"Высота текста", Edit(kTextHeight), L"Масштаб", Edit(kScale)}},
        Row{SaveDefaultButton(), Stretch()},
    }};

}  // namespace

CDialogArchArea::CDialogArchArea(GcDbObjectId editBlock) : CDialogQuorin(kTemplate), editBlock_(editBlock) {}

// An empty optional differs from an empty string: EditRoomBlock skips the attribute for the first
// and writes the second. Tags are compared exactly, case included.
std::optional<std::wstring> CDialogArchArea::AttributeValue(std::wstring_view tag) const {
    if (tag == kNumberTag) return number_;
    if (tag == kNameTag) return name_;
    if (tag == kCategoryTag) return category_;
    // The bool is promoted to int, so the text is "1" or "0". The area sum multiplies by this
    // number.
    if (tag == kUsefulTag) return std::to_wstring(useful_);
    // A block may carry either of the two tags for this class, so both answer with the same flag.
    if (tag == kNormedTag || tag == kOtherNormedTag) return std::to_wstring(normed_);
    if (tag == kLivingTag) return std::to_wstring(living_);
    return {};
}

void CDialogArchArea::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kWithBlock, withBlock);
    DDX_CBString(dx, kBlock, blockName);
    DDX_Text(dx, kNumber, number_);
    DDX_Text(dx, kName, name_);
    DDX_Text(dx, kCategory, category_);
    DDX_Check(dx, kUseful, useful_);
    DDX_Check(dx, kNormed, normed_);
    DDX_Check(dx, kLiving, living_);
    DDX_Check(dx, kSelectObject, selectObject);
    DDX_CBString(dx, kContourLayer, contourLayer);
    DDX_CBString(dx, kBlockLayer, m_strLayer);
    DDX_CBString(dx, kTextLayer, textLayer);
    DDX_Check(dx, kSeparateUnderline, separateUnderline);
    DDX_Check(dx, kDeleteContour, deleteContour);
    DDX_Text(dx, kThickness, finishThickness);
    DDX_Text(dx, kCross, crossSize);
    DDX_Text(dx, kTextHeight, m_dTHeigh);
    DDX_Scale(dx, kScale, scale_);
}

void CDialogArchArea::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scale_);
    // Number, name, category and classes belong to one room and are no default for others, so they
    // are left out when the user saves defaults. The scale above and the drawing settings below
    // are exchanged in both cases.
    if (!settings.IsSavingAsDefault()) {
        settings.Value(L"Area_Number", number_, L"1");
        settings.Value(L"Area_Name", name_);
        settings.Value(L"Area_Kat", category_);
        settings.Value(L"Area_ChG", living_, false);
        settings.Value(L"Area_ChP", useful_, false);
        settings.Value(L"Area_ChN", normed_, false);
        settings.Value(L"Area_Circle", withBlock, true);
        settings.Value(L"Area_Sel", selectObject, false);
    }
    settings.Value(L"Area_THeigh", m_dTHeigh, 3);
    settings.Value(L"Area_Offset", finishThickness, 20);
    settings.Value(L"Area_Cross", crossSize, 2);
    settings.Value(L"Area_DelN", deleteContour, false);
    settings.Value(L"Area_ULine", separateUnderline, true);
    settings.Value(L"Area_LayC", m_strLayer);
    settings.Value(L"Area_LayA", textLayer);
    settings.Value(L"Area_LayK", contourLayer);
    settings.Value(L"Area_Block", blockName, L"qnAreaNumber");
}

// The order matters: the stored settings come first and the attributes of the block then overwrite
// the description. The other way round, the dialog would show the room entered last instead of the
// block being edited.
void CDialogArchArea::LoadSettings() {
    CDialogQuorin::LoadSettings();
    LoadTextSettings();
    if (!editBlock_) return;
    const auto text = [this](std::wstring_view tag) { return BlockUtil::GetAttributeText(editBlock_, tag); };
    number_ = text(kNumberTag);
    name_ = text(kNameTag);
    category_ = text(kCategoryTag);
    useful_ = ToInt(text(kUsefulTag)) != 0;
    // One non-zero value under either tag is enough to tick the box.
    normed_ = ToInt(text(kNormedTag)) != 0 || ToInt(text(kOtherNormedTag)) != 0;
    living_ = ToInt(text(kLivingTag)) != 0;
}

// Those of the annotation symbols.
void CDialogArchArea::LoadTextSettings() {
    const SettingsExchange settings(SettingsExchange::kLoad);
    settings.Value(L"WFactor_DO", m_dWFactor, kFromTextStyle);
    settings.Value(L"Oblique_DO", m_dOblique, kFromTextStyle);
    settings.Value(L"ColTT_DO", m_nColTT, kKeepCurrent);
    settings.Value(L"WidTT_DO", m_nWidTT, kKeepCurrent);
    m_idTextStyle = CDrawEntity::GetTextStyleIdFromDict(L"TextStyleId_DO");
    // Comes last because it works from the style id and the two values read above.
    CDrawEntity::FillTextStyleDefaults(m_idTextStyle, m_dOblique, m_dWFactor);
}

bool CDialogArchArea::OnInitDialog() {
    if (editBlock_) {
        // The contour and the area text already exist when a block is edited, so the controls that
        // say how to make them are switched off.
        EnableDlgItem({kSaveDefaultButton, kContourLayer, kBlockLayer, kTextLayer, kThickness, kTextHeight, kScale,
                       kSelectObject},
                      false);
    } else {
        // The lists are filled before the base class call at the end, so that the stored layer and
        // block names find their entries when the fields are put into the controls.
        for (const int combo : {kContourLayer, kBlockLayer, kTextLayer})
            CDrawEntity::FillLayerCombo(Item<CComboBox>(combo));
        CDrawEntity::FillBlockFileCombo(kRoomBlockPrefix, Item<CComboBox>(kBlock), BlockListMode::kFileTitles);
        SetDlgItemText(IDOK, L"Установить");
    }
    return CDialogQuorin::OnInitDialog();
}

// When a block is edited, the dialog closes before the checks and without the base class, because
// nothing is drawn with the other settings. Otherwise a failed check gives the result of Refuse,
// and the base class has the last word.
bool CDialogArchArea::EndOk() {
    if (editBlock_) {
        EndDialog(IDOK);
        return true;
    }
    // Block name and room name matter only if a block will be inserted, so without that choice
    // both may stay empty.
    if (withBlock && blockName.empty()) return Refuse(L"Не задано имя блока.");
    if (withBlock && name_.empty()) return Refuse(L"Не задано наименование помещения");
    if (m_dTHeigh <= 0) return Refuse(L"Высота должна быть больше 0");
    if (category_.empty()) category_ = L" ";  // or the block would show its default
    return CDialogQuorin::EndOk();
}

}  // namespace calculator
