/*
 * Turns parameter values into motions and visibility, and applies them to copied entities or to
 * attributes already placed. StepsFor picks the actions that concern an entity and turns each into
 * a matrix, with a box if it is a stretch. Reshape runs these steps on a fresh copy, while
 * ReshapeAttributes has only the old and the new values, so it undoes the old steps before it does
 * the new ones. Texts, attributes among them, go through MoveText, so that a mirror does not leave
 * them in mirror writing. The original entity is only read, and the groups and boxes are judged on
 * it.
 */
#include "Platform/Database/DynamicBlocks/Reshaping.h"

#include <algorithm>
#include <deque>

#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace dynamic_block {
namespace {

// An action as the value of its parameter makes it work.
struct Step {
    GcGeMatrix3d motion;
    std::optional<GcGeExtents> box;  // of a stretch

    // Without a box a step takes every point.
    bool takes(const GcGePoint3d& point) const { return !box || box->contains(point); }
};

// An empty list overlaps nothing, so StepsFor has to test for an action without groups by itself.
bool Overlap(const Groups& a, const Groups& b) {
    return std::ranges::find_first_of(a, b, EqualsNoCase) != a.end();
}

Step StepOf(const Action& action, double growth) {
    if (action.kind == Action::kMirror) {
        // Growth plays no part in a mirror: StepsFor asks for the step only when the value differs
        // from the initial one. The mirror plane goes through the first point, square to the
        // perpendicular of the axis.
        return {GcGeMatrix3d::mirroring(action.first, (action.second - action.first).perpVector()), {}};
    }
    // A width drawn at 100 and set to 130 has grown by 30, so a shift of (0.5, 0, 0) moves things
    // by 15 along X.
    Step step{GcGeMatrix3d::translation(action.shift * growth), {}};
    if (action.kind == Action::kStretch) step.box = GcGeExtents(action.first, action.second);
    return step;
}

std::vector<Step> StepsFor(const GcDbEntity& original, const Parameters& parameters, const Values& values) {
    const Groups groups = ReadGroups(original);
    std::vector<Step> steps;
    for (const Parameter& parameter : parameters) {
        // Growth counts from the value that the definition is drawn for. A flip drawn at state 1
        // is therefore mirrored at state 0, and not at 1.
        const double growth = parameter.valueIn(values).asReal() - parameter.initial.asReal();
        if (growth == 0) continue;
        for (const Action& action : parameter.actions) {
            if (action.groups.empty() || Overlap(action.groups, groups)) steps.push_back(StepOf(action, growth));
        }
    }
    return steps;
}

// The points that a stretch moves one by one, numbered as the grips are; none for an entity that moves as a whole.
GcGePoint3dArray VerticesOf(const GcDbEntity& entity) {
    // Only the two ends of a line are taken, so a box that holds one of them moves that end and
    // leaves the other in place.
    if (const auto* line = entity.as<GcDbLine>()) return {line->data().start, line->data().end};
    return entity.isKindOf<GcDbPolyline>() || entity.isKindOf<GcDbSolid>() ? entity.gripPoints() : GcGePoint3dArray();
}

GcGePoint3d AnchorOf(const GcDbEntity& entity) {
    // The first grip of an arc is its start point, so the centre has to be asked for.
    if (const auto* arc = entity.as<GcDbArc>()) return arc->center();
    const GcGePoint3dArray grips = entity.gripPoints();
    return grips.empty() ? GcGePoint3d() : grips.front();
}

TextHorzMode Opposite(TextHorzMode mode) {
    return mode == kTextLeft ? kTextRight : mode == kTextRight ? kTextLeft : mode;
}

TextVertMode Opposite(TextVertMode mode) {
    // Baseline and bottom both turn into top, and top turns into baseline.
    return mode == kTextTop ? kTextBase : mode == kTextVertMid ? mode : kTextTop;
}

// A mirrored text is justified by its opposite side, so it stays readable and a longer value grows the mirrored way.
void MoveText(GcDbText& text, const GcGeMatrix3d& motion) {
    const TextData before = text.data();
    if (text.transformBy(motion) != eOk) return;
    // Measured against the state before, so a text that was drawn mirrored counts as reversed only
    // when this motion turns it round.
    const bool reversedInX = text.isMirroredInX() != before.mirroredInX;
    const bool reversedInY = text.isMirroredInY() != before.mirroredInY;
    if (!reversedInX && !reversedInY) return;
    // These two run between two points and have no opposite side to swap to.
    if (before.horizontalMode == kTextAlign || before.horizontalMode == kTextFit) return text.makeReadable();

    // Read while the old justification still holds. Both points then get it, so the new
    // justification finds the anchor in whichever of them it uses.
    const GcGePoint3d anchor = text.anchorPoint();
    TextData& data = text.edit();
    data.position = data.alignmentPoint = anchor;
    data.mirroredInX = before.mirroredInX;
    data.mirroredInY = before.mirroredInY;
    // A left text from x = 2 to 6, mirrored about x = 0, gets its anchor at -2. Justified right it
    // runs from -6 to -2, just where its mirror image would lie.
    if (reversedInX) data.horizontalMode = Opposite(data.horizontalMode);
    if (reversedInY && data.horizontalMode != kTextMid) data.verticalMode = Opposite(data.verticalMode);
}

// Two mirrors are kept apart: as one half turn they would stand a text on its head.
std::vector<GcGeMatrix3d> MotionsOf(const GcDbText& original, const Parameters& parameters, const Values& values) {
    std::vector<GcGeMatrix3d> motions;
    for (const Step& step : StepsFor(original, parameters, values)) {
        // A text moves as a whole, so its anchor alone decides, and it is the anchor in the
        // definition, not the one that earlier steps have led to.
        if (step.takes(original.anchorPoint())) motions.push_back(step.motion);
    }
    return motions;
}

// In the coordinates of the block: takes back what the old values did, and does what the new ones do.
std::vector<GcGeMatrix3d> MotionsBetween(const GcDbText& original, const Parameters& parameters, const Values& before,
                                         const Values& after) {
    const std::vector<GcGeMatrix3d> done = MotionsOf(original, parameters, before);
    const std::vector<GcGeMatrix3d> wanted = MotionsOf(original, parameters, after);
    // Steps that both lists start with cancel out and are skipped: A, B becoming A, C gives the
    // inverse of B and then C. Equal lists give no motion at all, so the attribute is not touched.
    const auto [firstUnwanted, firstNew] = std::ranges::mismatch(done, wanted);
    std::vector<GcGeMatrix3d> motions;
    // The last motion done is the first to be taken back.
    for (auto motion = done.end(); motion != firstUnwanted;) motions.push_back((--motion)->inverse());
    motions.insert(motions.end(), firstNew, wanted.end());
    return motions;
}

}  // namespace

