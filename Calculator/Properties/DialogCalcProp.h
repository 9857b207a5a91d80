// The calculation property of one object: how its measure becomes the value that it sends to a target.
#pragma once

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/AnchorUtil.h"

namespace calculator {

class CDialogCalcProp : public CDialogQuorin {
public:
    // DoModal gives IDOK when the target is yet to be picked, and this when it stays.
    static constexpr int kKeepTarget = 215;

    explicit CDialogCalcProp(GcDbObjectId objectId);

    // Each object keeps the kind of value of its own type.
    void WriteProperty(GcDbObjectId id) const;

    CalcPropData m_property;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;
    bool CheckData() override { return Compute(); }

private:
    // False when the object has none.
    bool ReadProperty(GcDbObjectId id);
    // Takes the controls' values and shows the result; false when there is none.
    bool Compute();
    void ShowProperty();
    void OnKeepTarget();
    void OnChooseAnchor();
    void OnResetAnchor();
    void OnBorrow();
    void OnAssignToOthers();

    GcDbObjectId m_objectId;
};

// CP_QN.
void CalcPropertyCommand();

}  // namespace calculator
