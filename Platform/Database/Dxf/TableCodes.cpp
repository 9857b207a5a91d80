// The group codes of the records of the symbol tables.
#include "Platform/Database/Database.h"
#include "Platform/Database/Dimensions/DimVars.h"
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Foreign/PlotStyles.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/DimStyleTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"

namespace dxf {
namespace {

// Declares which group codes carry which fields of each symbol table record, one function per
// record type. A single declaration serves both directions: the Filer is handed references to the
// record's fields, and isReading() is asked only where reading and writing must differ.
// TableRecordClasses ties the functions to the type names of the file, while DeclareViewport and
// DeclareBlockBegin have external linkage so that other code can call them too. Corrections to a
// value come after the call that declares it, since they work on what was just read.
void Name(Filer& f, GcDbSymbolTableRecord& record, std::string_view subclass) {
    f.subclass("AcDbSymbolTableRecord");
    f.subclass(subclass);
    f.field(2, Unlocked(record.symbol()).name, TextUse::kName);
}

void NameAndFlags(Filer& f, GcDbSymbolTableRecord& record, std::string_view subclass) {
    Name(f, record, subclass);
    f.field(70, Unlocked(record.symbol()).flags);
}

}  // namespace

// Name and flags come from the record, but center, height and aspect ratio come from `view`, so a
// caller may pass data other than the record's own.
void DeclareViewport(Filer& f, GcDbViewportTableRecord& record, ViewportRecordData& view) {
    NameAndFlags(f, record, "AcDbViewportTableRecord");
    f.keptAll({{10, 0.0}, {20, 0.0}, {11, 1.0}, {21, 1.0}});  // its corners in the window
    f.field(12, view.center);
    f.keptAll({{13, 0.0}, {23, 0.0}, {14, 10.0}, {24, 10.0}, {15, 10.0}, {25, 10.0}});  // snap and grid
    f.keptAll({{16, 0.0}, {26, 0.0}, {36, 1.0}, {17, 0.0}, {27, 0.0}, {37, 0.0}});      // direction and target
    f.field(40, view.height);
    f.field(41, view.aspectRatio);
    f.keptAll({{42, 50.0}, {43, 0.0}, {44, 0.0}, {50, 0.0}, {51, 0.0}, {71, 0}, {72, 1000}});
}

namespace {

void Viewport(Filer& f, GcDbViewportTableRecord& record) {
    DeclareViewport(f, record, Unlocked(record.data()));
}

void Dash(Filer& f, LinetypeDash& dash) {
    f.field(49, dash.length);
    f.field(74, dash.embeddedFlags);
    // A plain dash ends here with 49 and 74 alone. The flags must be declared before this test,
    // which decides by them on reading too.
    if (dash.embeddedFlags == 0) return;
    f.field(75, dash.shapeNumber);
    f.field(340, dash.styleId);
    f.field(46, dash.scale);
    f.angle(50, dash.rotation);
    f.field(44, dash.offsetX);
    f.field(45, dash.offsetY);
    if (dash.embeddedFlags & LinetypeDash::kText) f.field(9, dash.text, TextUse::kShown);
}

void Linetype(Filer& f, GcDbLinetypeTableRecord& record) {
    LinetypeData& linetype = Unlocked(record.data());
    NameAndFlags(f, record, "AcDbLinetypeTableRecord");
    f.field(3, linetype.comments);
    // 73 and 40 are worked out from the record and have no field in LinetypeData: three dashes
    // give a 73 of 3.
    f.derived(72, 'A');
    f.derived(73, linetype.dashes.size());
    f.derived(40, record.patternLength());
    // 49 is also the first code that Dash declares, so the two have to change together.
    f.list(49, linetype.dashes, [&](LinetypeDash& dash) { Dash(f, dash); });
}

void Layer(Filer& f, GcDbLayerTableRecord& record) {
    LayerData& layer = Unlocked(record.data());
    NameAndFlags(f, record, "AcDbLayerTableRecord");
    DeclareColor(f, layer.color, layer.off, GcCmColor(kColorForeground));
    // A layer cannot take its color from a layer or a block, so on reading either one becomes the
    // foreground color. Writing leaves the color as it is.
    if (f.isReading() && (layer.color.isByLayer() || layer.color.isByBlock()))
        layer.color = GcCmColor(kColorForeground);
    f.symbol(6, TableKind::kLinetype, layer.linetypeId, "Continuous");
    f.optional(290, layer.plottable, true);
    if (f.field(370, layer.lineWeight)) layer.lineWeight = NearestLineWeight(layer.lineWeight);
    // A record outside a database has no default plot style to name, so 390 is then passed over.
    if (const GcDbDatabase* database = record.database()) f.kept({390, DefaultPlotStyle(*database)});
}

void TextStyle(Filer& f, GcDbTextStyleTableRecord& record) {
    TextStyleData& style = Unlocked(record.data());
    NameAndFlags(f, record, "AcDbTextStyleTableRecord");
    f.field(40, style.textSize);
    // The field is declared first, so the test sees the new value: a 41 of 0 or -2 becomes 1,
    // while 0.8 stays.
    if (f.field(41, style.xScale) && style.xScale <= 0) style.xScale = 1;
    f.angle(50, style.obliquingAngle);
    f.field(71, style.generationFlags);
    f.field(42, style.priorSize);
    f.field(3, style.fileName);
    f.field(4, style.bigFontFileName);
}

// This type and the next two declare nothing beyond name and flags, and differ only in their
// subclass name.
void View(Filer& f, GcDbViewTableRecord& record) {
    NameAndFlags(f, record, "AcDbViewTableRecord");
}

void Ucs(Filer& f, GcDbUCSTableRecord& record) {
    NameAndFlags(f, record, "AcDbUCSTableRecord");
}

void Application(Filer& f, GcDbRegAppTableRecord& record) {
    NameAndFlags(f, record, "AcDbRegAppTableRecord");
}

// A variable that a file leaves out has its imperial value, while one that a style in memory lacks has its metric
// value. These are the ones where the two differ.
const ValueList& ImperialDimVars() {
    static const ValueList kValues{{41, 0.18}, {42, 0.0625}, {44, 0.18},  {73, 1},  {77, 0},
                                   {78, 0},    {140, 0.18},  {147, 0.09}, {271, 4}, {278, int{'.'}}};
    return kValues;
}

void DimStyle(Filer& f, GcDbDimStyleTableRecord& record) {
    NameAndFlags(f, record, "AcDbDimStyleTableRecord");
    // A copy, so that the erasing, filling and sorting below do not touch the record on writing;
    // on reading the result is moved into it at the end.
    ValueList variables = record.data().variables;
    if (f.isReading()) f.rest(variables, Points::kSeparate);
    // Drops subclass markers, and ids that are null or whose object the filer does not save.
    // Values that are not ids stay.
    std::erase_if(variables, [&](const TypedValue& variable) {
        return variable.code == kSubclassCode || (variable.isId() && !(variable.asId() && f.isSaved(variable.asId())));
    });
    // Makes the difference explicit both ways. Without a 41, a style being read gets 0.18, and one
    // being written gets the value from DimVars(). A variable already present is never replaced.
    for (const TypedValue& imperial : ImperialDimVars()) {
        if (FindValue(variables, imperial.code)) continue;
        variables.push_back(f.isReading() ? imperial : DimVars().value(imperial.code));
    }
    // The values filled in above were appended at the end, and this puts them in their place by
    // code. Entries with equal codes keep their order.
    std::ranges::stable_sort(variables, {}, &TypedValue::code);
    if (f.isReading()) {
        record.edit().variables = std::move(variables);
    } else {
        f.rest(variables, Points::kSeparate);
    }
}

// The rest of what the record holds is in the BLOCKS section.
void Block(Filer& f, GcDbBlockTableRecord& record) {
    BlockRecordData& block = Unlocked(record.data());
    // Name alone, because 70 means the insert units in this record; the symbol's flags go through
    // DeclareBlockBegin.
    Name(f, record, "AcDbBlockTableRecord");
    f.field(340, block.layoutId);
    f.field(310, block.previewIcon);
    f.field(70, block.insertUnits);
    f.field(280, block.explodable);
    f.field(281, block.scalesUniformly);
}

}  // namespace

void DeclareBlockBegin(Filer& f, GcDbBlockTableRecord& record) {
    constexpr int kDerivedFlags = GcDbBlockTableRecord::kAnonymous | GcDbBlockTableRecord::kHasAttributes;
    BlockRecordData& block = Unlocked(record.data());
    SymbolRecordData& symbol = Unlocked(record.symbol());
    // 2 and 3 both carry the name, through this local copy, so whatever is read here does not
    // rename the record.
    std::wstring name = symbol.name;
    // The two derived bits are cleared from the stored flags and set again from the block's
    // present state. A stored kHasAttributes thus vanishes once the block has no attribute
    // definitions, and a layout never gets it.
    int flags = (symbol.flags & ~kDerivedFlags) | (record.isAnonymous() ? GcDbBlockTableRecord::kAnonymous : 0) |
                (!record.isLayout() && record.hasAttributeDefinitions() ? GcDbBlockTableRecord::kHasAttributes : 0);
    f.subclass("AcDbBlockBegin");
    f.field(2, name, TextUse::kName);
    if (f.field(70, flags)) symbol.flags = flags;
    f.field(10, block.origin);
    f.field(3, name, TextUse::kName);
    f.field(1, block.pathName);
    f.optional(4, block.comments);
}

// Each entry binds a record type and its function at compile time to the type name used in the
// file. A new kind of record needs both a function above and an entry here.
std::vector<Class> TableRecordClasses() {
    return {
        ClassOf<GcDbViewportTableRecord, Viewport>("VPORT"),  ClassOf<GcDbLinetypeTableRecord, Linetype>("LTYPE"),
        ClassOf<GcDbLayerTableRecord, Layer>("LAYER"),        ClassOf<GcDbTextStyleTableRecord, TextStyle>("STYLE"),
        ClassOf<GcDbViewTableRecord, View>("VIEW"),           ClassOf<GcDbUCSTableRecord, Ucs>("UCS"),
        ClassOf<GcDbRegAppTableRecord, Application>("APPID"), ClassOf<GcDbDimStyleTableRecord, DimStyle>("DIMSTYLE"),
        ClassOf<GcDbBlockTableRecord, Block>("BLOCK_RECORD"),
    };
}

}  // namespace dxf
