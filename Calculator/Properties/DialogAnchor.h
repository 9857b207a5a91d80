// The manager of target anchors. Left open beside the drawing it also highlights the target of the selected anchor;
// run modally it is a chooser.
#pragma once

#include "Shared/Controls/AnchorList.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/AnchorUtil.h"

namespace calculator {

class CDialogAnchor : public CDialogQuorin {
public:
    CDialogAnchor();

    // The anchor to select at first: by its key, or else by its target. After IDOK the key is the chosen one.
    std::wstring m_key;
    GcDbObjectId m_preselected;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool EndOk() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    std::optional<CAnchorData> SelectedAnchor() const;
    // Nothing when a field is missing, which the user is told.
    std::optional<CAnchorData> ReadFields();
    void Store(const CAnchorData& anchor);
    void Highlight(GcDbObjectId targetId);
    void OnRowSelected();
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnImport();
    void OnPickTarget();
    void OnPickName();

    CFListCtrl m_list;
    CAnchorList m_anchors{m_list};
    GcDbObjectId m_highlighted;
};

// ANC_QN opens the manager. It stays until it is closed, a command starts or the drawing changes.
void AnchorManagerCommand();
void CloseAnchorManager();
// When the module goes: the object writes its settings as it goes, which it can only while the product's folders are.
void ReleaseAnchorManager();

}  // namespace calculator
