// The node mark: a circle with the node's number or, split by a diameter, with the sheet's number under it.
#pragma once

#include "Options/Nodes/DialogUzel.h"
#include "Shared/Jigs/Ent.h"

namespace options {

class qnEntUzel : public qnEnt {
public:
    qnEntUzel() { prompt = L"Укажите точку вставки обозначения узла: "; }

protected:
    void DrawContent(GcGiWorldDraw* draw) override;

    std::wstring GetBlockName() override;
    std::wstring GetAttValue(const std::wstring& tag) override;
    std::optional<GcDbEvalVariant> GetDynPropValue(const std::wstring& name) override;
    void SetupAttText(GcDbText& attribute) override;

private:
    void DrawSplitNumbers(GcGiWorldDraw* draw);

    CDialogUzel& dialog_ = CreateSettingsDialog<CDialogUzel>();
};

void uzel_qn();

}  // namespace options
