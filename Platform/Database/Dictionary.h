// A dictionary owns objects under keys. Keys are compared, and entries listed, alphabetically without regard to
// case. Erasing an entry's object removes the entry.
#pragma once

#include "Platform/Database/Open.h"

struct DictionaryEntry {
    std::wstring key;
    GcDbObjectId id;
};

struct DictionaryData {
    bool hardOwner = false;  // group 280
    int mergeStyle = 1;      // group 281
};

class GcDbDictionary : public GcDbClass<GcDbDictionary, GcDbObject, DictionaryData> {
public:
    std::wstring_view dxfName() const override;

    // Null when there is no such entry.
    GcDbObjectId getAt(std::wstring_view key) const;
    bool has(std::wstring_view key) const { return !getAt(key).isNull(); }
    // The key of an entry; empty when the object is not one.
    std::wstring nameAt(GcDbObjectId id) const;
    std::vector<DictionaryEntry> entries() const;

    // Adds the object and returns it open for writing; the key's former object is erased. Fails for an empty key,
    // and when the dictionary is not in a database yet.
    template <class T>
    Opened<T> setAt(std::wstring_view key, std::unique_ptr<T> object) {
        T& added = *object;
        if (const ErrorStatus status = add(key, std::move(object)); status != eOk) return status;
        return Opened<T>(added, kForWrite);
    }
    // The entry open for writing, made if it is missing. Fails when it is of another class.
    template <class T>
    Opened<T> openOrCreate(std::wstring_view key) {
        return has(key) ? Open<T>(getAt(key), kForWrite) : setAt(key, std::make_unique<T>());
    }
    // Erases the entry's object; false when there was none.
    bool eraseAt(std::wstring_view key);
    // For loading and cloning: lists an object that is or will be in the database.
    void attach(std::wstring_view key, GcDbObjectId id);
    // For loading: every entry as the file gave it, also those of objects that are not in the database yet or of none.
    const std::vector<DictionaryEntry>& listedEntries() const { return entries_; }
    // For loading: drops the entry and leaves its object alone.
    void detach(std::wstring_view key);

    void visitIds(const IdVisitor& visit) override;

protected:
    // The named-object dictionary cannot.
    bool canBeErased() const override;

private:
    ErrorStatus add(std::wstring_view key, std::unique_ptr<GcDbObject> object);

    std::vector<DictionaryEntry> entries_;
};

// The entry of an object's extension dictionary; null when there is no such dictionary or entry.
GcDbObjectId ExtensionEntry(const GcDbObject& object, std::wstring_view key);
