// A drawing in memory. It owns its objects until it is destroyed; erased ones stay, flagged. Only an object whose adding
// was undone and can no longer be redone goes before (UndoHistory.h). Any number of databases may exist at once, with
// or without a document. Dxf/DrawingFile.h reads and writes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Database/Color.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Tables/SymbolTable.h"

class GcDbDatabaseReactor;
class GcDbEntity;
class UndoHistory;
struct KeptSections;

// The name is in upper case and has no "$". CLAYER, CELTYPE, TEXTSTYLE and DIMSTYLE hold ids.
struct HeaderVariable {
    std::wstring name;
    TypedValue value;
};

class GcDbDatabase {
public:
    enum Contents {
        kDefaultDrawing,
        // For loading: the symbol tables and the named-object dictionary exist, empty and without handles.
        kBare
    };

    explicit GcDbDatabase(Contents contents = kDefaultDrawing);
    GcDbDatabase(const GcDbDatabase&) = delete;
    GcDbDatabase& operator=(const GcDbDatabase&) = delete;
    ~GcDbDatabase();

    // As the product sees it; empty for a drawing that was never saved.
    const std::wstring& fileName() const;
    void setFileName(std::wstring name);
    // Grows with every change of an object or a variable.
    std::uint64_t revision() const;

    // The symbol tables need no opening.
    GcDbSymbolTable& table(TableKind kind) const;
    SymbolTableOf<GcDbBlockTableRecord> blockTable() const { return table(TableKind::kBlock); }
    SymbolTableOf<GcDbLayerTableRecord> layerTable() const { return table(TableKind::kLayer); }
    SymbolTableOf<GcDbLinetypeTableRecord> linetypeTable() const { return table(TableKind::kLinetype); }
    SymbolTableOf<GcDbTextStyleTableRecord> textStyleTable() const { return table(TableKind::kTextStyle); }
    SymbolTableOf<GcDbDimStyleTableRecord> dimStyleTable() const { return table(TableKind::kDimStyle); }
    SymbolTableOf<GcDbRegAppTableRecord> regAppTable() const { return table(TableKind::kRegApp); }
    // The id of the application's record, which is made if it is missing; null for a name that is not allowed.
    GcDbObjectId registerApplication(std::wstring_view name);

    GcDbObjectId namedObjectsDictionaryId() const;
    GcDbObjectId groupDictionaryId() const;
    GcDbObjectId layoutDictionaryId() const;

    GcDbObjectId layerZero() const;
    GcDbObjectId byLayerLinetype() const;
    GcDbObjectId byBlockLinetype() const;
    GcDbObjectId continuousLinetype() const;

    // Block records. Layout.h switches the current space.
    GcDbObjectId modelSpaceId() const;
    GcDbObjectId paperSpaceId() const;
    GcDbObjectId currentSpaceId() const;
    // Adds an entity to the current space and returns it open for writing.
    template <class T>
    Opened<T> appendToCurrentSpace(std::unique_ptr<T> entity) {
        T& added = *entity;
        addToCurrentSpace(std::move(entity));
        return Opened<T>(added, kForWrite, kEvenIfLocked);
    }
    // The newest entity of the current space that is not erased.
    GcDbObjectId lastEntity() const;

    // Header variables, by name in any case. A missing one reads as an empty value: variable(L"DIMSCALE").asReal().
    const TypedValue& variable(std::wstring_view name) const;
    bool hasVariable(std::wstring_view name) const;
    void setVariable(std::wstring_view name, TypedValue value);
    const std::vector<HeaderVariable>& variables() const;
    // The current layer, linetype, text style and dimension style; the standard one if that has been erased.
    GcDbObjectId clayer() const;
    GcDbObjectId celtype() const;
    GcDbObjectId textstyle() const;
    GcDbObjectId dimstyle() const;

    // Adds an object for an owner that will keep its id, and returns it open for writing. Block records, tables and
    // dictionaries have their own ways to add, which call this.
    template <class T>
    Opened<T> addObject(std::unique_ptr<T> object, GcDbObjectId ownerId) {
        T& added = *object;
        addUnopened(std::move(object), ownerId);
        return Opened<T>(added, kForWrite, kEvenIfLocked);
    }
    // The same for containers: the caller lists the id and then opens the object, whose closing announces it.
    GcDbObjectId addUnopened(std::unique_ptr<GcDbObject> object, GcDbObjectId ownerId);
    // Null when no object, erased or not, has the handle.
    GcDbObjectId idFromHandle(GcDbHandle handle) const;
    // The handle that the next object will get.
    GcDbHandle handseed() const;
    // Takes a handle for something that is written to the file but is no object.
    GcDbHandle allocateHandle();
    // What a file holds but is no object here: BLOCK and ENDBLK of a block, SEQEND of an entity with parts, and the
    // record of an application that XData names but the table lacks (by its name). Each keeps the handle that it was
    // read with, or gets one at its first save, so that saving again writes the same file. A marker whose handle an
    // object has taken gets a new one.
    enum class Marker { kBlockBegin, kBlockEnd, kSequenceEnd, kApplication, kSheetViewport };
    GcDbHandle markerHandle(GcDbObjectId ownerId, Marker marker, std::wstring_view name = {}) const;
    // Loading: false when the handle is null or taken, by an object or by another marker.
    bool keepMarkerHandle(GcDbObjectId ownerId, Marker marker, GcDbHandle handle);
    // Every object, erased ones too, in the order of creation.
    GcDbObjectIdArray objectIds() const;

    // Adding twice is the same as adding once. The database does not own its reactors.
    void addReactor(GcDbDatabaseReactor* reactor);
    void removeReactor(GcDbDatabaseReactor* reactor);
    UndoHistory& undoHistory() const;
    GcDbObjectIdArray highlightedIds() const;

    // Loading: nothing here notifies, records or sets defaults.
    // The id that the object with this handle has or will have.
    GcDbObjectId reserveId(GcDbHandle handle);
    // Puts an object under a reserved id. With a null id, or one that is taken, it gets a new id, and a handle once
    // addMissingDefaults is called. The caller then lists the returned id in the owner.
    GcDbObjectId adopt(std::unique_ptr<GcDbObject> object, GcDbObjectId id, GcDbObjectId ownerId);
    // Gives a table or the named-object dictionary of a bare database its handle; false when that is already in use.
    bool assignHandle(GcDbObjectId id, GcDbHandle handle);
    // Never lowers the seed.
    void raiseHandseed(GcDbHandle seed);
    // Supplies the handles, variables, standard records, dictionaries and layouts that the drawing lacks.
    void addMissingDefaults();
    // What the file held that belongs to no object.
    const std::shared_ptr<const KeptSections>& keptSections() const;
    void setKeptSections(std::shared_ptr<const KeptSections> sections);

private:
    friend class ObjectAccess;
    struct State;

    void addToCurrentSpace(std::unique_ptr<GcDbObject> entity);

    std::unique_ptr<State> state_;
};

// The database that commands work on; the editor keeps it that of the active document. Null when there is none.
GcDbDatabase* gcdbWorkingDatabase();
void gcdbSetWorkingDatabase(GcDbDatabase* database);
