// The base of everything that a database holds. An object starts life as a std::unique_ptr, on which every setter
// works; once handed to a database it has an id and is reached through Open<T>.
//
// To define a class, keep its state in one plain struct and derive through GcDbClass, which supplies copying,
// undo and cloning:
//
//     struct LeaderData {
//         std::vector<GcGePoint3d> vertices;
//         GcDbObjectId styleId;
//         void visitIds(const IdVisitor& visit) { visit(styleId, IdRole::kNeeded); }  // only if it holds ids
//     };
//     class GcDbLeader : public GcDbClass<GcDbLeader, GcDbCurve, LeaderData> {
//     public:
//         std::wstring_view dxfName() const override;  // in the .cpp, so that no module holds the virtual table
//         void appendVertex(const GcGePoint3d& point) { edit().vertices.push_back(point); }
//     };
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/ErrorStatus.h"
#include "Platform/Database/ObjectId.h"
#include "Platform/Database/ClassKind.h"
#include "Platform/Database/TypedValue.h"

class IdMap;
struct KeptCodes;

enum OpenMode { kForRead, kForWrite };

class GcDbObject {
public:
    virtual ~GcDbObject();

    // The type name in a drawing file, such as "LINE".
    virtual std::wstring_view dxfName() const = 0;

    // All null until the object is in a database.
    GcDbObjectId objectId() const { return id_; }
    GcDbObjectId ownerId() const { return ownerId_; }
    GcDbHandle handle() const { return id_.handle(); }
    GcDbDatabase* database() const { return id_.database(); }
    // Where an object looks up layers and styles: its own database, or the working one while it has none.
    GcDbDatabase* databaseOrWorking() const;

