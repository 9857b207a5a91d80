// Entities as association lists of group codes, selection sets and symbol tables.
#include <algorithm>
#include <map>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/EntityValues.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Entity.h"
#include "Platform/Editor/Commands/EntityMaking.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Lisp/HostFunctions.h"
#include "Platform/Os/Text.h"

namespace lisp {
namespace {

constexpr int kEntityNameCode = -1;
constexpr int kXDataCode = -3;

// Throws instead of returning null, so callers can chain calls on the result directly.
GcDbDatabase& Drawing() {
    if (!gcdbWorkingDatabase()) throw Error{L"нет открытого чертежа"};
    return *gcdbWorkingDatabase();
}

// The type of the value decides what is stored, and the group code matters just for integers. The
// pair (10 1.0 2.0 0.0) is the code 10 consed onto a list, so its cdr is a cell and becomes a
// point.
TypedValue ToTypedValue(const Value& pair) {
    const int code = pair.car().integer();
    const Value& value = pair.cdr();
    if (value.is<std::wstring>()) return {code, value.text()};
    if (value.is<GcDbObjectId>()) return {code, value.entity()};
    if (value.cell()) return {code, ToPoint(value)};
    // An integer given for a group that holds reals, as in (40 . 5), must not be stored as an
    // integer; it falls through to real() below.
    if (value.is<int>() && dxf::KindOf(code) != dxf::ValueKind::kReal) return {code, value.integer()};
    return {code, value.real()};
}

// XData is written (-3 ("Application" pairs...) ...).
ValueList ToValueList(const Value& pairs) {
    // The result is flat, in the order of the list. XData loses its nesting: (-3 ("APP" (1000 .
    // "a"))) becomes the application name item followed by the item 1000 "a".
    ValueList values;
    for (const Value& pair : pairs.items()) {
        if (pair.car().integer() != kXDataCode) {
            values.push_back(ToTypedValue(pair));
            continue;
        }
        for (const Value& chain : pair.cdr().items()) {
            values.emplace_back(kDxfRegAppName, chain.car().text());
            for (const Value& item : chain.cdr().items()) values.push_back(ToTypedValue(item));
        }
    }
    return values;
}

// A null id must reach LISP as nil, since programs test for failure that way.
Value EntityOrNil(GcDbObjectId id) {
    return id ? Value(id) : Value();
}

// The reverse of ToTypedValue. What is no text, number or point is taken as an object id, and a
// null id gives a pair whose cdr is nil.
Value FromTypedValue(const TypedValue& item) {
    if (item.isText()) return Cons(item.code, item.asText());
    if (item.isInteger()) return Cons(item.code, item.asInt());
    if (item.isReal()) return Cons(item.code, item.asReal());
    if (item.isPoint()) return Cons(item.code, FromPoint(item.asPoint()));
    return Cons(item.code, EntityOrNil(item.asId()));
}

// Success gives back the list that was passed in, or the block's name when the call reports one;
// failure gives nil. The entmakex entry below differs in returning the id of what was made.
Value Entmake(Interpreter&, Arguments args) {
    const EntMakeResult made = gcdbEntMake(ToValueList(Optional(args, 0)));
    if (!made) return {};
    return made.blockName.empty() ? args[0] : made.blockName;
}

// The entity's own name comes first, under code -1, because it is not taken from the entity's
// values. A program can therefore find it with assoc in the result.
Value Entget(Interpreter&, Arguments args) {
    const auto* entity = Peek<GcDbEntity>(args[0].entity());
    if (!entity) return {};
    std::vector<Value> pairs{Cons(kEntityNameCode, args[0])};
    for (const TypedValue& item : EntityToValues(*entity)) {
        // Everything from the first application name on is XData, and the list ends before it.
        if (item.code == kDxfRegAppName) break;
        pairs.push_back(FromTypedValue(item));
    }
    return List(pairs);
}

// Erases an entity, or brings an erased one back.
Value Entdel(Interpreter&, Arguments args) {
    // Without kEvenIfErased an erased entity could not be opened to be restored. Passing the
    // opposite of its present state to erase() makes a second call undo the first. The name comes
    // back on success, nil otherwise.
    const auto entity = Open<GcDbEntity>(args[0].entity(), kForWrite, kEvenIfErased);
    return entity && entity->erase(!entity->isErased()) == eOk ? args[0] : Value();
}

// A missing or nil argument is passed on as a null id. Of the entities that follow, just the first
// is returned, and nil when there are none.
Value Entnext(Interpreter&, Arguments args) {
    const SelectionSet following = gcdbEntitiesAfter(Optional(args, 0).isNil() ? GcDbObjectId() : args[0].entity());
    return following.empty() ? Value() : following.front();
}

Value Handent(Interpreter&, Arguments args) {
    return EntityOrNil(Drawing().idFromHandle(GcDbHandle::fromText(args[0].text())));
}

// Tells whether there is such a record, and gives its name.
Value Tblsearch(Interpreter&, Arguments args) {
    // The keys are upper case and the name asked for is raised to match, so "layer" finds LAYER. A
    // name that is not in this map is an error, while a missing record in a known table is just
    // nil.
    static const std::map<std::wstring, TableKind> kTables = {
        {L"LAYER", TableKind::kLayer}, {L"LTYPE", TableKind::kLinetype},    {L"STYLE", TableKind::kTextStyle},
        {L"BLOCK", TableKind::kBlock}, {L"DIMSTYLE", TableKind::kDimStyle}, {L"APPID", TableKind::kRegApp}};
    const auto table = kTables.find(ToUpper(args[0].text()));
    if (table == kTables.end()) ThrowBadType(L"имя таблицы", args[0]);
    const GcDbObjectId record = Drawing().table(table->second).getAt(args[1].text());
    if (!record) return {};
    // Both names are the stored ones, not the caller's spelling: the map's key and the record's
    // own name. For a layer WALLS the result is ((0 . "LAYER") (2 . "WALLS")).
    return List({Cons(int{kDxfStart}, table->first), Cons(int{kDxfName}, SymbolName(record))});
}

// (ssget [mode [corner corner]] [filter]); without a mode the user selects.
SelectionSet Select(Arguments args) {
    // A first argument that is not text cannot be a mode, so it is taken as the filter, and nil or
    // nothing means no filter.
    if (!Optional(args, 0).is<std::wstring>()) {
        const auto answer = gcedSSGet(ToValueList(Optional(args, 0)));
        if (answer.status == RTCAN) throw Error{L"функция отменена"};
        return *answer;
    }
    // The leading underscore of a language-independent keyword is dropped, so "_x", "_X" and "x"
    // all mean X.
    const std::wstring mode = ToUpper(TrimLeft(args[0].text(), L"_"));
    if (mode == L"X") return gcedSSGetAll(ToValueList(Optional(args, 1)));
    if (mode == L"P") return gcedSSGetPrevious(ToValueList(Optional(args, 1)));
    if (mode == L"L") return WithoutErased({Drawing().lastEntity()});
    if (mode != L"W" && mode != L"C") ThrowBadType(L"режим выбора X, P, L, W или C", args[0]);
    // The corners take argument positions 1 and 2 here, which moves the filter to position 3; for
    // X and P it is at position 1.
    return gcedSSGetBox(ToPoint(Optional(args, 1)), ToPoint(Optional(args, 2)),
                        mode == L"W" ? BoxMode::kWindow : BoxMode::kCrossing, ToValueList(Optional(args, 3)));
}

// An empty selection becomes nil, so a program can test the result directly and never gets an
// empty set from here. The set is held by a shared pointer: copies of the value refer to the same
// set.
Value Ssget(Interpreter&, Arguments args) {
    const auto selection = std::make_shared<SelectionSet>(Select(args));
    return selection->empty() ? Value() : selection;
}

// Adds to the given set in place and returns that same set, so other variables that hold it see
// the new member too. Without a second argument a new set is made, and without any argument it
// stays empty.
Value Ssadd(Interpreter&, Arguments args) {
    const Selection selection = args.size() > 1 ? args[1].selection() : std::make_shared<SelectionSet>();
    // An entity that is already in the set is not added again, so sslength counts it once.
    if (!args.empty() && std::ranges::count(*selection, args[0].entity()) == 0) selection->push_back(args[0].entity());
    return selection;
}

Value Ssname(Interpreter&, Arguments args) {
    const SelectionSet& selection = *args[0].selection();
    // A negative index turns into a huge unsigned number, so the single comparison below covers
    // both ends: -1 and an index equal to the size both give nil.
    const auto index = static_cast<size_t>(args[1].integer());
    return index < selection.size() ? selection[index] : Value();
}

}  // namespace

// The table is built anew by each call. The argument limits given here are what allow bodies such
// as Entget to read args[0] unchecked, so lowering a minimum means adding a test to the body.
FunctionTable DrawingFunctions() {
    return {
        {L"entmake", 0, 1, Entmake},
        {L"entmakex", 1, 1, [](Interpreter&, Arguments a) { return EntityOrNil(gcdbEntMake(ToValueList(a[0])).id); }},
        {L"entget", 1, 1, Entget},
        {L"entdel", 1, 1, Entdel},
        {L"entlast", 0, 0, [](Interpreter&, Arguments) { return EntityOrNil(Drawing().lastEntity()); }},
        {L"entnext", 0, 1, Entnext},
        {L"handent", 1, 1, Handent},
        {L"tblsearch", 2, 2, Tblsearch},
        {L"ssget", 0, 4, Ssget},
        {L"ssadd", 0, 2, Ssadd},
        {L"ssname", 2, 2, Ssname},
        {L"sslength", 1, 1,
         [](Interpreter&, Arguments a) { return Value(static_cast<int>(a[0].selection()->size())); }},
    };
}

}  // namespace lisp
