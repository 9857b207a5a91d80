/*
 * Asks for a free key behind the prefix, then returns only the part after it.
 */
#include "Tabulon/ManagedSpecs/SpecKeys.h"

#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {

std::wstring NewTimeStampId(int add, std::wstring_view prefix, std::wstring_view dictionary) {
    return CDrawEntity::MakeFreeKey(dictionary, prefix, add).substr(prefix.size());
}

}  // namespace tabulon
