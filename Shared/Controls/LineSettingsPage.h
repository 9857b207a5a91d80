// The part that several settings pages share: colours and lineweights of main lines, thin lines and texts, and the text
// style. A template takes the groups that it needs from the functions below; the keys of the others are left alone.
#pragma once

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Controls/PenControls.h"

// A layer that is either the current one or named in an edit. The second radio button has the id after the first.
struct LayerChoice {
    int radioId;
    int editId;
};

namespace ui {

Element LayerGroup(const wchar_t* caption, const LayerChoice& choice);
// The style, the oblique angle and the width factor, around the rows of heights.
Element TextStyleGroup(std::initializer_list<Element> heightRows);

}  // namespace ui

class CLineSettingsPage : public CDialogQuorin {
public:
    static constexpr int kTextHeight = 223;

    // The colours, lineweights and text settings under the keys that end with the suffix; the text style only when
    // stored in the drawing, since a handle means nothing in another one. A container of the page may call them with
    // the suffix of another set.
    void LoadLineSettings(std::wstring_view keySuffix);
    bool SaveLineSettings(bool asDefault, std::wstring_view keySuffix);
    // The page's own keys and layers, then the shared part under the page's suffix.
    void LoadSettings() override;
    void SaveSettings(bool asDefault) override;
    // Takes the chosen style and reads every control; false, with the user told why, when a value is refused.
    bool ApplyTextStyleSelection();
    // Shows the style of the settings in the list of styles, when it is there.
    void SelectCurrentTextStyle();

protected:
    // `keySuffix` follows every key of the shared part.
    CLineSettingsPage(TemplateRef dialogTemplate, std::wstring keySuffix, CWnd* parent);

    // Adds a layer, stored under the key, to the page. For the constructor.
    void AddLayerChoice(const LayerChoice& controls, std::wstring key);

    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool GetData() override { return ApplyTextStyleSelection(); }
    bool OnInitDialog() override;

private:
    struct Layer {
        LayerChoice controls;
        std::wstring key;
        std::wstring name{kCurrentEntry};
    };
    struct Pen {
        std::wstring key;
        PenControls controls;
        int color = kKeepCurrent;
        int lineWeight = kKeepCurrent;
    };

    void ExchangeLineSettings(const SettingsExchange& settings, std::wstring_view keySuffix);
    void ExchangeLayer(CDataExchange& dx, Layer& layer);
    void ExchangeTextStyle(CDataExchange& dx);
    void FillTextFromStyle();

    std::wstring m_keySuffix;
    Pen m_pens[3] = {{L"OL", PenControls(kMainLines)}, {L"TL", PenControls(kThinLines)}, {L"TT", PenControls(kTexts)}};
    std::vector<Layer> m_layers;
};
