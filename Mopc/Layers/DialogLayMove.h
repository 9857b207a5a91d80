// Operations on layers: clearing, gathering texts or dimensions, creating, importing and renaming.
#pragma once

#include "Mopc/Layers/LayerMove.h"
#include "Mopc/Layers/LayerRecipes.h"
#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Platform/Windows/Dialog.h"

namespace mopc {

class CDialogLayMove : public CDialog {
public:
    CDialogLayMove();

    // Whether a layer was cleared, so that the drawing needs regenerating.
    bool Changed() const { return changed_; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override {}

private:
    enum Action { kMoveObjects, kEraseObjects };

    void FillLayerLists();
    void FillLinetypes();
    void AddToLists(const std::wstring& name);
    void RemoveFromLists(const std::wstring& name);
    std::vector<std::wstring> SourceNames() const;
    LayerSet SourceLayers() const;
    GcDbObjectId TargetLayer() const;

    bool CheckSelection(bool needsSources, bool needsTarget) const;
    // Returns the layers on which objects could not be changed.
    LayerSet WalkDrawing(const LayerMove& move);
    void DeleteLayer(const std::wstring& name, GcDbObjectId nextCurrent);
    void OnClear();
    void OnGather();

    void OnSetChosen();
    void OnElementChosen();
    void OnCreateLayers();
    void SetNewLayerProperties(GcDbObjectId layerId, size_t base) const;

    void OnImport();
    void OnRename();

    bool changed_ = false;
    bool deleteLayers_ = false;
    int action_ = kMoveObjects;
    int properties_ = LayerMove::kKeepLook;
    ObjectFilter filter_;
    LayerRecipes recipes_;
    CGcUiColorComboBox colors_;
    CGcUiLineWeightComboBox lineWeights_;
};

}  // namespace mopc
