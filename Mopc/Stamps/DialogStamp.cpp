#include "Mopc/Stamps/DialogStamp.h"

#include "Mopc/Core/EditPrompt.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

constexpr std::wstring_view kOrgNameKey = L"ST_ORGNAME";
constexpr std::wstring_view kNoOrgName = L"$";
constexpr double kCellMargins = 2;

constexpr int kFirstScopeRadio = 252;

const DialogTemplate kSetPropTemplate{
    257, L"Задание свойств штампу",
    ui::Column{ui::Radio(kFirstScopeRadio, L"Только атрибутам блока"), ui::Radio(253, L"Только тексту внутри блока"),
               ui::Radio(255, L"И атрибутам, и тексту внутри блока"), ui::OkCancel()}};

class CDialogSetProp : public CDialog {
public:
    enum Scope { kAttributes, kBlockTexts, kBoth };

    explicit CDialogSetProp(CWnd* parent) : CDialog(kSetPropTemplate, parent) {}

    int scope = kBoth;

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Radio(dx, kFirstScopeRadio, scope); }
};

// Calls `change(attribute, scale of the stamp)` with each attribute open for writing.
template <class Change>
void ChangeAttributes(GcDbObjectId stampId, const Change& change) {
    const auto stamp = Open<GcDbBlockReference>(stampId, kForWrite);
    if (!stamp) return;
    stamp->assertWriteEnabled();
    for (const GcDbObjectId id : stamp->attributeIds())
        if (auto attribute = Open<GcDbAttribute>(id, kForWrite)) change(*attribute, std::abs(stamp->scaleFactors().sx));
}

GcDbObjectIdArray EntitiesOf(GcDbObjectId blockId) {
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    return block ? block->entityIds() : GcDbObjectIdArray();
}

// The last multi-line text of a definition.
GcDbObjectId OrgNameText(GcDbObjectId blockId) {
    GcDbObjectId found;
    for (const GcDbObjectId id : EntitiesOf(blockId))
        if (Peek<GcDbMText>(id)) found = id;
    return found;
}

// A long text is narrowed to its cell; a short one gets the width factor of its style back.
void FitAttributeText(GcDbAttribute& attribute, const StampField& field, double scale) {
    if (field.text == kMixedValue || BlockUtil::GetTextValue(attribute, kFieldCode) == field.text) return;
    attribute.setTextString(field.text);
    const double width = CDrawEntity::GetTextExtentsOfText(attribute).x;
    if (width == 0) return;
    const double usual = CDrawEntity::GetTextStyleData(attribute.textStyle()).value_or(TextStyleInfo{}).widthFactor;
    attribute.setWidthFactor(std::min((field.width - kCellMargins) * scale * attribute.widthFactor() / width, usual));
}

// A scale of 0 leaves the height alone.
void SetProperties(GcDbText& text, const StampTextProperties& properties, double scale) {
    if (properties.widthFactor > 0) text.setWidthFactor(properties.widthFactor);
    if (properties.oblique >= 0) text.setOblique(CDrawEntity::DegToRad(properties.oblique));
    if (properties.height * scale > 0) text.setHeight(properties.height * scale);
    if (properties.styleId) text.setTextStyle(properties.styleId);
}

void SetBlockTextProperties(GcDbObjectId blockId, const StampTextProperties& properties) {
    for (const GcDbObjectId id : EntitiesOf(blockId)) {
        if (Peek<GcDbAttributeDefinition>(id)) continue;
        if (auto text = Open<GcDbText>(id, kForWrite, kEvenIfLocked)) SetProperties(*text, properties, 1);
        if (auto text = Open<GcDbMText>(id, kForWrite, kEvenIfLocked)) {
            if (properties.height > 0) text->setTextHeight(properties.height);
            if (properties.styleId) text->setTextStyle(properties.styleId);
        }
    }
}

}  // namespace

CDialogStamp::CDialogStamp(StampReader reader) : CGcUiDialog(kStampTemplate), reader_(std::move(reader)) {
    const bool english =
        reader_.hasEnglish && MessageBox(L"Язык атрибутов русский?", MB_YESNO | MB_ICONQUESTION) != IDYES;
    fields_ = BuildFieldMap(english ? L"-EN" : L"");
    for (StampField& field : fields_) field.text = reader_.values[field.tag];
    ReadOrgName();

    OnClick(IDOK, &CDialogStamp::OnApply);
    OnClick(kStampSetProperties, [this] { ApplyTextProperties(); });
}

bool CDialogStamp::OnInitDialog() {
    auto& styles = Item<CComboBox>(kStampStyle);
    CDrawEntity::FillTextStyleCombo(styles, false);
    styles.SetCurSel(-1);
    return CGcUiDialog::OnInitDialog();
}

