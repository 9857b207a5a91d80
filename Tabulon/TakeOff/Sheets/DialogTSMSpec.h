// The take-off that draws a managed specification of a take-off kind: never shown, asking nothing, with the kind and
// options of the definition, and drawing its table where the old one stood, at the definition's scale and on its
// layer. Everything else is the take-off's own.
#pragma once

#include "Tabulon/ManagedSpecs/SpecUpdater.h"
#include "Tabulon/TakeOff/DialogTSM.h"

namespace tabulon {

class CDialogTSMSpec : public CDialogTSM {
public:
    CDialogTSMSpec();

    bool InitSpecListDialog(CDialogSpecList& list, int mode, int value) override;
    void PostRecalcItem(POSITION) override {}
    // Every question takes its default answer; messages are dropped.
    int ShowMessage(std::wstring_view, UINT, int defaultAnswer) override { return defaultAnswer; }
    bool GetData() override;
    bool QuerySaveChanges() override { return true; }
    void LoadOptionPages() override {}
    void DrawWithoutPoint() override;

    // One of the corners of the definition, or none.
    const GcGePoint3d* m_pRefPoint = nullptr;
    SpecDefinition* m_pSpec = nullptr;
    CDialogSpecList* m_pSpecList = nullptr;
    // The block record that holds the old table; null for the current space.
    GcDbObjectId m_idTableOwner;
};

// Outputs or rebuilds a definition of a take-off kind from the objects gathered for it.
CSpecUpdater::Outcome UpdateTakeOffSpec(SpecDefinition& spec, GcDbObjectIdArray ids, bool preview);

}  // namespace tabulon
