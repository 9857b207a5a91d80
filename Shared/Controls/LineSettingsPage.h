// The part that several settings pages share: colours and lineweights of main lines, thin lines and texts, and the text
// style. A template takes the groups that it needs from the functions below; the keys of the others are left alone.
#pragma once

#include <array>

#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Shared/Controls/DialogQuorin.h"

enum LineKind { kMainLines, kThinLines, kTexts };

// A layer that is either the current one or named in an edit. The second radio button has the id after the first.
struct LayerChoice {
    int radioId;
    int editId;
};

namespace ui {

// The groups "Цвет ..." and "Вес ...", side by side.
Element PenGroups(LineKind kind);
Element LayerGroup(const wchar_t* caption, const LayerChoice& choice);
// The style, the oblique angle and the width factor, around the rows of heights.
Element TextStyleGroup(std::initializer_list<Element> heightRows);

}  // namespace ui

class CLineSettingsPage : public CDialogQuorin {
public:
    static constexpr int kTextHeight = 223;

    // For a container of pages: reads the controls, and stores the settings unless a value is refused.
    bool Apply(bool asDefault);

protected:
    // `keySuffix` follows every key of the shared part.
    CLineSettingsPage(TemplateRef dialogTemplate, std::wstring keySuffix, CWnd* parent);

    // Adds a layer, stored under the key, to the page. For the constructor.
    void AddLayerChoice(const LayerChoice& controls, std::wstring key);

    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;

private:
    struct Layer {
        LayerChoice controls;
        std::wstring key;
        std::wstring name{kCurrentEntry};
    };
    struct Pen {
        int color = kKeepCurrent;
        int lineWeight = kKeepCurrent;
        CGcUiColorComboBox colorCombo;
        CGcUiLineWeightComboBox weightCombo;
    };

    void ExchangePen(CDataExchange& dx, LineKind kind);
    void ExchangeLayer(CDataExchange& dx, Layer& layer);
    void ExchangeTextStyle(CDataExchange& dx);
    void FillTextFromStyle();
    void EnableControls();

    std::wstring m_keySuffix;
    std::array<Pen, 3> m_pens;
    std::vector<Layer> m_layers;
};
