// Attributes, effective names and dynamic properties of block references. The objects may be open already.
//
// A tag pattern matches without case: the tag itself; "?ОЗИЦИЯ" with any first letter; "*ДЛИНА" and "ДЛИНА*" any tag
// that contains the word. Attributes that a visibility state hides are passed over; "invisible" ones are found.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"

class GcDbBlockTableRecord;
class GcDbEvalVariant;
class GcDbObject;
class GcDbText;
enum class BlockListMode;

// What a text that shows a field is read as. A field code stays live when it is written to another text.
enum TextForm { kShownText, kFieldCode };

struct FoundAttribute {
    std::wstring value;
    GcDbObjectId id;
};

class BlockUtil {
public:
    // A ByBlock definition in a cell that begins at `base`, `offset` away from the cell's sides. Returns its id.
    static GcDbObjectId AddAttributeDefinition(GcDbBlockTableRecord& block, const GcGePoint3d& base,
                                               std::wstring_view tag, std::wstring_view prompt, int horizontalMode,
                                               bool invisible, double width, double offset);
    // Appends an invisible attribute. With `lookUp` an existing one gets the value instead, unless that is empty.
    static void SetOrAddAttribute(GcDbObjectId referenceId, std::wstring_view tag, std::wstring_view value,
                                  bool lookUp);
    // A field code becomes the field. With `keepField`, a plain text does not replace a field.
    static void SetAttributeText(GcDbText& text, std::wstring_view value, bool keepField = false);
    // The tag is no pattern here. Returns the attribute's id; null when there is none.
    static GcDbObjectId SetAttributeValue(GcDbObjectId referenceId, std::wstring_view tag, std::wstring_view value,
                                          bool keepField = false);

    // Values by tag; empty for what is no block reference.
    using AttributeMap = std::map<std::wstring, std::wstring, std::less<>>;
    static AttributeMap GetAttributeMap(GcDbObjectId referenceId, TextForm form = kShownText);
    static std::optional<FoundAttribute> GetAttributeData(GcDbObjectId referenceId, std::wstring_view pattern,
                                                          TextForm form = kShownText);
    // Empty when no attribute matches.
    static std::wstring GetAttributeText(GcDbObjectId referenceId, std::wstring_view pattern,
                                         TextForm form = kShownText);
    static std::wstring GetTextValue(const GcDbText& text, TextForm form = kShownText);
    static bool HasFieldText(const GcDbText& text);
    static std::vector<std::wstring> GetAttributeTags(std::wstring_view blockName);

    // For a dynamic block, the name of its dynamic definition. Empty for what is no block reference.
    static std::wstring GetBlockName(GcDbObjectId referenceId);
    static std::wstring GetBlockName(const GcDbObject& object);
    // The name of a block definition; empty when it cannot be opened.
    static std::wstring GetBlockTRName(GcDbObjectId blockId);

    // The properties that can be set; with a null id, those of the block's first reference.
    static std::vector<std::wstring> GetDynBlockPropertyNames(std::wstring_view blockName,
                                                              GcDbObjectId referenceId = {});
    // The pattern is a name, or "*" and a part of one in its exact case.
    static std::wstring GetDynBlockPropertyValue(GcDbObjectId referenceId, std::wstring_view pattern);
    static bool SetDynBlockProperty(GcDbObjectId referenceId, std::wstring_view name, const GcDbEvalVariant& value);

    // The named blocks of a drawing file; nothing when it cannot be read.
    static std::optional<std::vector<std::wstring>> ListBlocksInFile(std::wstring_view path, BlockListMode mode);

    // Asked before a row's plain text is written; 0 leaves the writing to the caller, and no text is handled here.
    static int SetTextHook(GcDbText* text, std::wstring_view value);
    // A callback that declines every call.
    static int NullCallback(void* data);
};