void CDialogStamp::DoDataExchange(CDataExchange& dx) {
    for (StampField& field : fields_) DDX_Text(dx, field.control, field.text);
    DDX_Text(dx, kStampOrganisation, organisation_);
    DDX_Text(dx, kStampOblique, properties_.oblique);
    DDX_Text(dx, kStampWidthFactor, properties_.widthFactor);
    DDX_Text(dx, kStampHeight, properties_.height);
    properties_.styleId = CDrawEntity::GetSelectedComboId(Item<CComboBox>(kStampStyle));
}

bool CDialogStamp::PreTranslateMessage(const MSG& message) {
    if (IsKeyDown(VK_CONTROL)) {
        if (message.message == WM_LBUTTONDBLCLK) OnCtrlDoubleClick();
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
            OnApply();
            PostCommand(IDCANCEL);
            return true;
        }
    }
    return CGcUiDialog::PreTranslateMessage(message);
}

void CDialogStamp::OnCancel() {
    EndEditPrompt(*this);
}

const StampField* CDialogStamp::FindField(std::wstring_view tag) const {
    const auto found = std::ranges::find(fields_, ToUpper(tag), &StampField::tag);
    return found == fields_.end() ? nullptr : &*found;
}

void CDialogStamp::ReadOrgName() {
    std::wstring name(reader_.fromSettings ? CDrawEntity::GetSettingString(kStampSection, kOrgNameKey, kNoOrgName)
                                           : kNoOrgName);
    if (name == kNoOrgName) {
        const auto* text = Peek<GcDbMText>(OrgNameText(StampDefinitions(reader_.stamps.front()).front()));
        name = text ? text->contents() : L"";
    }
    organisation_ = ToEditLines(CDrawEntity::ConvertMTextBreaks(name, CDrawEntity::kFromMText));
}

void CDialogStamp::WriteOrgName() const {
    const std::wstring name = CDrawEntity::ConvertMTextBreaks(FromEditLines(organisation_), CDrawEntity::kToMText);
    const GcDbObjectIdArray first = StampDefinitions(reader_.stamps.front());
    for (const GcDbObjectId stamp : reader_.stamps) {
        const GcDbObjectIdArray definitions = StampDefinitions(stamp);
        if (definitions.empty() || first.empty() || definitions.front() != first.front()) continue;
        for (const GcDbObjectId definition : definitions)
            CDrawEntity::SetTextOfObject(OrgNameText(definition), name, true);
    }
    CDrawEntity::SetSettingString(kStampSection, kOrgNameKey, name);
}

void CDialogStamp::OnApply() {
    const DocumentLock lock;
    if (!UpdateData() || !lock) return;
    WriteOrgName();
    for (const GcDbObjectId stamp : reader_.stamps) {
        ChangeAttributes(stamp, [&](GcDbAttribute& attribute, double scale) {
            const StampField* field = FindField(attribute.tag());
            if (!field || !IsEditedAttribute(attribute)) return;
            FitAttributeText(attribute, *field, scale);
            if (stamp == reader_.stamps.front())
                CDrawEntity::SetSettingString(kStampSection, kStampKeyPrefix + field->tag, field->text);
        });
    }
}

void CDialogStamp::OnCtrlDoubleClick() {
    const auto field =
        std::ranges::find_if(fields_, [this](const StampField& f) { return Item(f.control).HasFocus(); });
    if (field != fields_.end()) ApplyTextProperties(field->tag);
}

void CDialogStamp::ApplyTextProperties(const std::wstring& tag) {
    if (!UpdateData() || properties_ == StampTextProperties()) return;
    CDialogSetProp choice(this);
    if (tag.empty() && choice.DoModal() != IDOK) return;
    const DocumentLock lock;
    if (!lock) return;

    for (const GcDbObjectId stamp : reader_.stamps) {
        if (choice.scope != CDialogSetProp::kBlockTexts) {
            ChangeAttributes(stamp, [&](GcDbAttribute& attribute, double scale) {
                if (!tag.empty() && !EqualsNoCase(attribute.tag(), tag)) return;
                // The project code is larger than the rest, and stays so.
                const bool keepsHeight = tag.empty() && (attribute.tag() == L"!ШИФР" || attribute.tag() == L"!РАЗДЕЛ");
                SetProperties(attribute, properties_, keepsHeight ? 0 : scale);
            });
        }
        if (tag.empty() && choice.scope != CDialogSetProp::kAttributes)
            for (const GcDbObjectId definition : StampDefinitions(stamp))
                SetBlockTextProperties(definition, properties_);
    }
}

}  // namespace mopc
