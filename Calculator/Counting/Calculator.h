// One count of the special calculator: select, add up named totals, and hand them to the result dialogs. Each page of
// the calculator is a counter of its own kind.
#pragma once

#include <map>

#include "Calculator/Common/PropertyFilter.h"
#include "Calculator/Result/DialogSText.h"
#include "Calculator/Result/ResultText.h"
#include "Platform/Editor/Selection.h"

namespace calculator {

struct CountOptions {
    PropertyFilter filter;
    TextSettings text;
    bool wholeDrawing = false;
    bool skipLockedLayers = false;
};

class CCalculator {
public:
    // The key tells the settings of this counter's result dialog from the others'.
    explicit CCalculator(std::wstring modeKey) : m_modeKey(std::move(modeKey)) {}
    virtual ~CCalculator() = default;

    void Calculate(const CountOptions& options);

protected:
    // Gathers the results; false when there is nothing more to say. By default it selects and counts.
    virtual bool Gather();
    virtual SelectionSet Select(const ValueList& filter);
    // Appends the page's entity types to the selection filter; nothing means any type.
    virtual void AddPageFilter(ValueList&) const {}
    virtual void Count(const SelectionSet& selection) = 0;

    ValueList BuildFilter() const;
    // An empty name adds nothing.
    void AddResult(const std::wstring& name, double value);

    bool m_alwaysList = false;  // even a single total is shown in the list
    std::wstring m_fieldExpression;
    std::wstring m_resultLabel;  // the prefix of a single total
    int m_objectCount = 0;
    GcDbObjectIdArray m_madeObjects;  // made only to be measured

private:
    void DropLockedLayers(SelectionSet& selection) const;
    void OutputResult();
    void ShowResult(double value, const std::optional<ResultFormat>& format = {});

    std::wstring m_modeKey;
    CountOptions m_options;
    std::map<std::wstring, double> m_results;
};

}  // namespace calculator
