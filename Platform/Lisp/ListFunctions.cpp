// Building, taking apart, searching and mapping lists.
#include <algorithm>
#include <list>

#include "Platform/Lisp/Interpreter.h"

namespace lisp {
namespace {

// Adds car, cdr, cadr ... up to four letters between "c" and "r", which apply from right to left.
void AddAccessors(FunctionTable& table, const std::wstring& letters) {
    // Each call adds two names and recurses into both, so the lengths one to four give 2 + 4 + 8 +
    // 16 = 30 functions. This test ends the recursion.
    constexpr size_t kMaxLetters = 4;
    if (letters.size() == kMaxLetters) return;
    for (const std::wstring& path : {letters + L'a', letters + L'd'}) {
        // The path is captured by value because the string in the loop is gone by the time the
        // function is called.
        table.push_back({L'c' + path + L'r', 1, 1, [path](Interpreter&, Arguments args) {
                             const Value* part = &args[0];
                             // For cadr the path is "ad": on (1 2 3) the d gives (2 3) and then
                             // the a gives 2. Walking by pointer copies nothing but the final
                             // part.
                             for (auto step = path.rbegin(); step != path.rend(); ++step) {
                                 part = *step == L'a' ? &part->car() : &part->cdr();
                             }
                             return *part;
                         }});
        AddAccessors(table, path);
    }
}

// Works from the last list to the first, putting each one's items in front of what is joined so
// far. For (1 2) and (3) that is (3), then (1 2 3). No lists give nil.
Value Append(Interpreter&, Arguments lists) {
    Value joined;
    for (auto list = lists.rbegin(); list != lists.rend(); ++list) joined = List(list->items(), joined);
    return joined;
}

Value Reverse(Interpreter&, Arguments args) {
    Value reversed;
    for (const Value& item : args[0].items()) reversed = Cons(item, reversed);
    return reversed;
}

// Counts from zero, so index 1 of (5 6 7) takes one step and gives 6. The loop also stops at the
// end of the list, so a large index does not go on stepping through nil.
Value Nth(Interpreter&, Arguments args) {
    if (args[0].integer() < 0) ThrowBadType(L"неотрицательное число", args[0]);
    const Value* rest = &args[1];
    for (int left = args[0].integer(); left > 0 && !rest->isNil(); --left) rest = &rest->cdr();
    return rest->car();
}

Value Last(Interpreter&, Arguments args) {
    // The test for nil is needed because back() on an empty vector is undefined.
    return args[0].isNil() ? Value() : args[0].items().back();
}

// Returns the rest of the list from the match on, so 2 in (1 2 3) gives (2 3). Without a match the
// walk ends at the closing nil, which is the result.
Value Member(Interpreter&, Arguments args) {
    const Value* rest = &args[1];
    while (!rest->isNil() && !Equal(rest->car(), args[0])) rest = &rest->cdr();
    return *rest;
}

// Compares the key with the car of each item and returns the whole item, the first one that
// matches: looking up 8 in ((0 . "LINE") (8 . "WALLS")) gives (8 . "WALLS").
Value Assoc(Interpreter&, Arguments args) {
    const Value* rest = &args[1];
    while (!rest->isNil() && !Equal(rest->car().car(), args[0])) rest = &rest->cdr();
    return rest->car();
}

// The arguments are the new item, the old item and the list. Every equal item at the top level is
// replaced, in a copy; nested lists are compared as wholes and not entered.
Value Subst(Interpreter&, Arguments args) {
    std::vector<Value> items = args[2].items();
    std::ranges::replace_if(
        items, [&](const Value& item) { return Equal(item, args[1]); }, args[0]);
    return List(items);
}

// Ends with the shortest list: + over (1 2 3) and (10 20) gives (11 22). The table requires at
// least one list; with none the loop would never end.
Value Mapcar(Interpreter& lisp, Arguments args) {
    std::vector<Value> rests(args.begin() + 1, args.end());
    std::vector<Value> results;
    while (std::ranges::none_of(rests, &Value::isNil)) {
        std::vector<Value> firsts;
        for (Value& rest : rests) {
            firsts.push_back(rest.car());
            // cdr() refers into the cell that rest itself may be keeping alive. The temporary copy
            // secures the tail before the assignment lets go of that cell.
            rest = Value(rest.cdr());
        }
        results.push_back(lisp.call(args[0], firsts));
    }
    return List(results);
}

Value Remove(Interpreter&, Arguments args) {
    std::vector<Value> items = args[1].items();
    std::erase_if(items, [&](const Value& item) { return Equal(item, args[0]); });
    return List(items);
}

template <bool kKeepMatching>
Value Filter(Interpreter& lisp, Arguments args) {
    std::vector<Value> items = args[1].items();
    // With kKeepMatching false an item goes when the test gives non-nil, and with true when it
    // gives nil. The item is passed as a span of one, without building a vector.
    std::erase_if(items, [&](const Value& item) { return lisp.call(args[0], {&item, 1}).isNil() == kKeepMatching; });
    return List(items);
}

// A list's own sort stays within bounds even when the user's function is no strict order.
Value Sort(Interpreter& lisp, Arguments args) {
    // Sorting works on a copy, so the program's own list keeps its order, also when the user's
    // function throws halfway.
    const std::vector<Value> items = args[0].items();
    std::list<Value> sorted(items.begin(), items.end());
    // Any non-nil result means that the first item goes before the second. Items that compare as
    // equal all stay, in their original order, because the list's sort is stable.
    sorted.sort([&](const Value& a, const Value& b) { return !lisp.call(args[1], std::vector{a, b}).isNil(); });
    return List({sorted.begin(), sorted.end()});
}

// Serves both null and not, since nil is the one false value.
Value IsNil(Interpreter&, Arguments args) {
    return Truth(args[0].isNil());
}

}  // namespace

FunctionTable ListFunctions() {
    FunctionTable table = {
        {L"list", 0, kAnyNumber,
         [](Interpreter&, Arguments a) {
             return List({a.begin(), a.end()});
         }},
        {L"cons", 2, 2, [](Interpreter&, Arguments a) { return Cons(a[0], a[1]); }},
        {L"length", 1, 1, [](Interpreter&, Arguments a) { return Value(static_cast<int>(a[0].items().size())); }},
        {L"append", 0, kAnyNumber, Append},
        {L"reverse", 1, 1, Reverse},
        {L"nth", 2, 2, Nth},
        {L"last", 1, 1, Last},
        {L"member", 2, 2, Member},
        {L"assoc", 2, 2, Assoc},
        {L"subst", 3, 3, Subst},
        {L"mapcar", 2, kAnyNumber, Mapcar},
        {L"vl-remove", 2, 2, Remove},
        {L"vl-remove-if", 2, 2, Filter<false>},
        {L"vl-remove-if-not", 2, 2, Filter<true>},
        {L"vl-sort", 2, 2, Sort},
        {L"null", 1, 1, IsNil},
        {L"not", 1, 1, IsNil},
        {L"atom", 1, 1, [](Interpreter&, Arguments a) { return Truth(!a[0].cell()); }},
        {L"listp", 1, 1, [](Interpreter&, Arguments a) { return Truth(a[0].isList()); }},
    };
    // The empty path is just the starting point and adds no function itself; the shortest names
    // are car and cdr.
    AddAccessors(table, L"");
    return table;
}

}  // namespace lisp
