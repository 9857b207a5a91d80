// The dialog of the plan level mark, and the base of the dialogs of all symbols that bear a text: the text, its height
// and gap, the scale and the layer. A derived dialog brings its own template, with those of these controls that it
// needs, and its own ExchangeSettings.
#pragma once

#include "Options/Annotations/DialogQuorinDyn.h"
#include "Platform/Geometry/Point.h"

namespace options {

class CDialogOtmPlan : public CDialogQuorinDyn {
public:
    enum SharedControl {
        kTextGap = 225,
        kScale = 253,
        kTextHeight = 260,
        kText = 261,
        kMoreSettings = 262,
        kLayer = 284,
    };

    CDialogOtmPlan();

    // Width (x) and height (y) of a text in the annotation style, at the text height times `scale`.
    GcGePoint2d Measure(std::wstring_view measured, double scale = 1) const;

    std::wstring text;   // must not be empty: a symbol without a text keeps a placeholder here
    double textGap = 0;  // between the text and its line or frame, on paper
    double scaleFactor = 1;
    GcGePoint2d textExtents;  // of `text` on paper, after OK

protected:
    explicit CDialogOtmPlan(TemplateRef dialogTemplate, std::wstring blockFilePrefix = {});

    // Takes the pens and the text style, and the layer unless the dialog names one, from the drawing details.
    virtual void LoadAnnotationStyle();
    virtual void OnMoreSettings();

    void DoDataExchange(CDataExchange& dx) override;
    void ExchangeSettings(const SettingsExchange& settings) override;
    bool OnInitDialog() override;
    bool EndOk() override;
};

}  // namespace options
