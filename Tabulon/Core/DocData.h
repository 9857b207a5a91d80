// What the module keeps for each open drawing. Its owners fill each part on first use.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Os/Text.h"
#include "Shared/Foundation/AttRec.h"
#include "Tabulon/Cables/LayingTypes.h"

namespace tabulon {

// A block that the block chooser offers.
struct BlockRecord {
    std::wstring entry;  // as InsertBlockFile takes it
    std::wstring caption;
};
using BlockFolderList = std::vector<BlockRecord>;

struct CDocData {
    // The element colour table: the key of the element that a colour or a linetype stands for.
    std::map<int, std::wstring> elementKeyByColor;
    std::map<std::wstring, std::wstring> elementKeyByColorText;
    bool useColors = false;

    // The blocks of the folders under "Blocks", by folder name. Read once while the drawing is open.
    std::map<std::wstring, BlockFolderList, LessNoCase> blockFolders;
    const BlockFolderList* FindBlockItem(std::wstring_view folder) const;

    // Cable routing: the updatable rows of the cable log, the section markers, and the laying types.
    std::vector<AttRec> fieldRows;
    std::vector<AttRec> fieldPositions;
    LayingTypes layingTypes;
    // Nothing when they are loaded. A text that cannot be read leaves the drawing without laying types.
    void LoadLayingTypes(std::wstring_view text = {});
    // Nothing while the list holds rows. Else the updatable row blocks whose names begin with the prefix, by default
    // those of the cable log.
    void CollectFieldRows(std::wstring_view prefix = {});
    // Always anew: the updatable blocks whose names begin with the prefix ("qnBPE" by default), and the updatable
    // leader flags, which are read for their place only and have no block name.
    void CollectFieldPositions(std::wstring_view prefix = {});
};

// Of the current drawing.
CDocData& DocData();

// The manager also follows the switches between drawings: it applies the scale of the drawing that becomes active, and
// closes the windows that belong to the previous one.
void StartDocDataManager();
void StopDocDataManager();

}  // namespace tabulon
