// Moving, copying, turning, scaling, mirroring, erasing and exploding what is selected.
#include <algorithm>

#include "Platform/Database/Cloning.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/SubEntityList.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Commands/Drag.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Format.h"

namespace commands {
namespace {

// A larger selection would make the cursor lag.
constexpr size_t kMaxPreviewed = 500;

// The commands think in the UCS.
GcGeMatrix3d InWorld(const GcGeMatrix3d& ucsTransform) {
    // Read from right to left: world to UCS, the transform there, then back to the world. A
    // rotation about the Z axis thus turns about that of the UCS, wherever it points.
    return gcedGetCurrentUCS() * ucsTransform * gcedGetCurrentUCS().inverse();
}

// Calls itself for the sub-entities, so that the attributes of a mirrored block stay readable too.
void KeepReadable(GcDbEntity& entity) {
    if (auto* text = entity.as<GcDbText>()) text->makeReadable();
    if (SubEntityList* attributes = entity.subEntityList()) attributes->editEach(KeepReadable);
}

void Transform(const SelectionSet& entities, const GcGeMatrix3d& ucsTransform) {
    const GcGeMatrix3d transform = InWorld(ucsTransform);
    // A negative determinant means that the transform reflects, which is when texts would come out
    // reversed. Moving and turning never get here.
    const bool keepsTextsReadable = transform.det() < 0 && gcedGetVarInt(L"MIRRTEXT") == 0;
    int refused = 0;
    for (const GcDbObjectId id : entities) {
        const auto entity = Open<GcDbEntity>(id, kForWrite);
        // One entity that can't be opened or transformed doesn't stop the others; they are counted
        // and reported once at the end.
        if (!entity || entity->transformBy(transform) != eOk) {
            ++refused;
        } else if (keepsTextsReadable) {
            KeepReadable(*entity);
        }
    }
    if (refused > 0) gcutPrint(Format(L"\nНе удалось изменить объектов: %d.", refused));
}

// The selection is taken by value and each id is replaced by that of its clone, so the caller's
// selection still names the originals.
SelectionSet Copies(SelectionSet entities) {
    const IdMap clones = DeepClone(entities, Drawing().currentSpaceId());
    for (GcDbObjectId& id : entities) id = clones[id];
    return entities;
}

using TransformAt = std::function<GcGeMatrix3d(const GcGePoint3d& cursor)>;

// Keeps a reference to the selection, which must therefore outlive the preview, but its own copy
// of the function. The entities themselves aren't changed: they are drawn through the transform
// for the cursor.
Preview PreviewOf(const SelectionSet& entities, TransformAt transformAt) {
    return [&entities, transformAt](GcGiWorldDraw& draw, const GcGePoint3d& cursor) {
        // Has to stay in scope for the whole loop, as it is what moves the entities that are
        // drawn.
        const GcGiWorldDraw::Transformed moved(draw, InWorld(transformAt(cursor)));
        for (size_t i = 0; i < std::min(entities.size(), kMaxPreviewed); ++i) {
            if (const auto* entity = Peek<GcDbEntity>(entities[i])) draw.draw(*entity);
        }
    };
}

struct Subject {
    SelectionSet entities;
    GcGePoint3d base;
};

// An empty selection ends the command before the base point is asked for. Nothing is returned
// either when that point isn't given, so callers have one check to make.
std::optional<Subject> AskSubject(std::wstring_view basePrompt = L"\nБазовая точка: ") {
    SelectionSet entities = SelectForEditing();
    if (entities.empty()) return std::nullopt;
    const auto base = gcedGetPoint(basePrompt, {}, {.allowEnter = false});
    return base ? std::optional(Subject{std::move(entities), *base}) : std::nullopt;
}

// With `baseAsOffset`, Enter takes the base point itself for the displacement.
std::optional<GcGeMatrix3d> AskDisplacement(const Subject& subject, bool baseAsOffset) {
    const auto moveTo = [&](const GcGePoint3d& point) { return GcGeMatrix3d::translation(point - subject.base); };
    const auto target = DragPoint(
        baseAsOffset ? L"\nВторая точка или <считать перемещением первую>: " : L"\nВторая точка или <выход>: ",
        subject.base, PreviewOf(subject.entities, moveTo), {}, GcEdJig::kRubberBand);
    // With a base of (5, 0), Enter moves by 5 along X; a second point of (7, 0) would move by 2.
    if (target.status == RTNONE && baseAsOffset) return GcGeMatrix3d::translation(subject.base.asVector());
    return target ? std::optional(moveTo(*target)) : std::nullopt;
}

void Move() {
    const auto subject = AskSubject();
    const auto displacement = subject ? AskDisplacement(*subject, true) : std::nullopt;
    if (displacement) Transform(subject->entities, *displacement);
}

// A person goes on placing copies until Enter; a program gets one.
void Copy() {
    const auto subject = AskSubject();
    if (!subject) return;
    // Only the first prompt offers the base as the displacement; at the later ones Enter means
    // that the user is done. Each round clones the originals and measures from the same base, so
    // displacements don't add up from copy to copy.
    for (bool first = true; first || !IsCommandFed(); first = false) {
        const auto displacement = AskDisplacement(*subject, first);
        if (!displacement) return;
        Transform(Copies(subject->entities), *displacement);
    }
}

void Rotate() {
    const auto subject = AskSubject();
    const auto angle = subject ? AskAngle(L"\nУгол поворота", 0, subject->base) : std::nullopt;
    // The axis and the base are those of the UCS; Transform converts them to the world.
    if (angle) Transform(subject->entities, GcGeMatrix3d::rotation(*angle, GcGeVector3d::kZAxis, subject->base));
}

void Scale() {
    const auto subject = AskSubject();
    const auto factor = subject ? AskLength(L"\nМасштаб", 1, subject->base) : std::nullopt;
    if (factor) Transform(subject->entities, GcGeMatrix3d::scaling(*factor, subject->base));
}

void Mirror() {
    const auto subject = AskSubject(L"\nПервая точка оси отражения: ");
    if (!subject) return;
    // The mirror plane stands upright on the XY plane of the UCS and holds both points, so its
    // normal is the axis turned by a right angle. For an axis along X, y changes sign about the
    // base. While the cursor is on the base there is no axis, and the identity shows the entities
    // where they are.
    const auto mirrorThrough = [&](const GcGePoint3d& point) {
        const GcGeVector2d axis = (point - subject->base).xy();
        if (axis.isZeroLength()) return GcGeMatrix3d();
        return GcGeMatrix3d::mirroring(subject->base, GcGeVector3d(axis.perpVector().normal()));
    };
    const auto second =
        DragPoint(L"\nВторая точка оси отражения: ", subject->base, PreviewOf(subject->entities, mirrorThrough),
                  {.allowEnter = false}, GcEdJig::kRubberBand);
    if (!second) return;
    // Only x and y count: points above one another give no axis.
    if (second->xy() == subject->base.xy()) return gcutPrint(L"\nТочки оси совпадают.");
    const auto eraseOriginals = AskYesNo(L"\nУдалить исходные объекты?", false);
    // A cancelled question differs from a No: nothing has been cloned or changed yet, and it stays
    // so.
    if (!eraseOriginals) return;
    Transform(*eraseOriginals ? subject->entities : Copies(subject->entities), mirrorThrough(*second));
}

void Erase() {
    for (const GcDbObjectId id : SelectForEditing()) {
        if (const auto entity = Open<GcDbEntity>(id, kForWrite)) entity->erase();
    }
}

// An entity that can't be opened and one that yields no pieces are both refused, and the latter
// stays in the drawing. The original is erased only after its pieces have been added.
bool ExplodeEntity(GcDbObjectId id) {
    const auto entity = Open<GcDbEntity>(id, kForWrite);
    EntityList pieces = entity ? entity->explode() : EntityList();
    if (pieces.empty()) return false;
    for (auto& piece : pieces) {
        // What the visibility state of a dynamic block hides would stay in the drawing unseen.
        if (piece->isVisible()) Drawing().appendToCurrentSpace(std::move(piece));
    }
    entity->erase();
    return true;
}

// A program names one entity, and gives no Enter after it.
SelectionSet SelectForExploding() {
    if (!IsCommandFed()) return SelectForEditing();
    const auto picked = gcedEntSel(L"\nВыберите объект: ");
    return picked ? SelectionSet{picked->id} : SelectionSet();
}

void Explode() {
    // The count does the work: each id is passed once to ExplodeEntity, and those for which it
    // returns false are counted.
    const auto refused = std::ranges::count_if(SelectForExploding(), std::not_fn(ExplodeEntity));
    if (refused > 0) gcutPrint(Format(L"\nНе удалось расчленить объектов: %d.", refused));
}

}  // namespace

// Each of these starts with a selection, hence the flag on them all.
CommandTable EditCommands() {
    return {
        {L"MOVE", Move, kCmdUsePickSet},       {L"COPY", Copy, kCmdUsePickSet},     {L"ROTATE", Rotate, kCmdUsePickSet},
        {L"SCALE", Scale, kCmdUsePickSet},     {L"MIRROR", Mirror, kCmdUsePickSet}, {L"ERASE", Erase, kCmdUsePickSet},
        {L"EXPLODE", Explode, kCmdUsePickSet},
    };
}

}  // namespace commands
