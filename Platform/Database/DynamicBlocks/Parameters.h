// What makes a block definition dynamic: its parameters, and the groups of entities that they act on.
//
// The parameters lie in an xrecord of the definition's extension dictionary, and each entity names its groups in its
// XData. Neither holds an id, so saving, cloning and undo need to know nothing about them.
#pragma once

#include <map>

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Object.h"
#include "Platform/Os/Text.h"

namespace dynamic_block {

// By parameter name. Distances are in the units of the block.
using Values = std::map<std::wstring, GcDbEvalVariant, LessNoCase>;
using Groups = std::vector<std::wstring>;

struct Action {
    enum Kind { kMove, kStretch, kMirror };

    Kind kind = kMove;
    Groups groups{};  // none stands for the whole block
    // Opposite corners of the box of a stretch, or two points on the axis of a mirror.
    GcGePoint3d first{};
    GcGePoint3d second{};
    GcGeVector3d shift{};  // of a move or a stretch, for each unit that the distance grows by
};

// A state of a visibility, or a row of a lookup.
struct Choice {
    std::wstring name;
    Groups shownGroups{};
    Values settings{};
};

struct Parameter {
    enum Kind { kDistance, kFlip, kVisibility, kLookup };

    // Null when there is none of that name.
    const Choice* findChoice(std::wstring_view choiceName) const;
    // The value in the parameter's own type and range; none when it is not allowed.
    std::optional<GcDbEvalVariant> accept(const GcDbEvalVariant& value) const;
    // A lookup holds no value of its own: it shows the first row that the other parameters fit.
    GcDbEvalVariant valueIn(const Values& values) const;

    Kind kind = kDistance;
    std::wstring name{};
    bool readOnly = false;
    // The value that the definition is drawn for; of a lookup, the text that it shows when no row fits.
    GcDbEvalVariant initial{};
    GcGeVector3d direction = GcGeVector3d::kXAxis;  // of a distance
    double minimum = 0;                             // of a distance
    std::vector<Action> actions{};
    std::vector<Choice> choices{};
};

using Parameters = std::vector<Parameter>;

const Parameter* FindParameter(const Parameters& parameters, std::wstring_view name);
Values InitialValues(const Parameters& parameters);
// Gives a parameter a value, or through a lookup several. False when the value is not allowed.
bool Assign(Values& values, const Parameters& parameters, std::wstring_view name, const GcDbEvalVariant& value);

// On a block record. Writing none makes the block an ordinary one.
bool HasParameters(const GcDbObject& definition);
Parameters ReadParameters(const GcDbObject& definition);
void WriteParameters(GcDbObject& definition, const Parameters& parameters);

// On the anonymous copy of a definition: the values that it is drawn for.
Values ReadValues(const GcDbObject& representation);
void WriteValues(GcDbObject& representation, const Values& values);

// On an entity of a definition.
Groups ReadGroups(const GcDbObject& entity);
void WriteGroups(GcDbObject& entity, const Groups& groups);

}  // namespace dynamic_block