std::optional<bool> IsShown(const GcDbEntity& original, const Parameters& parameters, const Values& values) {
    const Groups groups = ReadGroups(original);
    const auto shows = [&](const Choice& state) { return Overlap(state.shownGroups, groups); };
    std::optional<bool> shown;
    for (const Parameter& parameter : parameters) {
        // A parameter whose choices show none of the entity's groups has no say. Among those that
        // have one, a single state that leaves the entity out hides it, and so does a value that
        // matches no state.
        if (std::ranges::none_of(parameter.choices, shows)) continue;
        const Choice* state = parameter.findChoice(parameter.valueIn(values).asText());
        shown = shown.value_or(true) && state && shows(*state);
    }
    return shown;
}

void Reshape(GcDbEntity& copy, const GcDbEntity& original, const Parameters& parameters, const Values& values) {
    // Without a verdict the copy keeps the visibility that it was cloned with.
    if (const auto shown = IsShown(original, parameters, values)) copy.setVisible(*shown);
    if (auto* text = copy.as<GcDbText>()) {
        for (const GcGeMatrix3d& motion : MotionsOf(*original.as<GcDbText>(), parameters, values)) {
            MoveText(*text, motion);
        }
        return;
    }
    const GcGePoint3dArray vertices = VerticesOf(original);
    for (const Step& step : StepsFor(original, parameters, values)) {
        if (step.box && !vertices.empty()) {
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                // The vertices come from the original, so one that an earlier step has pushed out
                // of the box still moves. A step with a box is a pure translation, which makes the
                // origin of its matrix the offset.
                if (step.takes(vertices[i])) copy.moveGripPoint(i, step.motion.origin().asVector());
            }
        } else if (step.takes(AnchorOf(original))) {
            copy.transformBy(step.motion);
        }
    }
}

void ReshapeAttributes(const GcDbBlockReference& reference, const GcDbBlockTableRecord& definition,
                       const Parameters& parameters, const Values& before, const Values& after) {
    // A tag may repeat, once for each visibility state: its attributes then follow its definitions in order.
    std::map<std::wstring, std::deque<GcDbObjectId>, LessNoCase> attributesByTag;
    for (const GcDbObjectId id : reference.attributeIds()) {
        if (const auto* attribute = Peek<GcDbAttribute>(id)) attributesByTag[attribute->tag()].push_back(id);
    }

    const GcGeMatrix3d toSpace = reference.blockTransform();
    const GcGeMatrix3d toBlock = toSpace.inverse();
    for (const GcDbObjectId id : definition.entityIds()) {
        const auto* original = Peek<GcDbAttributeDefinition>(id);
        // appendAttributesFromBlock makes no attribute for a constant definition, so letting one
        // in here would take an attribute that belongs to another definition of the same tag.
        if (!original || original->isConstant()) continue;
        std::deque<GcDbObjectId>& waiting = attributesByTag[original->tag()];
        if (waiting.empty()) continue;
        const auto attribute = Open<GcDbAttribute>(waiting.front(), kForWrite, kEvenIfLocked);
        // Taken off the queue even if it could not be opened, so that the next definition with
        // this tag still meets its own attribute.
        waiting.pop_front();
        if (!attribute) continue;

        const auto shown = IsShown(*original, parameters, after);
        if (shown && *shown != attribute->isVisible()) attribute->setVisible(*shown);
        for (const GcGeMatrix3d& motion : MotionsBetween(*original, parameters, before, after)) {
            // Read from the right: into the block, the motion there, and back. In a reference
            // turned by 90 degrees, a motion of 30 along the block's X moves the attribute 30
            // along Y.
            MoveText(*attribute, toSpace * motion * toBlock);
        }
    }
}

}  // namespace dynamic_block
