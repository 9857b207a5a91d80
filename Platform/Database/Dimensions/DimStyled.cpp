/*
 * Stores on the entity only those current settings that differ from the current style, with the
 * entity's own overrides winning.
 */
#include "Platform/Database/Dimensions/DimStyled.h"

#include "Platform/Database/Database.h"

GcDbObjectId TakeCurrentDimStyle(GcDbEntity& entity, const GcDbDatabase& database) {
    DimVars overrides = DimVars::currentOf(database).differencesFrom(DimVars::ofStyle(database.dimstyle()));
    overrides.merge(DimVars::overridesOf(entity));
    overrides.storeAsOverrides(entity);
    return database.dimstyle();
}
