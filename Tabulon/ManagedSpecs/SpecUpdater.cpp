/*
 * Carries managed specifications from the manager's answer to the drawn table. ms_qn hands the
 * chosen keys to UpdateSpecs, which takes them one at a time through UpdateOne: the definition is
 * loaded, its sources are gathered and filtered, and a hidden row editor draws the table. What was
 * drawn is known only through NewEntityCollector, which must be alive while the editor draws; its
 * ids decide whether a group is replaced, created or left alone. The LISP hook goes out last,
 * after the document lock and the collector are gone.
 */
#include "Tabulon/ManagedSpecs/SpecUpdater.h"

#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/ManagedSpecs/DialogMS.h"
#include "Tabulon/ManagedSpecs/DialogMainMS.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/TakeOff/Sheets/DialogTSMSpec.h"

namespace tabulon {
namespace {

// The flag word with which the rebuild sets up the specification list: the table, the options of the caller and a
// sorted list always.
enum OutputFlag {
    kShowList = 1,
    kUpdatableSpec = 2,
    kKonstrNames = 4,
    kKonstrKolMass = 8,
    kWithTable = 16,
    kCallerOptions = 32,
    kSorted = 64,
};

// Each option is a bit of its own, so they add up: an updatable definition without preview and
// without the construction flags gives 16 + 32 + 64 + 2 = 114, and preview makes it 115.
int OutputFlags(SpecDefinition& spec, bool preview) {
    int flags = kWithTable | kCallerOptions | kSorted;
    if (preview) flags |= kShowList;
    if (spec.IsChsetFlag(kChsetUpdatable)) flags |= kUpdatableSpec;
    if (spec.IsChsetFlag(kChsetKonstrNames)) flags |= kKonstrNames;
    if (spec.IsChsetFlag(kChsetKonstrKolMass)) flags |= kKonstrKolMass;
    return flags;
}

// The template row, made from the column flags, and then the rows of the old table.
AttRecArray ReadOldRows(const SpecDefinition& spec, GcDbObjectId groupId) {
    // The template is there even when the group yields no row, so a result of size one means that
    // no old row was read; UpdateOne relies on this when it tests for a size above one.
    AttRecArray rows(1);
    SetRowFlags(rows.front(), GetParamValue(spec.m_strParams, kParamChspec, kDefaultChspec));
    for (GcDbObjectId id : CDrawEntity::GetGroupEntityIds(groupId)) {
        if (!CDrawEntity::IsRowBlock(id)) continue;
        if (std::optional<AttRec> row = ReadPosRecord(id)) rows.push_back(std::move(*row));
    }
    return rows;
}

// The column boxes of the editor as the column flags set them; the mass column keeps its own state.
void PresetColumnBoxes(CDialogMain& editor, const SpecDefinition& spec) {
    const std::wstring flags = GetParamValue(spec.m_strParams, kParamChspec, kDefaultChspec);
    editor.ZoneVisible = GetColumnFlag(flags, kChspecZona);
    editor.FormatVisible = GetColumnFlag(flags, kChspecFormat);
    editor.PosVisible = GetColumnFlag(flags, kChspecPos);
    editor.DesignationVisible = GetColumnFlag(flags, kChspecOboz);
    editor.TotalVisible = GetColumnFlag(flags, kChspecTotal);
    editor.NoteVisible = GetColumnFlag(flags, kChspecNote);
    editor.XDataCode = GetColumnFlag(flags, kChspecMassToNote);
    // The members alone are enough for a hidden editor without a window; with one, the check boxes
    // must be refreshed too, or a later read of the controls would bring back their former states.
    if (editor.GetSafeHwnd()) editor.UpdateData(false);
}

}  // namespace

// The document is activated before the text is queued for it. An empty handle is the normal case
// for a table that is not kept as a group.
void SendGroupHook(std::wstring_view handle) {
    GcApDocument* document = curDoc();
    if (!document || handle.empty()) return;
    gcDocManager().activateDocument(document);
    gcDocManager().sendStringToExecute(document, SpecGroupHookText(handle), false);
}

GcDbObjectIdArray GatherSpecSources(SpecDefinition& spec) {
    GcDbObjectIdArray ids;
    if (spec.IsSpecListArea()) {
        for (const std::wstring& key : SystemUtil::SplitText(spec.m_strArea, L';')) {
            SpecDefinition source;
            // A listed key without a definition, or a definition without a drawn group, adds
            // nothing and does not stop the others. The ids follow the order of the list and,
            // within one table, the order of its group.
            if (key.empty() || !CSpecUtil::GetSpecById(source, key)) continue;
            const GcDbObjectId group = source.GetGroupId();
            if (group.isNull()) continue;
            for (GcDbObjectId id : CDrawEntity::GetGroupEntityIds(group))
                if (CDrawEntity::IsRowBlock(id)) ids.push_back(id);
        }
        return ids;
    }
    SelectionSet rows;
    CDialogMain::GetPosAndSpecRowsAsArrayId(ids, rows, true, false);
    // For these definitions the positions collected above are discarded and the row blocks of the
    // selection take their place.
    if (spec.IsTakeOffKind() && spec.IsChsetFlag(kChsetFromSpecRows))
        ids = SelectionToIdArray(rows, false, kRowBlockPrefix);
    return ids;
}

void CSpecUpdater::UpdateSpecs(const std::vector<std::wstring>& ids, bool preview, bool regenerate) {
    const bool single = ids.size() == 1;
    std::wstring failed;
    for (const std::wstring& id : ids) {
        std::wstring name;
        // With several keys both options are switched off for every one of them, whatever the
        // caller passed.
        const Outcome outcome = UpdateOne(id, single && preview, single && regenerate, name);
        // A stop ends the run at once: the remaining keys are not tried and the summary below is
        // not shown. A failure only adds its name, and the loop goes on.
        if (outcome == kStopRun) return;
        if (outcome == kFailed) failed += L"\n" + name;
    }
    if (!failed.empty()) MessageBox(L"Не удалось обновить следующие спецификации:" + failed);
}

CSpecUpdater::Outcome CSpecUpdater::UpdateOne(std::wstring_view id, bool preview, bool regenerate, std::wstring& name) {
    SpecDefinition spec;
    if (!CSpecUtil::GetSpecById(spec, id)) return kFailed;
    name = spec.m_strName;
    GcDbObjectIdArray ids = GatherSpecSources(spec);
    // Take-off kinds leave here with their sources unfiltered and possibly empty, so
    // UpdateTakeOffSpec has to deal with both cases itself.
    if (spec.IsTakeOffKind()) return UpdateTakeOffSpec(spec, std::move(ids), preview);
    if (ids.empty()) {
        MessageBox(L"Не найдено позиций на чертеже");
        return kStopRun;
    }
    FilterSpecSources(spec, ids);
    if (ids.empty()) {
        MessageBox(L"Не найдено позиций, удовлетворяющих параметрам выбора для спецификации \"" + spec.m_strName +
                   L"\"");
        return kFailed;
    }
    const bool inPlace = spec.IsInDrawing();
    const GcDbObjectId groupId = spec.GetGroupId();

    // A hidden editor of its own: the open one keeps its row, and the scope keeps its quantity columns.
    CDialogMainMS editor;
    editor.m_pSpec = &spec;
    editor.m_bRegenerate = regenerate ? 1 : 0;
    editor.NoSave = 1;
    editor.Quiet = 1;
    int result = IDCANCEL;
    std::wstring handle;
    bool rebuilt = false;
    {
        const RowEditorScope current(editor);
        editor.CreateHidden();
        editor.SelectSpecType(spec.GetType());
        editor.OnCbnSelchangeType();
        if (CWnd* frame = gcedGetGcadFrame()) frame->SetFocus();
        gcedPostCommandPrompt();

        // Must exist before the editor draws, because entities added earlier are not listed and
        // could not be put into the group.
        const NewEntityCollector collector;
        DocumentLock lock;
        // A definition without a table in the drawing passes a null group. The editor receives
        // only the address of these rows, so they have to outlive the call that draws the table.
        const AttRecArray oldRows = ReadOldRows(spec, inPlace ? groupId : GcDbObjectId());
        editor.m_pOldRows = &oldRows;
        const int flags = OutputFlags(spec, preview);
        PresetColumnBoxes(editor, spec);
        Opened<GcDbBlockTableRecord> owner;
        // The old place is used only if at least one old row could be read; otherwise the table is
        // drawn like a new one, although its entities still go into the existing group below.
        if (inPlace && oldRows.size() > 1) {
            owner = OpenGroupOwnerForWrite(groupId);
            if (!owner) {
                // The early returns in this block do not reach the common ending, so each destroys
                // the hidden window itself.
                editor.DestroyWindow();
                return kFailed;
            }
            editor.m_idTableOwner = owner.id();
            // Hands the stored top right corner to the editor as the insertion point. The entry is
            // erased straight after drawing, so it serves this one table.
            editor.InsertPointMap[kBlankTablePointKey] = spec.m_ptTopRight;
        } else if (const double scale = spec.GetScaleParam(); scale > 0) {
            spec.m_dScale = scale;
        }
        result = editor.CreateSpecFromPosArray(ids, flags);
        owner.close();
        editor.InsertPointMap.erase(kBlankTablePointKey);
        // Only a table that was really drawn replaces the old one: a list that gathered nothing, a refused lock or a
        // cancelled placement leave table, group and handle as they were.
        rebuilt = result != IDCANCEL && !collector.ids().empty();
        if (rebuilt && inPlace) {
            if (!ReplaceGroupEntities(groupId, collector.ids())) {
                editor.DestroyWindow();
                return kFailed;
            }
            // Fields are evaluated only after the new entities have replaced the old ones in the
            // group.
            gcdbEvaluateFields(collector.ids());
            handle = spec.GetHandle();
        } else if (rebuilt && spec.IsChsetFlag(kChsetUpdatable)) {
            handle = CreateSpecGroup(spec, collector.ids());
            if (handle.empty()) gcutPrint(L"\nОшибка создания группы для обновляемой спецификации.");
            // The handle is stored even when it is empty, so after a failed creation the saved
            // definition refers to no group. Saving must come after this step, as the handle
            // travels inside the parameter text.
            SetParamValue(spec.m_strParams, kParamHandle, handle);
            CSpecUtil::SaveSpec(spec.m_strId, spec);
        }
    }
    editor.EndDialog(IDOK);
    editor.DestroyWindow();
    // The handle is filled only when a group was replaced or created. A cancelled placement
    // therefore also ends as done, but sends nothing.
    SendGroupHook(handle);
    return kDone;
}

void ms_qn() {
    CDialogMS manager;
    const int code = manager.DoModal();
    // What these texts are depends on the code: definition keys for output, regeneration and group
    // selection, but entity handles for the selection of objects.
    const std::vector<std::wstring>& ids = manager.m_arrResultIds;
    switch (code) {
        case CDialogMS::kOutput:
        case CDialogMS::kRegenerate:
            CSpecUpdater().UpdateSpecs(ids, manager.m_nPreview != 0, code == CDialogMS::kRegenerate);
            break;
        case CDialogMS::kSelectGroup:
            if (ids.size() == 1) SelectSpecGroup(ids.front());
            break;
        case CDialogMS::kSelectObjects: {
            GcDbObjectIdArray objects;
            for (const std::wstring& handle : ids) {
                // Handles that give no object id are dropped, and the rest are still selected.
                if (const GcDbObjectId id = CDrawEntity::HandleTextToId(handle)) objects.push_back(id);
            }
            CDrawEntity::SelectIds(objects);
            break;
        }
        default: break;
    }
}

}  // namespace tabulon
