#include "Platform/Editor/EntityProperties.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Tables/SymbolTable.h"
#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/Commands.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace {

using Text = std::optional<std::wstring>;
using Names = std::vector<std::wstring>;

std::vector<const PropertyExtension*> g_extensions;

// Adapt a function of a T to an id, which may be that of something else.
template <class T, class Read>
auto Getter(Read read) {
    return [read](GcDbObjectId id) { return Peek<T>(id) ? Text(read(*Peek<T>(id))) : std::nullopt; };
}

template <class T, class Write>
auto Setter(Write write) {
    return [write](GcDbObjectId id, const std::wstring& value) {
        auto object = Open<T>(id, kForWrite);
        return object && write(*object, value);
    };
}

std::wstring NumberText(double value) {
    return Format(L"%.10g", value);
}

Names RecordNames(TableKind kind) {
    Names names;
    for (const GcDbObjectId id : gcdbWorkingDatabase()->table(kind).ids()) names.push_back(SymbolName(id));
    return names;
}

// A property whose values are a few numbers with names.
PaletteProperty Enumerated(const wchar_t* name, std::vector<int> values, std::wstring (*nameOf)(int),
                           int (GcDbEntity::*get)() const, std::function<void(GcDbEntity&, int)> set) {
    Names names;
    for (const int value : values) names.push_back(nameOf(value));
    return {L"Общие", name, Getter<GcDbEntity>([=](const GcDbEntity& entity) { return nameOf((entity.*get)()); }),
            Setter<GcDbEntity>([=](GcDbEntity& entity, const std::wstring& text) {
                const auto found = std::ranges::find(names, text);
                if (found != names.end()) set(entity, values[found - names.begin()]);
                return found != names.end();
            }),
            [names] { return names; }};
}

// What a user calls each kind; a kind not named here shows its DXF name.
std::wstring KindName(std::wstring_view dxfName) {
    static const std::pair<std::wstring_view, std::wstring_view> kNames[] = {
        {L"LINE", L"Отрезок"},
        {L"LWPOLYLINE", L"Полилиния"},
        {L"POLYLINE", L"Полилиния"},
        {L"CIRCLE", L"Круг"},
        {L"ARC", L"Дуга"},
        {L"ELLIPSE", L"Эллипс"},
        {L"SPLINE", L"Сплайн"},
        {L"POINT", L"Точка"},
        {L"TEXT", L"Текст"},
        {L"MTEXT", L"Многострочный текст"},
        {L"INSERT", L"Вхождение блока"},
        {L"ATTDEF", L"Определение атрибута"},
        {L"HATCH", L"Штриховка"},
        {L"DIMENSION", L"Размер"},
        {L"SOLID", L"Фигура"},
        {L"LEADER", L"Выноска"},
        {L"VIEWPORT", L"Видовой экран"},
    };
    for (const auto& [dxf, name] : kNames) {
        if (dxf == dxfName) return std::wstring(name);
    }
    return std::wstring(dxfName);
}

std::vector<PaletteProperty> GeneralProperties() {
    std::vector<int> weights{kLineWeightByLayer, kLineWeightByBlock, kLineWeightDefault};
    weights.insert(weights.end(), std::begin(kStandardLineWeights), std::end(kStandardLineWeights));
    return {
        {L"Общие", L"Тип", Getter<GcDbEntity>([](auto& entity) { return KindName(entity.dxfName()); })},
        {L"Общие", L"Слой", Getter<GcDbEntity>([](auto& entity) { return entity.layer(); }),
         Setter<GcDbEntity>([](auto& entity, auto& name) { return entity.setLayer(name) == eOk; }),
         [] { return RecordNames(TableKind::kLayer); }},
        Enumerated(L"Цвет", {kColorByLayer, kColorByBlock, 1, 2, 3, 4, 5, 6, 7, 8, 9}, ColorName,
                   &GcDbEntity::colorIndex, &GcDbEntity::setColorIndex),
        {L"Общие", L"Тип линий", Getter<GcDbEntity>([](auto& entity) { return LinetypeName(entity.linetype()); }),
         Setter<GcDbEntity>([](auto& entity, auto& name) { return entity.setLinetype(LinetypeOfName(name)) == eOk; }),
         [] {
             Names names = RecordNames(TableKind::kLinetype);
             for (std::wstring& name : names) name = LinetypeName(name);
             return names;
         }},
        Enumerated(L"Вес линий", weights, LineWeightName, &GcDbEntity::lineWeight, &GcDbEntity::setLineWeight),
        {L"Геометрия", L"Длина", Getter<GcDbCurve>([](auto& curve) { return NumberText(curve.length()); })},
        {L"Геометрия", L"Площадь", Getter<GcDbHatch>([](auto& hatch) { return NumberText(hatch.area()); })},
        {L"Текст", L"Содержимое", Getter<GcDbFieldHolder>([](auto& holder) { return holder.heldText(); }),
         Setter<GcDbFieldHolder>([](auto& holder, auto& text) {
             holder.setHeldText(text);
             return true;
         })},
        {L"Текст", L"Высота", Getter<GcDbText>([](auto& text) { return NumberText(text.height()); }),
         Setter<GcDbText>(
             [](auto& text, auto& height) { return text.setHeight(ParseDoubleWithComma(height).value_or(0)) == eOk; })},
    };
}

