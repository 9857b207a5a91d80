/*
 * Reads the statements that give a block its changeable properties. Distance, flip, visibility and
 * lookup each start a parameter at the end of a list; move, stretch, state and row add to the last
 * one in it, so they must follow it directly. Groups are checked against the entities already in
 * the block, which is why drawing comes first. Finally, finish writes the list to the block and
 * sets which entities are visible at the start.
 */
#include "Platform/Database/BlockSource/PropertyStatements.h"

#include "Platform/Database/DynamicBlocks/Reshaping.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Format.h"

using namespace dynamic_block;

namespace block_source {
namespace {

// The axes are exact, so that a stretched rectangle stays one to the last digit.
GcGeVector3d Direction(double angle) {
    // The cosine of 90 degrees comes out near 6e-17 instead of 0, which would shift points
    // sideways a little with every stretch.
    const auto exact = [](double part) { return std::abs(part) < kGeTolerance ? 0 : part; };
    return {exact(std::cos(angle)), exact(std::sin(angle))};
}

GcGePoint3d TakeCorner(Statement& statement, const std::wstring& name) {
    const auto corner = statement.takeOption(name);
    if (!corner) throw Mistake{Format(L"'%s' is missing", name)};
    return PointOf(*corner);
}

}  // namespace

bool PropertyStatements::read(Statement& statement) {
    // Maps each keyword to its reader, so that read can tell a foreign keyword without touching
    // the statement.
    static const std::map<std::wstring_view, void (PropertyStatements::*)(Statement&)> kReaders{
        {L"distance", &PropertyStatements::readDistance},     {L"move", &PropertyStatements::readMove},
        {L"stretch", &PropertyStatements::readStretch},       {L"flip", &PropertyStatements::readFlip},
        {L"visibility", &PropertyStatements::readVisibility}, {L"state", &PropertyStatements::readState},
        {L"lookup", &PropertyStatements::readLookup},         {L"row", &PropertyStatements::readRow},
    };
    const auto reader = kReaders.find(statement.keyword());
    if (reader == kReaders.end()) return false;
    (this->*reader->second)(statement);
    return true;
}

void PropertyStatements::finish() {
    WriteParameters(block_, parameters_);
    const Values initial = InitialValues(parameters_);
    for (const GcDbObjectId id : block_.entityIds()) {
        const auto entity = Open<GcDbEntity>(id, kForWrite);
        // Entities for which IsShown has no answer stay visible.
        entity->setVisible(IsShown(*entity, parameters_, initial).value_or(true));
    }
}

void PropertyStatements::readDistance(Statement& statement) {
    Parameter& distance = start(Parameter::kDistance, statement);
    distance.initial = statement.takeNumber();
    distance.minimum = statement.takeNumberOption(L"min", 0);
    distance.direction = Direction(statement.takeAngleOption(L"angle"));
    // Whether accept corrects a value or refuses it, the result differs from what was given: a
    // distance of 5 with min=10 ends here.
    if (distance.accept(distance.initial) != distance.initial) throw Mistake{L"the distance is below its minimum"};
}

void PropertyStatements::readMove(Statement& statement) {
    Parameter& distance = current(Parameter::kDistance, statement);
    // Without an angle of its own the move follows the distance. The factor scales the shift per
    // unit of distance: 0.5 at angle 0 gives the shift 0.5,0.
    const GcGeVector3d direction = Direction(statement.takeAngleOption(L"angle", distance.direction.angle()));
    distance.actions.push_back(
        {.groups = takeGroups(statement), .shift = direction * statement.takeNumberOption(L"factor", 1)});
}

void PropertyStatements::readStretch(Statement& statement) {
    // A stretch is a move with a frame. readMove has checked the parameter and appended the
    // action, so back() is the one to complete.
    readMove(statement);
    Action& stretch = parameters_.back().actions.back();
    stretch.kind = Action::kStretch;
    stretch.first = TakeCorner(statement, L"from");
    stretch.second = TakeCorner(statement, L"to");
}

void PropertyStatements::readFlip(Statement& statement) {
    Action& mirror = start(Parameter::kFlip, statement).actions.emplace_back();
    mirror.kind = Action::kMirror;
    mirror.first = statement.takePoint();
    mirror.second = statement.takePoint();
    // After both points, since takeGroups uses up all the arguments that are left.
    mirror.groups = takeGroups(statement);
    // Equal points would leave the mirror line without a direction.
    if (mirror.first == mirror.second) throw Mistake{L"the axis needs two different points"};
}

void PropertyStatements::readVisibility(Statement& statement) {
    // Holds until the first state is read, which gives the real value.
    start(Parameter::kVisibility, statement).initial = L"";
}

void PropertyStatements::readState(Statement& statement) {
    Choice& state = addChoice(Parameter::kVisibility, statement);
    state.shownGroups = takeGroups(statement);
    // Set again with each state, but always to the first one, so the order in the source decides
    // what is shown initially.
    parameters_.back().initial = parameters_.back().choices.front().name;
}

void PropertyStatements::readLookup(Statement& statement) {
    Parameter& lookup = start(Parameter::kLookup, statement);
    lookup.initial = statement.takeOption(L"otherwise").value_or(L"");
}

void PropertyStatements::readRow(Statement& statement) {
    Choice& row = addChoice(Parameter::kLookup, statement);
    // Each option names a property to set. Only the row's own options are read here, not the
    // inherited ones, so a default cannot turn into a setting.
    for (const auto& [name, text] : statement.takeRemainingOptions()) {
        const Parameter* driven = FindParameter(parameters_, name);
        // The property must be defined above the lookup's row, and one lookup cannot drive
        // another.
        if (!driven || driven->kind == Parameter::kLookup) throw Mistake{Format(L"a row cannot set '%s'", name)};
        // A visibility takes the name of a state as text; distance and flip take a number.
        const auto value =
            driven->accept(driven->kind == Parameter::kVisibility ? GcDbEvalVariant(text) : NumberOf(text));
        if (!value) throw Mistake{Format(L"'%s' cannot be '%s'", name, text)};
        // Filed under the property's own name, not under the spelling used in the row.
        row.settings[driven->name] = *value;
    }
}

Parameter& PropertyStatements::start(Parameter::Kind kind, Statement& statement) {
    // The flag goes first, or it would be taken for the name.
    const bool readOnly = statement.takeFlag(L"readonly");
    const std::wstring name = statement.takeText();
    if (FindParameter(parameters_, name)) throw Mistake{Format(L"'%s' is defined twice", name)};
    return parameters_.emplace_back(Parameter{kind, name, readOnly});
}

// Looks at the last parameter only: a move after a flip is a mistake even if a distance stands
// further up.
Parameter& PropertyStatements::current(Parameter::Kind kind, const Statement& statement) {
    if (parameters_.empty() || parameters_.back().kind != kind) {
        throw Mistake{Format(L"'%s' does not follow a property of its kind", statement.keyword())};
    }
    return parameters_.back();
}

Choice& PropertyStatements::addChoice(Parameter::Kind kind, Statement& statement) {
    Parameter& parameter = current(kind, statement);
    const std::wstring name = statement.takeText();
    if (parameter.findChoice(name)) throw Mistake{Format(L"'%s' is defined twice", name)};
    return parameter.choices.emplace_back(Choice{name});
}

Groups PropertyStatements::takeGroups(Statement& statement) const {
    // Case does not matter in the comparison, but the groups returned keep the spelling of the
    // statement.
    std::set<std::wstring, LessNoCase> known;
    for (const GcDbObjectId id : block_.entityIds()) {
        for (const std::wstring& group : ReadGroups(*Peek(id))) known.insert(group);
    }
    const Groups groups = statement.takeRemainingTexts();
    for (const std::wstring& group : groups) {
        if (!known.contains(group)) throw Mistake{Format(L"no entity above is in group '%s'", group)};
    }
    return groups;
}

}  // namespace block_source
