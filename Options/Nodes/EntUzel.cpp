#include "Options/Nodes/EntUzel.h"

#include "Platform/Os/Text.h"

namespace options {

void qnEntUzel::DrawContent(GcGiWorldDraw* draw) {
    if (!draw && InsertBlock()) return;
    UseLineProperties(draw);
    DrawCircle(draw, positionUcs, dialog_.radius * scale);
    if (!dialog_.sheet.empty()) return DrawSplitNumbers(draw);
    UseTextProperties(draw);
    DrawText(draw, dialog_.text, positionUcs, DialogTextProperties(kTextCenter, kTextVertMid));
}

void qnEntUzel::DrawSplitNumbers(GcGiWorldDraw* draw) {
    const GcGeVector3d radius(dialog_.radius * scale, 0);
    DrawLine(draw, positionUcs + radius, positionUcs - radius);

    UseTextProperties(draw);
    const GcGeVector3d gap(0, dialog_.textGap * scale);
    TextProperties properties = DialogTextProperties(kTextCenter);
    properties.height = dialog_.splitTextHeight * scale;
    DrawText(draw, dialog_.text, positionUcs + gap, properties);
    properties.verticalMode = kTextTop;
    DrawText(draw, dialog_.sheet, positionUcs - gap, properties);
}

std::wstring qnEntUzel::GetBlockName() {
    return dialog_.useDynBlock ? dialog_.dynBlockName : std::wstring();
}

std::wstring qnEntUzel::GetAttValue(const std::wstring& tag) {
    if (EqualsNoCase(tag, L"УЗЕЛ")) return dialog_.text;
    if (EqualsNoCase(tag, L"ЛИСТ")) return dialog_.sheet;
    return {};
}

std::optional<GcDbEvalVariant> qnEntUzel::GetDynPropValue(const std::wstring& name) {
    if (!EqualsNoCase(name, L"Lookup")) return {};
    return GcDbEvalVariant(std::wstring(dialog_.sheet.empty() ? L"Без номера листа" : L"С номером листа"));
}

// The block has a height of its own for each of its looks.
void qnEntUzel::SetupAttText(GcDbText& attribute) {
    const double height = attribute.height();
    qnEnt::SetupAttText(attribute);
    attribute.setHeight(height);
}

void uzel_qn() {
    qnEntUzel().DragLoop();
}

}  // namespace options