GcDbObjectId ShownAttribute(GcDbObjectId referenceId, const std::wstring& tag) {
    const auto* reference = Peek<GcDbBlockReference>(referenceId);
    for (const GcDbObjectId id : reference ? reference->attributeIds() : GcDbObjectIdArray()) {
        if (const auto* attribute = Peek<GcDbAttribute>(id); attribute->isVisible() && attribute->tag() == tag)
            return id;
    }
    return {};
}

PaletteProperty AttributeProperty(const std::wstring& tag) {
    const auto get = Getter<GcDbText>([](auto& text) { return text.textString(); });
    const auto set = Setter<GcDbText>([](auto& text, auto& value) {
        text.setTextString(value);
        return true;
    });
    return {L"Атрибуты", tag, [=](GcDbObjectId id) { return get(ShownAttribute(id, tag)); },
            [=](GcDbObjectId id, const std::wstring& value) { return set(ShownAttribute(id, tag), value); }};
}

PaletteProperty DynamicProperty(const GcDbDynBlockReferenceProperty& model) {
    const std::wstring name = model.propertyName();
    PaletteProperty row{L"Параметры блока", name, [name](GcDbObjectId id) {
                            const auto property = GcDbDynBlockReference(id).findProperty(name);
                            return property ? Text(property->value().asText()) : std::nullopt;
                        }};
    if (model.readOnly()) return row;
    row.set = [name](GcDbObjectId id, const std::wstring& value) {
        auto property = GcDbDynBlockReference(id).findProperty(name);
        if (!property) return false;
        if (property->propertyType() == GcDbEvalVariant::kText) return property->setValue(value) == eOk;
        const auto number = ParseDoubleWithComma(value);
        return number && property->setValue(*number) == eOk;
    };
    Names allowed;
    for (const GcDbEvalVariant& value : model.allowedValues()) allowed.push_back(value.asText());
    if (!allowed.empty()) row.choices = [allowed] { return allowed; };
    return row;
}

// Every property that this entity may have.
std::vector<PaletteProperty> Candidates(GcDbObjectId id) {
    std::vector<PaletteProperty> properties = GeneralProperties();
    for (const PropertyExtension* extension : g_extensions) {
        properties.insert(properties.end(), extension->Properties().begin(), extension->Properties().end());
    }
    if (const auto* reference = Peek<GcDbBlockReference>(id)) {
        for (const auto& property : GcDbDynBlockReference(id).getBlockProperties())
            properties.push_back(DynamicProperty(property));
        for (const GcDbObjectId attribute : reference->attributeIds()) {
            properties.push_back(AttributeProperty(Peek<GcDbAttribute>(attribute)->tag()));
        }
    }
    return properties;
}

std::optional<PropertyRow> Merge(PaletteProperty property, const GcDbObjectIdArray& entities) {
    Text common = property.get(entities.front());
    for (const GcDbObjectId id : entities) {
        const Text value = property.get(id);
        if (!value) return std::nullopt;
        if (value != common) common.reset();
    }
    return PropertyRow{std::move(property), std::move(common)};
}

}  // namespace

PropertyExtension::PropertyExtension(std::vector<PaletteProperty> properties) : properties_(std::move(properties)) {
    g_extensions.push_back(this);
}

PropertyExtension::~PropertyExtension() {
    std::erase(g_extensions, this);
}

std::vector<PropertyRow> CommonProperties(const GcDbObjectIdArray& entities) {
    std::vector<PropertyRow> rows;
    if (entities.empty()) return rows;
    for (PaletteProperty& property : Candidates(entities.front())) {
        if (auto row = Merge(std::move(property), entities)) rows.push_back(std::move(*row));
    }
    return rows;
}

// As a command, so that the reactors that wait for the end of one bring the drawing in line.
bool SetCommonProperty(const GcDbObjectIdArray& entities, const PaletteProperty& property, const std::wstring& value) {
    bool accepted = property.set && curDoc();
    if (!accepted) return false;
    const auto setAll = [&] {
        for (const GcDbObjectId id : entities) accepted &= property.set(id, value);
    };
    editor::RunCommand({.globalName = L"PROPERTIES", .flags = kCmdUsePickSet | kCmdRedraw, .body = setAll});
    return accepted;
}
