/*
 * Builds field codes from entities: a term for each entity, then a sum or an average over the
 * terms. FieldTerm closes its codes so that they can nest in an expression, while sums, averages
 * and areas stay open until a format is added. ConstantTextField stands apart and returns a code
 * complete in itself.
 */
#include "Calculator/Result/FieldExpression.h"

#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

std::wstring OpenTerm(const GcDbEntity& entity, const wchar_t* property) {
    return L"%<\\AcObjProp Object(%<\\_ObjId " + std::to_wstring(entity.objectId().asInt64()) + L">%)." + property;
}

const wchar_t* PropertyOf(const GcDbEntity& entity) {
    if (entity.isKindOf<GcDbLine>() || entity.isKindOf<GcDbPolyline>()) return L"Length";
    if (entity.isKindOf<GcDbArc>()) return L"ArcLength";
    if (entity.isKindOf<GcDbCircle>()) return L"Circumference";
    // A dimension whose text was typed over is followed through that text and not through its
    // measurement.
    if (const auto* dimension = entity.as<GcDbDimension>())
        return dimension->dimensionText().empty() ? L"Measurement" : L"TextOverride";
    return entity.isKindOf<GcDbFieldHolder>() ? L"TextString" : nullptr;
}

}  // namespace

std::wstring FieldTerm(const GcDbEntity& entity, double value) {
    if (const wchar_t* property = PropertyOf(entity)) return OpenTerm(entity, property) + L">%";
    gcutPrint(L"\nНеверный выбор.");
    return SystemUtil::DoubleToText(value);
}

std::wstring SumExpression(const std::vector<std::wstring>& terms) {
    return terms.empty() ? L"" : L"%<\\AcExpr (" + Join(terms, L"+") + L")";
}

// Terms a and b become (a+b)/2, which goes to SumExpression as a single term. The check for no
// terms keeps a division by 0 out of the code.
std::wstring AverageExpression(const std::vector<std::wstring>& terms) {
    return terms.empty() ? L"" : SumExpression({L"(" + Join(terms, L"+") + L")/" + std::to_wstring(terms.size())});
}

std::wstring AreaExpression(const GcDbEntity& entity) {
    return OpenTerm(entity, L"Area");
}

std::wstring ConstantTextField(std::wstring_view text) {
    // Field delimiters inside the text would be read as the bounds of another field.
    if (Contains(text, L">%") || Contains(text, L"%<")) return {};
    return L"%<\\AcDiesel $(substr,\"" + Replace(text, L"\"", L"\"\"") + L"\",1)>%";
}

}  // namespace calculator
