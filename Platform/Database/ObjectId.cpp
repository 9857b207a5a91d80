/*
 * Turns handles into hexadecimal text and back, and answers questions about an id by asking the
 * ObjectStore anew each time. The id keeps nothing about its object, so an answer can change
 * between two calls.
 */
#include "Platform/Database/ObjectId.h"

#include "Platform/Database/ObjectStore.h"
#include "Platform/Database/Open.h"

namespace {

constexpr std::size_t kMaxHandleDigits = 16;
// Only a damaged file nests owners deeper, by making them a ring.
constexpr int kMaxOwnerDepth = 100;

}  // namespace

GcDbHandle GcDbHandle::fromText(std::wstring_view hexadecimal) {
    // Sixteen digits fill the 64 bits exactly, so the multiplication below cannot overflow.
    if (hexadecimal.size() > kMaxHandleDigits) return {};
    std::uint64_t value = 0;
    for (const wchar_t character : hexadecimal) {
        std::size_t digit = std::wstring_view(L"0123456789ABCDEF").find(character);
        if (digit == std::wstring_view::npos) digit = std::wstring_view(L"0123456789abcdef").find(character);
        if (digit == std::wstring_view::npos) return {};
        // "1f" gives 1, then 1 * 16 + 15 = 31.
        value = value * 16 + digit;
    }
    return GcDbHandle(value);
}

std::wstring GcDbHandle::text() const {
    std::wstring digits;
    std::uint64_t rest = value_;
    // Runs once even for zero, so the null handle gives "0" rather than no digits.
    do {
        digits.insert(digits.begin(), L"0123456789ABCDEF"[rest % 16]);
        rest /= 16;
    } while (rest != 0);
    return digits;
}

bool GcDbObjectId::isValid() const {
    return ObjectAt(*this) != nullptr;
}

bool GcDbObjectId::isErased() const {
    const GcDbObject* object = ObjectAt(*this);
    return object && object->isErased();
}

bool GcDbObjectId::isAlive() const {
    const GcDbObject* object = ObjectAt(*this);
    if (!object) return false;
    for (int depth = 0; object && depth < kMaxOwnerDepth; ++depth) {
        if (object->isErased()) return false;
        // An owner that is not found ends the walk and the object counts as alive; so does a ring
        // with nothing erased in it, after 100 steps.
        object = ObjectAt(object->ownerId());
    }
    return true;
}

GcDbDatabase* GcDbObjectId::database() const {
    return ObjectStore::databaseOf(*this);
}

GcDbHandle GcDbObjectId::handle() const {
    const ObjectStore::Slot* slot = ObjectStore::slotOf(*this);
    return slot ? slot->handle : GcDbHandle();
}