    // The object as a T (or a class derived from T), else null.
    template <class T>
    T* as() {
        if constexpr (kHasKind<T>) {
            if (classKind_ != ClassKind::kUnknown)
                return kKindsOf<std::remove_cv_t<T>>.contains(classKind_) ? static_cast<T*>(this) : nullptr;
        }
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* as() const {
        return const_cast<GcDbObject*>(this)->as<const T>();
    }
    template <class T>
    bool isKindOf() const {
        return as<T>() != nullptr;
    }
    // That of the nearest class that has one; kUnknown for one made by no class of the database's (see ClassKind.h).
    ClassKind classKind() const { return classKind_; }

    // An erased object stays in its database, but does not open, draw or save.
    ErrorStatus erase(bool erasing = true);
    bool isErased() const { return status_.erased; }
    bool isWriteEnabled() const { return id_.isNull() || status_.writers > 0; }
    // Changed since it was opened; holds until the reactors have been told.
    bool isModified() const { return status_.modified; }
    // Added to the database and not yet closed.
    bool isNewObject() const { return status_.isNew; }
    // Is being changed by undo or redo.
    bool isUndoing() const;

    // Every change must be preceded by this call (edit() makes it): it saves the old state for undo and tells the
    // reactors. Calling it alone marks the object as modified.
    void assertWriteEnabled();

    // XData. A chain starts with the application's name (code 1001); it is empty when the object has none.
    ValueList xData(std::wstring_view application) const;
    bool hasXData(std::wstring_view application) const;
    // The chains of all applications, one after another.
    const ValueList& xData() const;
    // Replaces the data of each application named in the list, and registers the name. A name alone removes it.
    ErrorStatus setXData(ValueList chains);

    GcDbObjectId extensionDictionary() const;
    // Makes the dictionary if there is none. Null for an object that is not in a database.
    GcDbObjectId createExtensionDictionary();
    void setExtensionDictionary(GcDbObjectId dictionaryId);

    // Objects that are told, through onWatchedModified, when this one has changed. They are saved with it.
    const GcDbObjectIdArray& persistentReactors() const;
    void addPersistentReactor(GcDbObjectId watcherId);
    void removePersistentReactor(GcDbObjectId watcherId);

    // What the file said about the object that its class does not understand. Copies share it.
    const std::shared_ptr<const KeptCodes>& keptCodes() const;
    void setKeptCodes(std::shared_ptr<const KeptCodes> codes);

    // An exact copy of the state, outside any database. It names the same owned objects as the original, so it is
    // for undo and deep cloning; see GcDbEntity::clone and Cloning.h for copies to work with.
    virtual std::unique_ptr<GcDbObject> copyState() const = 0;
    // Takes the whole state of an object of the very same class. Makes no notification.
    virtual void assignState(const GcDbObject& source) = 0;
    // Shows the visitor every id that the object holds, other than its own and its owner's.
    virtual void visitIds(const IdVisitor& visit);

protected:
    GcDbObject();
    // A copy takes the state but not the identity: id, owner and open status stay as they are.
    GcDbObject(const GcDbObject& source);
    GcDbObject& operator=(const GcDbObject& source);

    void setClassKind(ClassKind kind) { classKind_ = kind; }

    // The object was just handed to the database and has its id. Not called for loaded objects and deep clones.
    virtual void onAppended();
    // The object is new or was changed and is about to be closed: the place to bring derived state up to date.
    // Not called for undo, loaded objects and deep clones.
    virtual void onClosing();
    // The object is a deep clone, and all ids of all clones have been translated.
    virtual void onCloned(const IdMap& ids);
    // An object that has this one as a persistent reactor was changed or erased. Not called for undo.
    virtual void onWatchedModified(const GcDbObject& watched);
    // Undo or redo has replaced the state, or the erased flag has changed.
    virtual void onRestored();
    virtual bool canBeErased() const;

private:
    friend class GcDbDatabase;
    friend class ObjectAccess;

    // What few objects have is kept out of line.
    struct Extras;
    Extras& extras();

    struct Status {
        std::uint16_t readers = 0;
        std::uint16_t writers = 0;
        bool erased : 1 = false;
        bool erasedWhenOpened : 1 = false;
        bool modified : 1 = false;
        bool isNew : 1 = false;
        bool notifying : 1 = false;
    };

    GcDbObjectId id_;
    GcDbObjectId ownerId_;
    std::unique_ptr<Extras> extras_;
    Status status_;
    ClassKind classKind_ = ClassKind::kUnknown;
};

struct NoData {};

template <class Self, class Base, class Data = NoData>
class GcDbClass : public Base {
public:
    GcDbClass() { setOwnKind(); }
    explicit GcDbClass(Data data) : data_(std::move(data)) { setOwnKind(); }
    GcDbClass(const GcDbClass& source) : Base(source), data_(source.data_) { setOwnKind(); }
    GcDbClass(GcDbClass&& source) : Base(std::move(source)), data_(std::move(source.data_)) { setOwnKind(); }
    GcDbClass& operator=(const GcDbClass&) = default;
    GcDbClass& operator=(GcDbClass&&) = default;

    const Data& data() const { return data_; }
    // The state for changing; nothing is recomputed. Do not keep the reference past the closing of the object.
    Data& edit() {
        this->assertWriteEnabled();
        return data_;
    }

    std::unique_ptr<GcDbObject> copyState() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    void assignState(const GcDbObject& source) override {
        static_cast<Self&>(*this) = static_cast<const Self&>(source);
    }
    void visitIds(const IdVisitor& visit) override {
        Base::visitIds(visit);
        if constexpr (requires { data_.visitIds(visit); }) data_.visitIds(visit);
    }

private:
    // A class without a kind of its own that derives straight from one with a kind, such as a module's own entity,
    // takes that one: it derives from no class further down.
    void setOwnKind() {
        if constexpr (kHasKind<Self>) {
            this->setClassKind(kKindsOf<Self>.first);
        } else if constexpr (kHasKind<Base>) {
            this->setClassKind(kKindsOf<Base>.first);
        }
    }

    [[no_unique_address]] Data data_;
};

// A member that is no part of its object's state, such as a cache: copies start without it and undo leaves it alone.
template <class T>
struct NotCopied : T {
    NotCopied() = default;
    NotCopied(const NotCopied&) : T() {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};
