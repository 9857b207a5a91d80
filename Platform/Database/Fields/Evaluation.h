// Brings the texts that come from fields up to date. A field that shows another field's text has that one evaluated
// first. Only entities whose text changes are modified, on locked layers too. A field whose object is gone shows
// "####"; one that needs an evaluator we do not have keeps its last value.
//
// Each function returns the number of entities changed.
#pragma once

#include "Platform/Database/ObjectId.h"

// A block reference stands for its attributes.
int gcdbEvaluateFields(GcDbObjectId id);
int gcdbEvaluateFields(const GcDbObjectIdArray& ids);
int gcdbEvaluateFields(GcDbDatabase& database);
