#include "Options/Levels/LevelLinks.h"

#include "Options/Levels/DatabaseReactor.h"
#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace options {
namespace {

enum XDataItem { kBaseItem = 2, kFactorItem, kDecimalsItem };

constexpr std::wstring_view kVisibility = L"Visibility";
constexpr std::pair<LevelState, const wchar_t*> kStateNames[] = {
    {LevelState::kFree, L"Block"}, {LevelState::kTied, L"Level"}, {LevelState::kBase, L"Base"}};

// Stored drawings hold these very numbers, for marks that had no format when they were untied.
constexpr LevelFormat kStoredFormat{-1, -3};
constexpr double kPlaneTolerance = 1e-6;

const TypedValue* ItemOf(const ValueList& xdata, size_t index, int code) {
    return index < xdata.size() && xdata[index].code == code ? &xdata[index] : nullptr;
}

// The direction of the mark's level line, from left to right however the mark is mirrored.
std::optional<GcGeVector3d> GetLevelAxis(const GcDbBlockReference& base) {
    const auto* block = Peek<GcDbBlockTableRecord>(base.blockTableRecord());
    if (!block) return {};
    for (const GcDbObjectId id : block->entityIds()) {
        const auto* line = Peek<GcDbLine>(id);
        if (!line) continue;
        GcGeVector3d direction = line->endPoint() - line->startPoint();
        if (direction.x <= 0) direction = -direction;
        if (base.scaleFactors().sx < 0) direction = -direction;
        return base.blockTransform() * direction;
    }
    return {};
}

std::optional<double> HeightAboveBase(GcDbObjectId baseId, GcDbObjectId markId) {
    const auto* base = Peek<GcDbBlockReference>(baseId);
    const auto* mark = Peek<GcDbBlockReference>(markId);
    const auto axis = base && mark ? GetLevelAxis(*base) : std::nullopt;
    if (!axis || axis->isZeroLength()) return {};
    const GcGeVector3d offset = mark->position() - base->position();
    if (std::abs(offset.dotProduct(mark->normal())) > kPlaneTolerance) return {};
    return offset.dotProduct(mark->normal().crossProduct(*axis).normal());
}

std::optional<std::wstring> ComputeLevelFromBase(GcDbObjectId base, GcDbObjectId mark, const LevelFormat& format) {
    const std::wstring baseText = BlockUtil::GetAttributeText(base, kLevelTag);
    const auto height = HeightAboveBase(base, mark);
    if (baseText.empty() || !height) return {};
    const double level = SystemUtil::TextToDouble(baseText) + *height * format.factor / kUnitsPerLevel;
    return CDrawEntity::FormatLevelValue(level, kPlusFromSettings, format.decimals);
}

}  // namespace

bool IsLevelBlockName(std::wstring_view name) {
    return StartsWithNoCase(name, kLevelBlockPrefix);
}

bool IsLevelMark(GcDbObjectId id) {
    return IsLevelBlockName(BlockUtil::GetBlockName(id));
}

std::optional<LevelFormat> ReadLevelXData(GcDbObjectId mark) {
    const ValueList xdata = CDrawEntity::GetXData(mark);
    const TypedValue* factor = ItemOf(xdata, kFactorItem, kDxfXdReal);
    if (!factor) return {};
    LevelFormat format{std::abs(factor->asReal())};
    if (const TypedValue* decimals = ItemOf(xdata, kDecimalsItem, kDxfXdInteger32))
        format.decimals = static_cast<int>(std::abs(decimals->asInt64()));
    return format;
}

bool WriteLevelXData(GcDbObjectId mark, GcDbObjectId base, LevelFormat format) {
    if (const auto stored = ReadLevelXData(mark)) {
        if (format.factor < 0) format.factor = stored->factor;
        if (format.decimals < 0) format.decimals = stored->decimals;
    }
    return CDrawEntity::SetXData(mark, {{kDxfRegAppName, kQuorinApp},
                                        {kDxfXdInteger32, kTypeLevelMark},
                                        {kDxfXdAsciiString, base.isNull() ? L"" : CDrawEntity::IdToHandleText(base)},
                                        {kDxfXdReal, format.factor},
                                        {kDxfXdInteger32, format.decimals}});
}

