// What the rescue of a drawing is to do. The choices are kept in the user's registry.
#pragma once

#include <array>

namespace mopc {

struct SosOptions {
    // The values are the positions in the stored string of flags.
    enum Step {
        kScaleList,
        kFileDia,
        kPickFirst,
        kTempFolders,
        kPickAdd,
        kDeleteProxies,
        kAudit,
        kPurge,
        kReconcileLayers,
        kLayerEval,
        kMirrText,
        kEdgeMode,
        kInsUnits,
        kUcsFollow,
        kAutoSave,
        kExplodeProxies,
        kFillMode,
        kDisassociate,
        kInsBase,
        kDgnLinestyles,
        kRelativePaths,
        kOrphanReferences,
        kScripts,
        kStepCount
    };

    static SosOptions Load();
    void Save() const;

    std::array<bool, kStepCount> steps{};
    bool fixTicks = false;  // not stored
    int tempDays = 30;
    int autoSaveMinutes = 10;
    int copyDays = 0;
    bool clearScaleOnAutosave = false;
};

// An office that installs the product from its server puts "kvt.ini" into the module folder.
bool HasOfficeMarker();

// For how many days rescue copies are kept; 0 switches them off.
int SaveCopyDays();

}  // namespace mopc
