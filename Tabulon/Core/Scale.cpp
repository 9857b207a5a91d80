/*
 * Sets the drawing scale and carries it over to what depends on it. Choosing from the list and
 * taking the scale of an object both end in setscale_qn, which stores the scale, refreshes the
 * status bar pane and, if the linked setting allows, changes the system variables and posts the
 * command that rescales the selection. RescaleObjects does that work later, reading scale and
 * setting afresh.
 */
#include "Tabulon/Core/Scale.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/ScalePane.h"
#include "Tabulon/Databases/DialogDicti.h"
#include "Tabulon/Rows/TableSettings.h"

namespace tabulon {
namespace {

// What follows the scale: the setting "bScaleDim". Any value above kObjects counts as the last one.
enum LinkedToScale { kNothing = 0, kObjects = 1, kObjectsAndLinetypes = 3 };
constexpr std::wstring_view kLinkedKey = L"bScaleDim";

constexpr std::wstring_view kListSection = L"Dictionary";
constexpr std::wstring_view kListItemKey = L"StringS";
constexpr std::wstring_view kListCountKey = L"nScale";

int LinkedSetting() {
    return CDrawEntity::GetSettingInt(kGeneralSection, kLinkedKey, kNothing);
}

void PostScaleSetForSelection() {
    // The text is queued for the command line and runs after the current command; the closing
    // space acts as Enter. Without a pre-selection nothing is sent, as the command would stop to
    // ask for objects.
    if (!CDrawEntity::GetPickfirstEntities().empty()) gcDocManager().sendStringToExecute(curDoc(), L"_SCALESET_QN ");
}

void RescaleProgramBlock(double scale, GcDbBlockReference& reference) {
    if (!StartsWithNoCase(BlockUtil::GetBlockName(reference), L"qnBlock")) return;
    // The factor is relative to the present size: a block at 50 in a drawing of scale 100 grows by
    // 2 about its insertion point. The absolute value keeps a mirrored block mirrored.
    reference.transformBy(GcGeMatrix3d::scaling(std::abs(scale / reference.scaleFactors().sx), reference.position()));
}

void RescaleObjects(const SelectionSet& objects) {
    const double scale = CDrawEntity::GetQuorinScale();
    const bool withLinetypes = LinkedSetting() > kObjects;
    for (const GcDbObjectId id : objects) {
        auto entity = Open<GcDbEntity>(id, kForWrite);
        // An object that cannot be opened for writing is passed over and the rest are still
        // rescaled.
        if (!entity) continue;
        if (auto* dimension = entity->as<GcDbDimension>()) dimension->setDimVar(kDimscale, scale);
        if (auto* reference = entity->as<GcDbBlockReference>()) RescaleProgramBlock(scale, *reference);
        if (withLinetypes && entity->isKindOf<GcDbCurve>()) entity->setLinetypeScale(scale);
    }
}

}  // namespace

void setscale_qn(double scale, bool applyLinked, GcApDocument* activated) {
    LogInfo("setscale_qn");
    const QnAxDocLock lock;
    // Written as a negated comparison so that a value that is not a number is refused along with
    // zero and negative ones.
    if (!(scale > 0) || !lock) return;
    SetTableScale(scale);
    // The pane reads the stored scale back, so this has to come before ShowScaleInPane.
    if (!activated || activated->isModified()) CDrawEntity::SetQuorinScale(scale);
    ShowScaleInPane();

    const int linked = applyLinked ? LinkedSetting() : kNothing;
    if (linked == kNothing) return;
    CDrawEntity::SetSysVarReal(L"DIMSCALE", scale);
    if (linked > kObjects) CDrawEntity::SetSysVarReal(L"CELTSCALE", scale);
    PostScaleSetForSelection();
}

std::vector<std::wstring> LoadScaleList() {
    std::vector<std::wstring> list =
        CDrawEntity::LoadStringList(kListSection, kListItemKey, kListSection, kListCountKey);
    // The defaults are only returned here; they reach the settings when the dialog is closed with
    // OK.
    if (list.empty()) list = {L"1", L"10", L"20", L"50", L"100", L"200", L"500", L"1000"};
    return list;
}

void scale_qn() {
    CDialogDicti dialog;
    dialog.caption = L"Масштаб";
    dialog.phrases = LoadScaleList();
    dialog.numericOrder = true;
    dialog.text = SystemUtil::DoubleToText(CDrawEntity::GetQuorinScale()) + CDialogDicti::kCentreMark;
    dialog.centreBoxText = L"Масштабировать объекты";
    dialog.centreBox = LinkedSetting() != kNothing;
    dialog.extraBoxText = L"Масштабировать типы линий";
    dialog.extraBox = LinkedSetting() > kObjects;
    if (dialog.DoModal() != IDOK) return;

    // The scale is set with what has followed it so far. The boxes, stored after it, count from the next change on,
    // and for the re-scaling of the selection that this change sends to the command line.
    setscale_qn(SystemUtil::TextToDouble(dialog.text), true);
    CDrawEntity::SaveStringList(dialog.phrases, kListSection, kListItemKey, kListSection, kListCountKey);
    // The linetype box counts only together with the objects box: both give 3, objects alone 1,
    // and linetypes alone 0.
    const int linked = !dialog.centreBox ? kNothing : dialog.extraBox ? kObjectsAndLinetypes : kObjects;
    CDrawEntity::SetSettingInt(kGeneralSection, kLinkedKey, linked, true);
}

void scaleset_qn() {
    if (const auto objects = gcedSSGet()) RescaleObjects(*objects);
}

void scaleget_qn() {
    // A pre-selected object is taken without asking. The scale is then set without its linked
    // effects, so the system variables and other objects stay as they are.
    GcDbObjectId id = CDrawEntity::GetPickfirstEntity();
    if (!id) id = CDrawEntity::PickEntity(L"\nУкажите объект:");
    setscale_qn(CDrawEntity::GetObjectScale(id), false);
}

}  // namespace tabulon