GcDbObjectId GetBaseMark(GcDbObjectId mark) {
    const ValueList xdata = CDrawEntity::GetXData(mark);
    const TypedValue* handle = ItemOf(xdata, kBaseItem, kDxfXdAsciiString);
    const GcDbObjectId base = handle ? CDrawEntity::HandleTextToId(handle->asText()) : GcDbObjectId();
    return IsLevelMark(base) ? base : GcDbObjectId();
}

LevelState GetLevelVisibility(GcDbObjectId mark) {
    const std::wstring shown = BlockUtil::GetDynBlockPropertyValue(mark, kVisibility);
    for (const auto& [state, name] : kStateNames)
        if (EqualsNoCase(shown, name)) return state;
    return LevelState::kUnlinked;
}

void SetLevelVisibility(GcDbObjectId mark, LevelState state) {
    const qnDatabaseReactor::Pause pause;
    if (state != LevelState::kTied) WriteLevelXData(mark, {}, kStoredFormat);
    if (GetLevelVisibility(mark) == state) return;
    for (const auto& [named, name] : kStateNames)
        if (named == state) BlockUtil::SetDynBlockProperty(mark, kVisibility, name);
}

GcDbObjectIdArray SelectLevelMarks(bool interactive) {
    GcDbObjectIdArray marks =
        interactive ? gcedSSGet().value : gcedSSGetAll({{kDxfStart, L"INSERT"}, {kDxfRegAppName, kQuorinApp}});
    std::erase_if(marks, [](GcDbObjectId id) { return !IsLevelMark(id); });
    return marks;
}

GcDbObjectId PickBaseMark() {
    for (;;) {
        const GcDbObjectId picked = CDrawEntity::PickEntity(L"\nУкажите базовую отметку: ");
        if (picked.isNull()) return {};
        if (!IsLevelMark(picked)) continue;
        SetLevelVisibility(picked, LevelState::kBase);
        return picked;
    }
}

double DrawingLengthFactor() {
    double factor = 0;
    CDrawEntity::GetSysVarReal(L"DIMLFAC", factor);
    return factor;
}

bool UpdateLevelFromBase(GcDbObjectId base, GcDbObjectId mark, bool useBase) {
    std::optional<LevelFormat> format = ReadLevelXData(useBase ? base : mark);
    if (!format) {
        format = LevelFormat{std::abs(DrawingLengthFactor())};
        if (useBase) format->decimals = CDrawEntity::GetSettingInt(kGeneralSection, L"Otm_KZnak", format->decimals);
    }
    const auto text = ComputeLevelFromBase(base, mark, *format);
    const qnDatabaseReactor::Pause pause;
    if (!text || BlockUtil::SetAttributeValue(mark, kLevelTag, *text).isNull()) return false;
    WriteLevelXData(mark, base == mark ? GcDbObjectId() : base, *format);
    return true;
}

bool UpdateWorkingLevel(GcDbObjectId mark) {
    const std::wstring design = BlockUtil::GetAttributeText(mark, kDesignLevelTag);
    if (design.empty()) return false;
    const double level = SystemUtil::TextToDouble(design) -
                         SystemUtil::TextToDouble(BlockUtil::GetAttributeText(mark, kExistingLevelTag));
    const qnDatabaseReactor::Pause pause;
    return !BlockUtil::SetAttributeValue(mark, kLevelTag, CDrawEntity::FormatLevelValue(level)).isNull();
}

LevelTies LevelTies::None() {
    LevelTies ties;
    ties.dependents_.emplace();
    return ties;
}

const LevelTies::Map& LevelTies::Dependents() {
    if (dependents_) return *dependents_;
    dependents_.emplace();
    for (const GcDbObjectId mark : SelectLevelMarks(false)) {
        const GcDbObjectId base = GetBaseMark(mark);
        if (!base.isNull() && base != mark) (*dependents_)[base].push_back(mark);
    }
    return *dependents_;
}

GcDbObjectIdArray LevelTies::CollectDependentMarks(GcDbObjectId mark) {
    const LevelState state = GetLevelVisibility(mark);
    if (state == LevelState::kUnlinked) return {};
    if (state == LevelState::kBase) {
        if (const auto found = Dependents().find(mark); found != Dependents().end()) {
            SetLevelVisibility(mark, LevelState::kBase);
            return found->second;
        }
    }
    SetLevelVisibility(mark, GetBaseMark(mark).isNull() ? LevelState::kFree : LevelState::kTied);
    return {};
}

}  // namespace options
