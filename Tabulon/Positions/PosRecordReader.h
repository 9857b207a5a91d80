// The one place where attribute tags become the fields of a record. It reads position marks, specification rows, and
// any block of the user's that carries the same tags.
#pragma once

#include <optional>
#include <string_view>

#include "Shared/Foundation/AttRec.h"
#include "Shared/Foundation/BlockUtil.h"

namespace tabulon {

inline constexpr int kColumnsFromBlockName = -1;

struct ReadOptions {
    // How many numbered quantity columns (КОЛИЧЕСТВО1, ...) there are. The name of a row block ends with one more.
    int columnCount = 0;
    TextForm form = kShownText;
    // Which position of a block that holds several: the tags of the second end in "_2".
    int tagIndex = 0;
    bool highlight = false;
    // Adds every visible attribute to the current space as a text.
    bool copyAsTexts = false;
};

// Nothing for what is no block reference.
std::optional<AttRec> ReadPosRecord(GcDbObjectId id, const ReadOptions& options = {});

// Whether the tag is the name and the suffix, with or without one character of any kind in front.
bool MatchAttributeTag(std::wstring_view tag, std::wstring_view name, std::wstring_view suffix = {});

// What stands in a quantity column that has no quantity: "-" or nothing, as the user has set it.
std::wstring GetEmptyKolText();

// The most quantity columns a row may have. A row block's name gives its count, and anyone can write a block name.
inline constexpr int kMostQuantityColumns = 1000;

}  // namespace tabulon
