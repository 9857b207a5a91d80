// The statements of a block source that make a block dynamic.
#pragma once

#include "Platform/Database/BlockSource/Statement.h"
#include "Platform/Database/DynamicBlocks/Parameters.h"

class GcDbBlockTableRecord;

namespace block_source {

// Collects the properties of one block, whose entities are drawn by then.
class PropertyStatements {
public:
    explicit PropertyStatements(GcDbBlockTableRecord& block) : block_(block) {}

    // False for a statement of another kind.
    bool read(Statement& statement);
    // Stores the properties in the block, and hides what its first visibility states do not show.
    void finish();

private:
    using Parameter = dynamic_block::Parameter;

    void readDistance(Statement& statement);
    void readMove(Statement& statement);
    void readStretch(Statement& statement);
    void readFlip(Statement& statement);
    void readVisibility(Statement& statement);
    void readState(Statement& statement);
    void readLookup(Statement& statement);
    void readRow(Statement& statement);

    Parameter& start(Parameter::Kind kind, Statement& statement);
    // The property that the statement continues.
    Parameter& current(Parameter::Kind kind, const Statement& statement);
    dynamic_block::Choice& addChoice(Parameter::Kind kind, Statement& statement);
    dynamic_block::Groups takeGroups(Statement& statement) const;

    GcDbBlockTableRecord& block_;
    dynamic_block::Parameters parameters_;
};

}  // namespace block_source
