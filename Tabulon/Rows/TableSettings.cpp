/*
 * Keeps the one gTableSettings that table drawing reads. LoadSpecTableSettings fills it from the
 * settings, and ApplyTableTextSettings copies its text part into a jig, so loading has to come
 * first. Scale and text height change together through SetTableScale.
 */
#include "Tabulon/Rows/TableSettings.h"

#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Shared/Jigs/EntText.h"

namespace tabulon {

SpecTableSettings gTableSettings;

namespace {

TablePen LoadPen(std::wstring_view colorKey, std::wstring_view lineWeightKey) {
    return {CDrawEntity::GetSettingInt(kGeneralSection, colorKey, kKeepCurrent),
            CDrawEntity::GetSettingInt(kGeneralSection, lineWeightKey, kKeepCurrent)};
}

}  // namespace

void LoadSpecTableSettings() {
    SpecTableSettings& settings = gTableSettings;
    SetTableScale(CDrawEntity::GetQuorinScale(settings.scale));
    settings.widthFactor = CDrawEntity::GetSettingDouble(kGeneralSection, L"WFactor", kFromTextStyle);
    settings.oblique = CDrawEntity::GetSettingDouble(kGeneralSection, L"Oblique", kFromTextStyle);
    settings.textStyleId = CDrawEntity::GetTextStyleIdFromDict(L"TextStyleId");
    // Takes the style id, oblique and width factor, so all three must be read before it;
    // kFromTextStyle marks a value that the settings do not give.
    CDrawEntity::FillTextStyleDefaults(settings.textStyleId, settings.oblique, settings.widthFactor);
    settings.texts = LoadPen(L"ColTT", L"WidTT");
    settings.mainLines = LoadPen(L"ColOL", L"WidOL");
    settings.thinLines = LoadPen(L"ColTL", L"WidTL");
    settings.layer = CDrawEntity::GetSettingString(kGeneralSection, L"LaySpec", kCurrentEntry);
    ReloadGlobalSettings();
}

void SetTableScale(double scale) {
    gTableSettings.scale = scale;
    // Starts from the paper height each time, so repeated calls do not multiply up: 3 at scale 50
    // gives 150.
    gTableSettings.textHeight = CDrawEntity::GetSettingDouble(kGeneralSection, L"THeigh", 3) * scale;
}

void ApplyTableTextSettings(qnEntText& jig) {
    const SpecTableSettings& settings = gTableSettings;
    jig.layerName = settings.layer;
    jig.colorIndex = settings.texts.color;
    jig.lineWeight = settings.texts.lineWeight;
    // Undoes that multiplication, 150 / 50 = 3; a scale of zero or less divides by 1.
    jig.textHeight = settings.textHeight / (settings.scale > 0 ? settings.scale : 1);
    jig.widthFactor = settings.widthFactor;
    jig.oblique = settings.oblique;
    jig.textStyleId = settings.textStyleId;
}

}  // namespace tabulon
