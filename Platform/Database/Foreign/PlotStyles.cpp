/*
 * Builds and looks up the plot style dictionary as a plain list of group codes, since its kind is
 * not modelled. AddPlotStyles writes the default style under a hard pointer, and DefaultPlotStyle
 * finds it again by that code, so the two must agree on it.
 */
#include "Platform/Database/Foreign/PlotStyles.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Foreign/ForeignObject.h"

namespace {

constexpr std::wstring_view kDictionaryKey = L"ACAD_PLOTSTYLENAME";
constexpr int kEntryKeyCode = 3;
constexpr int kMergeStyleCode = 281;

std::unique_ptr<GcDbForeignObject> MakeObject(std::wstring type) {
    auto object = std::make_unique<GcDbForeignObject>();
    object->edit().type = std::move(type);
    return object;
}

}  // namespace

void AddPlotStyles(GcDbDatabase& database) {
    auto root = Open<GcDbDictionary>(database.namedObjectsDictionaryId(), kForWrite);
    // An existing dictionary is left as it is, so a repeated call changes nothing.
    if (root->has(kDictionaryKey)) return;
    auto styles = root->setAt(kDictionaryKey, MakeObject(L"ACDBDICTIONARYWDFLT"));
    // The dictionary has to be in the database by now, because its id becomes the owner of the
    // placeholder. Its values can be filled in only afterwards, as they need the id of the
    // placeholder.
    const GcDbObjectId normalId = database.addObject(MakeObject(L"ACDBPLACEHOLDER"), styles.id()).id();
    styles->edit().values = {{dxf::kSubclassCode, L"AcDbDictionary"},
                             {kMergeStyleCode, 1},
                             {kEntryKeyCode, L"Normal"},
                             {kDxfSoftOwnershipId, normalId},
                             {dxf::kSubclassCode, L"AcDbDictionaryWithDefault"},
                             {kDxfHardPointerId, normalId}};
}

GcDbObjectId DefaultPlotStyle(const GcDbDatabase& database) {
    const auto* root = Peek<GcDbDictionary>(database.namedObjectsDictionaryId());
    const auto* styles = Peek<GcDbForeignObject>(root->getAt(kDictionaryKey));
    // The entry for "Normal" is written under the soft ownership code, so the hard pointer stands
    // for the default alone.
    const TypedValue* standard = styles ? FindValue(styles->data().values, kDxfHardPointerId) : nullptr;
    return standard ? standard->asId() : GcDbObjectId();
}
