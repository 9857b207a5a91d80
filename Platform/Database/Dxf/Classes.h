// The classes that a drawing file can hold: which one a record becomes, and the declaration of each one's group codes.
// To add a class, write its declaration (see Filer.h) and list it at the end of the fitting *Codes.cpp file.
#pragma once

#include <memory>

#include "Platform/Database/Dxf/Filer.h"
#include "Platform/Database/Dxf/TagReader.h"

class GcDbEntity;
class GcDbForeignEntity;
class GcDbViewportTableRecord;
struct ViewportRecordData;

namespace dxf {

// The new object for a record; null for a type that the database does not model. `parent` is the entity whose
// attributes or vertices are being read.
std::unique_ptr<GcDbObject> CreateObject(const Record& record, const GcDbEntity* parent = nullptr);
// What stands in for such a type.
std::unique_ptr<GcDbObject> CreateForeign(const Record& record, bool isEntity);

// Whether some class has records of this type.
bool IsKnownType(std::string_view type);
// Whether a record of this type may stand in a file: some class's, or one of those that give the file its structure.
bool IsKnownRecordType(std::string_view type);

// Null, and the object is gone, when it is not a T.
template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<GcDbObject> object) {
    return std::unique_ptr<T>(object && object->isKindOf<T>() ? static_cast<T*>(object.release()) : nullptr);
}

// Declares all that follows the owner in the object's record, up to the XData.
void DeclareCodes(Filer& filer, GcDbObject& object);

// The BLOCK record, which opens the entities of a block.
void DeclareBlockBegin(Filer& filer, GcDbBlockTableRecord& block);

// A viewport record with the view given apart from it: a save from the editor writes what the window shows.
void DeclareViewport(Filer& filer, GcDbViewportTableRecord& record, ViewportRecordData& view);

// The colour of an entity or a layer; a negative index says that a layer is off.
void DeclareColor(Filer& filer, GcCmColor& color, bool& off, GcCmColor usual);

struct Class {
    // Tells apart the classes that share a type.
    using Filter = bool (*)(const Record& record, const GcDbEntity* parent);

    std::string_view type;
    ClassKind kind;
    std::unique_ptr<GcDbObject> (*create)();
    void (*declare)(Filer&, GcDbObject&);
    Filter accepts;
    // Asked of every entity of a large drawing, where a failing dynamic cast would cost too much.
    bool isEntity;
    bool isForeignEntity;
};

// The object must not be a symbol table.
const Class& ClassFor(const GcDbObject& object);

// The state of an object for a declaration. Unlike edit(), this does not count as a change: an object that is being
// read is in no database yet, and one that is being written stays as it is.
template <class Data>
Data& Unlocked(const Data& data) {
    return const_cast<Data&>(data);
}

// `kDeclare` takes a filer, and either the object or its data.
template <class T, auto kDeclare>
Class ClassOf(std::string_view type, Class::Filter accepts = nullptr) {
    const auto create = []() -> std::unique_ptr<GcDbObject> { return std::make_unique<T>(); };
    const auto declare = [](Filer& filer, GcDbObject& object) {
        if constexpr (std::is_invocable_v<decltype(kDeclare), Filer&, T&>) {
            kDeclare(filer, static_cast<T&>(object));
        } else {
            kDeclare(filer, Unlocked(static_cast<T&>(object).data()));
        }
    };
    static_assert(kHasKind<T>, "a class of the file has a kind of its own");
    return {type,
            kKindsOf<T>.first,
            create,
            declare,
            accepts,
            std::is_base_of_v<GcDbEntity, T>,
            std::is_base_of_v<GcDbForeignEntity, T>};
}

std::vector<Class> CurveClasses();
std::vector<Class> AreaClasses();
std::vector<Class> AnnotationClasses();
std::vector<Class> TableRecordClasses();
std::vector<Class> ObjectClasses();
std::vector<Class> ForeignClasses();

}  // namespace dxf
