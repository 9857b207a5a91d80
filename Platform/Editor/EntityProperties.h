// What the properties palette shows of the selected entities: the host's own properties, and those that modules add.
// Values are texts, as the user reads and types them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Database/ObjectId.h"

struct PaletteProperty {
    std::wstring category;
    std::wstring name;
    // Nothing for an entity that does not have the property.
    std::function<std::optional<std::wstring>(GcDbObjectId)> get;
    // False for a value that it cannot take. A property without this function is read-only.
    std::function<bool(GcDbObjectId, const std::wstring&)> set{};
    // The values to choose from; a property without this function is typed.
    std::function<std::vector<std::wstring>()> choices{};
    std::wstring description{};
};

// Keeps a module's properties in the palette for as long as it lives.
class PropertyExtension {
public:
    explicit PropertyExtension(std::vector<PaletteProperty> properties);
    ~PropertyExtension();
    PropertyExtension(const PropertyExtension&) = delete;
    PropertyExtension& operator=(const PropertyExtension&) = delete;

    const std::vector<PaletteProperty>& Properties() const { return properties_; }

private:
    std::vector<PaletteProperty> properties_;
};

struct PropertyRow {
    PaletteProperty property;
    std::optional<std::wstring> value;  // nothing where the entities differ
};

// The properties that all the entities have.
std::vector<PropertyRow> CommonProperties(const GcDbObjectIdArray& entities);
// Gives each entity the value, in one undo step. False when any of them refused it.
bool SetCommonProperty(const GcDbObjectIdArray& entities, const PaletteProperty& property, const std::wstring& value);
