// The properties of the selected entities, by category. A click on a value edits it in place or offers its choices.
#pragma once

#include "Platform/Editor/EditorObserver.h"
#include "Platform/Editor/EntityProperties.h"
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Controls/ListCtrl.h"

class PropertyPalette : public CListCtrl, private EditorObserver {
public:
    PropertyPalette();

    // Reads the properties anew if the selection or its entities have changed.
    void Update();

    bool PreTranslateMessage(const MSG& message) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    std::wstring GetToolTipAt(CPoint point) const override;

protected:
    void OnCreate() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseWheel(UINT flags, int delta, CPoint point) override;

private:
    // A line shows a category, or a property.
    struct Line {
        std::wstring category;
        std::optional<PropertyRow> row;
    };

    void OnSelectionChanged() override { isStale_ = true; }
    void OnEntityChanged(GcApDocument&, GcDbObjectId) override { isStale_ = true; }

    void Choose(const PropertyRow& row, CPoint screenPoint);
    void EndEditing(bool accept);
    void Apply(const PaletteProperty& property, const std::wstring& value);

    std::vector<Line> lines_;
    GcDbObjectIdArray entities_;
    bool isStale_ = false;
    CEdit editor_;
    std::optional<PropertyRow> edited_;
};
