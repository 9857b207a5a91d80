// What dimensions, leaders and tolerances share: a dimension style and overrides of its variables.
#pragma once

#include "Platform/Database/Dimensions/DimVars.h"
#include "Platform/Database/Entity.h"

// Gives the entity the overrides that the drawing's current settings make, under its own, and returns the current
// style.
GcDbObjectId TakeCurrentDimStyle(GcDbEntity& entity, const GcDbDatabase& database);

template <class Base>
class DimStyled : public Base {
public:
    // An entity added to a database without a style takes the current one with the current overrides.
    GcDbObjectId dimensionStyle() const { return dimStyleId_; }
    void setDimensionStyle(GcDbObjectId styleId) {
        this->assertWriteEnabled();
        dimStyleId_ = styleId;
    }

    // The settings in effect: those of the style with the overrides over them.
    DimVars dimVars() const {
        const GcDbDatabase* database = this->databaseOrWorking();
        DimVars vars = dimStyleId_ || !database ? DimVars::ofStyle(dimStyleId_) : DimVars::currentOf(*database);
        vars.merge(DimVars::overridesOf(*this));
        return vars;
    }

    template <class T>
    T dimVar(DimVar<T> variable) const {
        return dimVars().get(variable);
    }
    // The override stays when the style is changed afterwards.
    template <class T>
    void setDimVar(DimVar<T> variable, std::type_identity_t<T> value) {
        DimVars overrides = DimVars::overridesOf(*this);
        overrides.set(variable, std::move(value));
        overrides.storeAsOverrides(*this);
    }

    void setDatabaseDefaults(const GcDbDatabase& database) override {
        Base::setDatabaseDefaults(database);
        if (!dimStyleId_) setDimensionStyle(TakeCurrentDimStyle(*this, database));
    }
    void visitIds(const IdVisitor& visit) override {
        Base::visitIds(visit);
        visit(dimStyleId_, IdRole::kNeeded);
    }

private:
    GcDbObjectId dimStyleId_;
};
