#include "Platform/Database/Fields/Evaluation.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Fields/FieldEvaluator.h"
#include "Platform/Database/Fields/FieldHolder.h"

namespace {

void Update(FieldEvaluator& evaluator, GcDbObjectId id) {
    const GcDbObject* object = Peek(id);
    if (!object || !object->extensionDictionary() || !id.isAlive()) return;
    if (const auto holder = Open<GcDbFieldHolder>(id)) evaluator.update(*holder);
}

}  // namespace

int gcdbEvaluateFields(GcDbObjectId id) {
    return gcdbEvaluateFields(GcDbObjectIdArray{id});
}

int gcdbEvaluateFields(const GcDbObjectIdArray& ids) {
    FieldEvaluator evaluator;
    for (const GcDbObjectId id : ids) {
        Update(evaluator, id);
        if (const auto* reference = Peek<GcDbBlockReference>(id))
            for (const GcDbObjectId attributeId : reference->attributeIds()) Update(evaluator, attributeId);
    }
    return evaluator.changedCount();
}

int gcdbEvaluateFields(GcDbDatabase& database) {
    FieldEvaluator evaluator;
    for (const GcDbObjectId id : database.objectIds()) Update(evaluator, id);
    return evaluator.changedCount();
}
