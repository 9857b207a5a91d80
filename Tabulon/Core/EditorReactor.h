// Ties the module's upkeep to the starts and ends of commands: the drawing scale, the leaders of position marks, the
// texts of dynamic blocks, the updatable specifications, the cable layers around OVERKILL and the mark of a block that
// the cable-section command inserts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Editor/Reactors.h"

namespace tabulon {

class qnEditorReactor : public GcEditorReactor {
public:
    qnEditorReactor() { gcedEditor().addReactor(this); }

    void commandWillStart(const std::wstring& command) override;
    void commandEnded(const std::wstring& command) override;
    void commandCancelled(const std::wstring& command) override;
    void commandFailed(const std::wstring& command) override;
    void layoutSwitched(const std::wstring& layout) override;
    void endDwgOpen(GcDbDatabase* database, const std::wstring& fileName) override;

    // Only logs: the database reactor watches every drawing from its creation and hands the reactors of objects what
    // concerns them, so a drawing that is opened or already open needs nothing added.
    static void AddQuorinReactors();

    // For the cable-section command, before its block chooser: the block that the next "-INSERT" inside that command
    // places is marked as updatable. The end of any other command forgets it, as does a cancelled insertion.
    void MarkNextInsertedBlock();
    void ForgetNextInsertedBlock() { insertMarkId_.reset(); }

private:
    void UpdateSpecification();
    void ClearObjReactorsData();
    // Locks the cable layers for OVERKILL, so that it merges no cables; afterwards each gets its former state.
    void LockCableLayers();
    void RestoreCableLayers();
    void MarkInsertedBlock();

    std::optional<GcDbObjectId> insertMarkId_;  // the drawing's last entity before the insertion
    std::vector<GcDbObjectId> lockedLayers_;    // by LockCableLayers
};

extern std::unique_ptr<qnEditorReactor> gEditorReactor;

// The layers of cables and of cable sections.
std::wstring GetElCableLayer();
std::wstring GetElSectLayer();

}  // namespace tabulon
