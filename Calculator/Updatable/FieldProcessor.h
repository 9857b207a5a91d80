// One update of the drawing: recounts the updatable texts and adds up the calculation properties in their targets.
#pragma once

#include "Calculator/Updatable/FieldCounter.h"
#include "Shared/Foundation/AnchorUtil.h"

namespace calculator {

using FieldMap = std::map<GcDbObjectId, CQuorinField>;

enum class FieldSelection { kWholeDrawing, kAskUser };

// The queries of texts, dimensions and attributes, by their ids.
FieldMap CollectFields(FieldSelection selection);

class CFieldProcessor {
public:
    explicit CFieldProcessor(FieldSelection selection) : fields_(CollectFields(selection)) {}

    // Targets are rewritten whatever was selected. Silent when the drawing has nothing to update.
    void UpdateFields();

private:
    void ReadProperties(const GcDbObjectIdArray& ids);
    void FindOrAddTarget(std::wstring_view handle);
    std::map<GcDbObjectId, double> SumProperties() const;
    // True when a text changed.
    bool WriteFieldTexts(bool isFirstPass);

    FieldMap fields_;
    std::vector<std::pair<GcDbObjectId, CalcPropData>> properties_;
    FieldCounter counter_;
};

// Makes what an updatable text counts the pre-selection.
void SelectSources(GcDbObjectId textId);

}  // namespace calculator
