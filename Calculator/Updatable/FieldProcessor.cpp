/*
 * Brings the updatable texts of a drawing up to date in repeated passes. The queries are collected
 * on construction; an update then adds the targets of calculation properties as fields of a
 * special kind and writes all texts. As a text may count other texts, passes go on until one
 * changes nothing or the limit is reached.
 */
#include "Calculator/Updatable/FieldProcessor.h"

#include "Calculator/Properties/CalcProperty.h"
#include "Calculator/Result/FieldExpression.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Format.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

// Texts that count other texts settle in a few passes; those that count each other never would.
constexpr int kMostPasses = 6;

void AddFieldsOfObject(GcDbObjectId id, FieldMap& fields) {
    // Attributes are not found by the selection itself, so they are reached through their block
    // reference.
    if (const auto* reference = Peek<GcDbBlockReference>(id)) {
        for (const GcDbObjectId attributeId : reference->attributeIds()) AddFieldsOfObject(attributeId, fields);
    } else if (auto field = ReadField(id)) {
        fields[id] = std::move(*field);
    }
}

}  // namespace

FieldMap CollectFields(FieldSelection selection) {
    // While the application name is not registered, no object can carry XData under it.
    if (!CDrawEntity::GetRegAppId(kFieldApp)) return {};
    // Takes every block reference, as its attributes may hold queries, but texts and dimensions
    // only with the XData.
    const ValueList filter{{kDxfOperator, L"<or"},      {kDxfStart, L"INSERT"},
                           {kDxfOperator, L"<and"},     {kDxfStart, L"TEXT,MTEXT,*DIMENSION"},
                           {kDxfRegAppName, kFieldApp}, {kDxfOperator, L"and>"},
                           {kDxfOperator, L"or>"}};
    const SelectionSet ids = selection == FieldSelection::kAskUser ? gcedSSGet(filter).value : gcedSSGetAll(filter);
    FieldMap fields;
    for (const GcDbObjectId id : ids) AddFieldsOfObject(id, fields);
    return fields;
}

void CFieldProcessor::UpdateFields() {
    LogInfo("qnEditorReactor::UpdateFields");
    const SelectionSet withProperties = gcedSSGetAll({{kDxfRegAppName, kCalcPropApp}});
    if (fields_.empty() && withProperties.empty()) return;
    ReadProperties(withProperties);
    gcutPrint(Format(L"\nОбработано примитивов: %d", gcedSSGetAll().size()));
    // If B sums A but is written before it, the first pass gives B the old A, the second corrects
    // B, and the third changes nothing and ends the loop.
    for (int pass = 0; pass < kMostPasses && WriteFieldTexts(pass == 0); ++pass) counter_.ForgetTexts();
}

void CFieldProcessor::ReadProperties(const GcDbObjectIdArray& ids) {
    const std::vector<CAnchorData> anchors = CAnchorUtil::ReadAnchors();
    // Targets of anchors are added even if no property points to them.
    for (const CAnchorData& anchor : anchors) FindOrAddTarget(anchor.objectLabel);
    for (const GcDbObjectId id : ids) {
        std::optional<CalcPropData> property = CAnchorUtil::ReadCalcPropXData(id);
        if (!property) continue;
        // Comes before the target is looked up, since it may change the property.
        ApplyAnchor(*property, anchors);
        FindOrAddTarget(property->objectLabel);
        properties_.emplace_back(id, std::move(*property));
    }
}

void CFieldProcessor::FindOrAddTarget(std::wstring_view handle) {
    // A text with a query of its own keeps showing that, also when it was not selected for this update.
    const GcDbObjectId id = CDrawEntity::HandleTextToId(handle);
    if (id && !fields_.contains(id) && !ReadField(id)) fields_[id].kind = kTargetOfProperties;
}

std::map<GcDbObjectId, double> CFieldProcessor::SumProperties() const {
    std::map<GcDbObjectId, double> totals;
    for (const auto& [id, property] : properties_) {
        // Adds the values as formatted, not the unrounded ones: two values of 1.24 shown as 1.2
        // give 2.4.
        if (const auto value = EvaluateProperty(id, property))
            totals[CDrawEntity::HandleTextToId(property.objectLabel)] += SystemUtil::TextToDouble(value->formatted);
    }
    return totals;
}

bool CFieldProcessor::WriteFieldTexts(bool isFirstPass) {
    const MassPrecision rules = SystemUtil::LoadMassPrecision();
    const bool asField = CDrawEntity::GetSettingInt(L"Settings", L"CPField", 1) != 0;
    std::map<GcDbObjectId, double> targetTotals = SumProperties();

    bool changed = false;
    for (const auto& [id, field] : fields_) {
        // Rewriting texts does not alter lengths and areas, so one pass is enough for them.
        if (!isFirstPass && (field.kind == kCountLengths || field.kind == kCountAreas)) continue;
        std::optional<double> value;
        if (field.kind == kTargetOfProperties) {
            // A target that no property adds to gets 0 from the map.
            value = targetTotals[id];
        } else if (const auto total = counter_.Count(field, id)) {
            value = field.showCount ? total->count : total->value;
        } else if (isFirstPass) {
            // The value stays empty, and FieldText then shows "####". Reported in the first pass
            // only, to avoid repeats.
            gcutPrint(L"\nНе найдена рамка.\n");
        }
        // %%U is the underline code of single-line text, so other objects do not get it.
        const std::wstring text =
            (field.underline && Peek<GcDbText>(id) ? L"%%U" : L"") + FieldText(field, value, rules);
        // The |= calls the setter for every text, also after an earlier one has changed.
        changed |= CDrawEntity::SetTextOfObject(id, text, true, asField ? ConstantTextField(text) : L"");
    }
    return changed;
}

void SelectSources(GcDbObjectId textId) {
    GcDbObjectIdArray sources;
    if (const auto field = ReadField(textId)) FieldCounter().Count(*field, textId, &sources);
    CDrawEntity::SelectIds(sources);
}

}  // namespace calculator
