// A layer: the properties that its entities inherit, and whether they are shown, plotted and open to change.
#pragma once

#include "Platform/Database/Color.h"
#include "Platform/Database/Tables/SymbolTable.h"

struct LayerData {
    GcCmColor color{kColorForeground};
    GcDbObjectId linetypeId;  // becomes the continuous linetype if null when the layer is added
    int lineWeight = kLineWeightDefault;
    bool off = false;
    bool plottable = true;

    void visitIds(const IdVisitor& visit) { visit(linetypeId, IdRole::kNeeded); }
};

class GcDbLayerTableRecord : public GcDbClass<GcDbLayerTableRecord, GcDbSymbolTableRecord, LayerData> {
public:
    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kLayer; }

    GcCmColor color() const { return data().color; }
    int colorIndex() const { return data().color.colorIndex(); }
    // Refuses an index outside 1..255.
    ErrorStatus setColorIndex(int index);
    GcDbObjectId linetypeId() const { return data().linetypeId; }
    // Refuses what is no linetype, and ByLayer and ByBlock.
    ErrorStatus setLinetype(GcDbObjectId linetypeId);
    int lineWeight() const { return data().lineWeight; }
    // ByLayer and ByBlock become the default weight.
    void setLineWeight(int weight);

    bool isOff() const { return data().off; }
    void setIsOff(bool off) { edit().off = off; }
    bool isFrozen() const { return hasFlag(kFrozen); }
    void setIsFrozen(bool frozen) { setFlag(kFrozen, frozen); }
    bool isLocked() const { return hasFlag(kLocked); }
    void setIsLocked(bool locked) { setFlag(kLocked, locked); }
    bool isPlottable() const { return data().plottable; }

protected:
    bool isStandard() const override;
    // The current layer cannot.
    bool canBeErased() const override;
    void onAppended() override;

private:
    enum Flag { kFrozen = 1, kLocked = 4 };
};
