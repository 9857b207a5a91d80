// -INSERT: places a block, or a whole drawing file as a block.
//
// The name is that of a block or of a file. "block=file" defines the block anew from the file, and a "*" in front
// places the entities themselves instead of a reference.
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Commands/Drag.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

namespace commands {
namespace {

// In the UCS. What is still unset after the insertion point is asked for then.
struct Placement {
    // Holds a UCS point even when the current UCS is turned, as toWorld applies the UCS itself; a
    // world point stored here would be transformed twice.
    GcGePoint3d position;
    // Unset means that the user has not chosen yet, not that the factor is 1. Drawing works all
    // the same, because toWorld fills in the default.
    std::optional<GcGeScale3d> scale;
    std::optional<double> rotation;

    // The factors act from right to left: take off the block's origin, scale, rotate, move to the
    // position, and go from the UCS to the world last. With origin (1,0), scale 2, no rotation and
    // position (10,5), the block's point (3,0) becomes (2,0), (4,0) and then (14,5) in the UCS.
    // Another order would scale or turn the insertion point too.
    GcGeMatrix3d toWorld(const GcGePoint3d& blockOrigin) const {
        const GcGeScale3d factors = scale.value_or(GcGeScale3d());
        return gcedGetCurrentUCS() * GcGeMatrix3d::translation(position.asVector()) *
               GcGeMatrix3d::rotation(rotation.value_or(0)) *
               GcGeMatrix3d::scaling(factors.sx, factors.sy, factors.sz) *
               GcGeMatrix3d::translation(-blockOrigin.asVector());
    }
};

// The entities to be placed, of a block or of another drawing's model space.
struct Contents {
    GcDbObjectIdArray entities;
    // The point of the contents that lands on the insertion point: a block's origin, or the base
    // point of a drawing file.
    GcGePoint3d origin;
};

// The id must be that of a block record, since the result of the lookup is used at once.
Contents ContentsOf(GcDbObjectId blockId) {
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    return {block->entityIds(), block->origin()};
}

// Zero is refused at the prompt, because it would flatten the contents to nothing along that axis.
std::optional<double> AskFactor(std::wstring_view question, double byDefault) {
    return ValueOrDefault(gcedGetReal(Format(L"%s <%g>: ", question, byDefault), {.allowZero = false}), byDefault);
}

// Z takes the size of X without its sign, so mirroring in the plane does not turn the contents
// upside down: X -2 and Y 3 give (-2, 3, 2). A uniform -2 gives (-2, -2, 2).
std::optional<GcGeScale3d> AskScale(bool uniform) {
    const auto x = AskFactor(uniform ? L"\nМасштаб" : L"\nМасштаб по оси X", 1);
    // When X was cancelled, Y takes over the empty X, so the one test of Y below covers both
    // questions.
    const auto y = x && !uniform ? AskFactor(L"\nМасштаб по оси Y", *x) : x;
    return y ? std::optional(GcGeScale3d(*x, *y, std::abs(*x))) : std::nullopt;
}

// Paints the entities through a temporary transform and adds nothing to the drawing, so it can run
// for each move of the cursor. Both drags use it, the one for the point and the one for the angle.
void DrawPlaced(GcGiWorldDraw& draw, const Contents& contents, const Placement& placement) {
    const GcGiWorldDraw::Transformed moved(draw, placement.toWorld(contents.origin));
    for (const GcDbObjectId id : contents.entities) {
        if (const auto* entity = Peek<GcDbEntity>(id)) draw.draw(*entity);
    }
}

// Choosing a keyword presets the scale or the rotation and asks for the point again; only a point
// or a cancel ends the loop. The preview reads the placement by reference, so the next drag
// already shows what was preset.
bool AskInsertionPoint(const Contents& contents, Placement& placement) {
    const auto preview = [&](GcGiWorldDraw& draw, const GcGePoint3d& cursor) {
        DrawPlaced(draw, contents, {cursor, placement.scale, placement.rotation});
    };
    for (;;) {
        const auto point = DragPoint(L"\nТочка вставки или [Масштаб/Поворот]: ", {}, preview,
                                     {.keywords = L"Масштаб Поворот _Scale Rotate", .allowEnter = false});
        if (point.status != RTKWORD) {
            placement.position = *point;
            return point.status == RTNORM;
        }
        // The comparison is with the global keyword, whichever language was typed. The factor
        // preset here is uniform even for a block that would otherwise be asked for X and Y.
        if (point.keyword == L"Scale") {
            placement.scale = AskScale(true);
            if (!placement.scale) return false;
        } else {
            placement.rotation = AskAngle(L"\nУгол поворота", 0);
            if (!placement.rotation) return false;
        }
    }
}

// Asks only for what the keywords did not preset. The scale comes before the rotation, so that the
// block turns under the cursor in its final size. A returned placement has both values set, and
// InsertReference dereferences them without a test.
std::optional<Placement> AskPlacement(const Contents& contents, bool uniform) {
    Placement placement;
    if (!AskInsertionPoint(contents, placement)) return std::nullopt;
    if (!placement.scale) placement.scale = AskScale(uniform);
    if (!placement.scale) return std::nullopt;
    if (!placement.rotation) {
        // The block turns with the cursor about its insertion point.
        const auto turned = [&](GcGiWorldDraw& draw, double angle) {
            DrawPlaced(draw, contents, {placement.position, placement.scale, angle});
        };
        const Answer<double> angle = DragAngle(L"\nУгол поворота <0>: ", placement.position, turned);
        // Enter accepts the angle 0 shown in the prompt; any other end without an angle cancels
        // the insertion.
        if (!angle && angle.status != RTNONE) return std::nullopt;
        placement.rotation = angle ? *angle : 0;
    }
    return placement;
}

// One text for each attribute that a reference gets, empty where the default stays; nothing when cancelled.
std::optional<std::vector<std::wstring>> AskAttributeValues(const Contents& contents) {
    // With ATTREQ at 0 nothing is asked, yet the loop still runs, so that the list keeps one entry
    // for each attribute.
    const bool asking = gcedGetVar(L"ATTREQ") != SysVarValue(0);
    std::vector<std::wstring> values;
    for (const GcDbObjectId id : contents.entities) {
        const auto* definition = Peek<GcDbAttributeDefinition>(id);
        if (!definition || definition->isConstant()) continue;
        // The entry is added before the preset test, because InsertReference pairs values and
        // attributes by position. For a preset A, a normal B, a constant C and a normal D the list
        // is "", B's text, D's text; without the empty first entry B's text would go to A.
        values.emplace_back();
        if (!asking || definition->isPreset()) continue;

        // A definition without a prompt is asked for by its tag.
        const std::wstring& question = definition->prompt().empty() ? definition->tag() : definition->prompt();
        const auto value = AskText(L'\n' + question, definition->textString());
        if (!value) return std::nullopt;
        if (*value != definition->textString()) values.back() = *value;
    }
    return values;
}

// Tries the name with ".dwg" added first, so "door" finds door.dwg before a file called just
// "door", and "door.dxf" is found at the second try. Null means that the failure has already been
// reported, so callers just stop.
std::unique_ptr<GcDbDatabase> ReadBlockFile(const std::wstring& name) {
    auto path = gcedFindFile(name + L".dwg");
    if (!path) path = gcedFindFile(name);
    if (!path) {
        gcedReportFailure(L"Не найден блок или файл: " + name);
        return nullptr;
    }
    LoadedDrawing loaded = ReadDrawing(*path);
    const std::wstring shown = os::ShownPath(*path);
    if (!loaded.database) gcedReportFailure(L"Чертеж " + shown + L" не открыт. " + loaded.error);
    // A damaged file is still inserted, as OPEN reads it; the user hears what was lost.
    for (const std::wstring& warning : loaded.warnings) gcutPrint(Format(L"\nЧертеж %s: %s", shown, warning));
    return std::move(loaded.database);
}

// The source drawing lives only until this returns, so the block must be complete by then. A null
// id has been reported, whether reading or defining failed.
GcDbObjectId DefineFromFile(const std::wstring& blockName, const std::wstring& fileName) {
    const auto source = ReadBlockFile(fileName);
    if (!source) return {};
    const GcDbObjectId blockId = InsertDrawingAsBlock(Drawing(), blockName, *source);
    if (!blockId) gcedReportFailure(L"Не удалось определить блок: " + blockName);
    return blockId;
}

// Spaces and the blocks of dimensions cannot be inserted.
GcDbObjectId FindBlock(const std::wstring& name) {
    return name.starts_with(L'*') ? GcDbObjectId() : Drawing().blockTable().getAt(name);
}

// A file's name may hold characters that a block's may not.
std::wstring BlockNameOfFile(const std::wstring& path) {
    // Only the two drawing extensions are cut off, so a name such as "M8.5" keeps its ending.
    // "a,b.dwg" becomes "ab".
    const bool hasExtension = EndsWithNoCase(path, L".dwg") || EndsWithNoCase(path, L".dxf");
    return RemoveChars(hasExtension ? os::FileStem(path) : os::FileName(path), L";,=`");
}

// Tries three readings in turn: "block=file", the name of a block in the drawing, and a file. A
// null id means that nothing can be inserted and the user has been told.
GcDbObjectId FindOrDefineBlock(const std::wstring& name) {
    // When the text before "=" is no valid block name, the whole text is taken for a block or file
    // name, so a path may contain "=".
    if (const std::wstring newName = Before(name, L"="); newName != name && IsValidSymbolName(newName)) {
        const std::wstring fileName = After(name, L"=");
        // "door=" defines the block door anew from the file of the same name.
        return DefineFromFile(newName, fileName.empty() ? newName : fileName);
    }
    if (const GcDbObjectId blockId = FindBlock(name)) return blockId;
    const std::wstring blockName = BlockNameOfFile(name);
    const GcDbObjectId namesake = FindBlock(blockName);
    // A block that already has the file's name is not overwritten, since that would change the
    // references already placed. Redefining takes the "=" form.
    if (!namesake) return DefineFromFile(blockName, name);
    gcutPrint(Format(L"\nБлок \"%s\" уже есть в чертеже, используется его определение.", blockName));
    return namesake;
}

// The questions come before the reference is made, so a cancel leaves no half-finished reference.
// A block just defined from a file does stay in the drawing.
void InsertReference(const std::wstring& name) {
    const GcDbObjectId blockId = FindOrDefineBlock(name);
    if (!blockId) return;
    const Contents contents = ContentsOf(blockId);
    const auto placement = AskPlacement(contents, Peek<GcDbBlockTableRecord>(blockId)->data().scalesUniformly);
    const auto values = placement ? AskAttributeValues(contents) : std::nullopt;
    if (!values) return;

    auto placed = std::make_unique<GcDbBlockReference>(placement->position, blockId);
    placed->setScaleFactors(*placement->scale);
    placed->setRotation(*placement->rotation);
    // Position, scale and rotation were given in the UCS, and this takes the finished reference to
    // the world, where the preview showed it.
    placed->transformBy(gcedGetCurrentUCS());
    const auto reference = Drawing().appendToCurrentSpace(std::move(placed));
    reference->appendAttributesFromBlock();
    const GcDbObjectIdArray attributes = reference->attributeIds();
    // The i-th value belongs to the i-th attribute, which holds as long as AskAttributeValues
    // skips the same definitions as the reference does. The loop ends with the shorter list.
    for (size_t i = 0; i < attributes.size() && i < values->size(); ++i) {
        const std::wstring& value = (*values)[i];
        if (!value.empty()) Open<GcDbAttribute>(attributes[i], kForWrite, kEvenIfLocked)->setTextString(value);
    }
}

// Copies the entities into the current space and moves the copies; the originals in the block or
// the file stay as they were. One uniform factor is asked for.
void InsertEntities(const Contents& contents) {
    const auto placement = AskPlacement(contents, true);
    if (!placement) return;
    const GcGeMatrix3d transform = placement->toWorld(contents.origin);
    const IdMap clones = DeepClone(contents.entities, Drawing().currentSpaceId());
    for (const GcDbObjectId id : contents.entities) {
        if (const auto clone = Open<GcDbEntity>(clones[id], kForWrite, kEvenIfLocked)) clone->transformBy(transform);
    }
}

// A block of this name wins over a file. The file's entities are cloned straight from its model
// space, without defining a block in the drawing.
void InsertExploded(const std::wstring& name) {
    if (const GcDbObjectId blockId = FindBlock(name)) return InsertEntities(ContentsOf(blockId));
    if (const auto source = ReadBlockFile(name)) {
        // The base point comes from the file's INSBASE, not from the model space record. The
        // source must outlive this call, because the contents hold ids into it.
        InsertEntities({ContentsOf(source->modelSpaceId()).entities, source->variable(L"INSBASE").asPoint()});
    }
}

void Insert() {
    const auto name = AskText(L"\nИмя блока или файла", L"");
    if (!name || name->empty()) return;
    if (name->starts_with(L'*')) {
        // The "*" is only the sign for placing entities and is cut off, so "*door" looks for door.
        InsertExploded(name->substr(1));
    } else {
        InsertReference(*name);
    }
}

}  // namespace

CommandTable InsertCommands() {
    return {{L"-INSERT", Insert}, {L"INSERT", Insert}};
}

}  // namespace commands
