// The prompt at which the user gathers a selection set.

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Entity.h"
#include "Platform/Database/ObjectIdSet.h"
#include "Platform/Database/Open.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Editor/Internal/FedCommand.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/Internal/Preselection.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Format.h"

using namespace editor;

namespace {

// In the order of the keywords.
enum class Option { kWindow, kCrossing, kLast, kPrevious, kAll, kRemove, kAdd };
// Seven words, then after the underscore their seven English counterparts. Follow casts the index
// of the match to Option, so a word moved here must move in the enum too.
constexpr std::wstring_view kKeywords =
    L"Рамка Секрамка Последний Текущий Все Исключить Добавить _Window Crossing Last Previous ALl Remove Add";

// Lives for one call of gcedSSGet. Run loops over inputs, Follow turns each into a set of ids, and
// Take filters that set and adds it to selected_ or removes it. selected_ holds the order of
// selection, members_ the same ids for quick lookup.
class SelectionPrompt {
public:
    SelectionPrompt(const ValueList& filter, const SelectOptions& options) : filter_(filter), options_(options) {}

    // Runs on every way out, cancelling included, so no entity stays highlighted by this prompt.
    // The answer already has its own copy of the ids.
    ~SelectionPrompt() {
        for (const GcDbObjectId id : selected_) Highlight(id, false);
        NotifyObservers(&EditorObserver::OnSelectionChanged);
    }

    Answer<SelectionSet> Run() {
        if (!IsCommandFed() && gcedGetVarInt(L"PICKFIRST") && !gcedSSGetFirst().empty()) {
            Take(gcedSSGetFirst(), false);
            // The pre-selection is used up even when the filter or a locked layer rejects all of
            // it; the user is then prompted as if there had been none.
            curDoc()->state().SetPickfirst({});
            if (!selected_.empty()) return {RTNORM, selected_};
        }
        for (;;) {
            const Input input = NextInput();
            if (input.kind == Input::kEnter) return {selected_.empty() ? RTERROR : RTNORM, selected_};
            if (input.kind == Input::kCancel || !Follow(input)) return {RTCAN};
        }
    }

private:
    Input NextInput() const {
        Input taken;
        const std::wstring_view prompt = removing_ ? L"\nИсключите объекты: " : options_.prompt;
        Ask({prompt, ExpectedInput::kEntities}, [&](const Input& input) -> Refusal {
            taken = input;
            // Refuses text that is neither a point nor a keyword, so that the prompt goes on
            // asking. Follow relies on this when it takes the point without a check.
            if (input.kind != Input::kText || PointOf(input) || MatchKeyword(input.text, kKeywords))
                return std::nullopt;
            return L"Требуется точка или Рамка (W), Секрамка (C), Последний (L), Текущий (P), Все (ALL).";
        });
        return taken;
    }

    // False when the user has cancelled on the way.
    bool Follow(const Input& input) {
        // A keyword comes first, since the branches below deal with entities, boxes and points
        // alone.
        if (const auto keyword = MatchKeyword(input.text, kKeywords))
            return Follow(static_cast<Option>(keyword->index));
        if (input.kind == Input::kEntities) return Take(input.entities, removing_);
        if (input.kind == Input::kBox) return Take(EntitiesInDraggedBox(input.point, input.opposite), removing_);

        const GcGePoint3d point = *PointOf(input);
        // Shift removes for this one pick; the mode set by the keywords stays as it is.
        const bool remove = removing_ || input.click.shift;
        if (const GcDbObjectId entity = gcedEntityAt(point)) return Take(SelectionSet{entity}, remove);
        // A click on empty space becomes the first corner of a box, with no mode prescribed. A
        // typed point that hits nothing takes an empty set, which reports that 0 were found and
        // keeps the prompt going.
        return Take(input.kind == Input::kClick ? AskForBox(point, std::nullopt) : SelectionSet(), remove);
    }

    bool Follow(Option option) {
        switch (option) {
            case Option::kWindow:
            case Option::kCrossing: {
                const auto corner = gcedGetPoint(L"\nПервый угол: ", {}, {.allowEnter = false});
                const BoxMode mode = option == Option::kWindow ? BoxMode::kWindow : BoxMode::kCrossing;
                // Without a first corner the result is false, which cancels the whole selection
                // and not just the box.
                return corner && Take(AskForBox(*corner, mode), removing_);
            }
            // An id that opens no entity, as may happen in an empty drawing, is passed over by
            // Take.
            case Option::kLast: return Take(SelectionSet{curDoc()->database()->lastEntity()}, removing_);
            case Option::kPrevious: return Take(gcedSSGetPrevious(), removing_);
            // The ids come straight from the block of the current space, which names each entity
            // once, so the check for repeats can be put off.
            case Option::kAll: return Take(gcdbEntitiesAfter({}), removing_, Ids::kDistinct);
            case Option::kRemove:
            // Nothing is taken here; the mode holds for the inputs that follow, until the other
            // keyword is given.
            case Option::kAdd: removing_ = option == Option::kRemove;
        }
        return true;
    }

    // What the caller of Take knows about the ids. kDistinct is a promise: a repeated id would get
    // into selected_ twice.
    enum class Ids { kMayRepeat, kDistinct };

    // Nothing stands for a cancelled box.
    bool Take(const std::optional<SelectionSet>& found, bool remove, Ids ids = Ids::kMayRepeat) {
        if (!found) return false;
        int count = 0;
        int locked = 0;
        // The first set, if it names each entity once, as all of the drawing does, is taken without asking what is
        // selected already: the set of members waits until something else comes.
        const bool isFirstOfItsKind = ids == Ids::kDistinct && !remove && selected_.empty();
        if (isFirstOfItsKind) {
            membersPending_ = true;
        } else {
            // members_ has to be complete before anything is added or removed, as SetSelected and
            // the sweep at the end go by it.
            KeepMembers();
            if (!remove) members_.reserve(members_.size() + found->size());
        }
        for (const GcDbObjectId id : *found) {
            const auto* entity = Peek<GcDbEntity>(id);
            const auto* viewport = entity ? entity->as<GcDbViewport>() : nullptr;
            if (!entity || (viewport && viewport->isSheet()) || !MatchesFilter(*entity, filter_)) continue;
            const bool skipped = options_.skipLockedLayers && entity->isOnLockedLayer();
            // Counts what was found, not what changed: picking 3 entities of which 2 are already
            // selected reports 3 found, while the total grows by 1.
            ++(skipped ? locked : count);
            if (!skipped) SetSelected(*entity, !remove);
        }
        // The loop removes from members_ only. One sweep then brings selected_ into line and keeps
        // its order, instead of searching it for each id removed.
        if (remove) std::erase_if(selected_, [&](GcDbObjectId id) { return !members_.contains(id); });
        NotifyObservers(&EditorObserver::OnSelectionChanged);

        if (!IsCommandFed() || IsFedInputEchoed())
            PrintLine(Format(L"Найдено: %d, всего: %d", count, selected_.size()));
        if (locked > 0) PrintLine(Format(L"На заблокированном слое: %d", locked));
        return true;
    }

    void SetSelected(const GcDbEntity& entity, bool selected) {
        const GcDbObjectId id = entity.objectId();
        // While the members are pending, the id is appended unchecked, as it cannot repeat;
        // otherwise only an id new to members_ is appended.
        if (selected && (membersPending_ || members_.insert(id))) selected_.push_back(id);
        if (!selected) members_.erase(id);
        entity.highlight(selected);
    }

    void KeepMembers() {
        // Does its work once: the flag is cleared at the first call, and later calls return at
        // once.
        if (!std::exchange(membersPending_, false)) return;
        members_.reserve(selected_.size());
        for (const GcDbObjectId id : selected_) members_.insert(id);
    }

    static void Highlight(GcDbObjectId id, bool on) {
        if (const auto* entity = Peek<GcDbEntity>(id)) entity->highlight(on);
    }

    // Held by reference, as the options are; both must outlive the prompt, which they do as
    // arguments of gcedSSGet.
    const ValueList& filter_;
    const SelectOptions& options_;
    SelectionSet selected_;
    ObjectIdSet members_;
    bool membersPending_ = false;  // members_ is yet to be made from selected_
    bool removing_ = false;
};

}  // namespace

Answer<SelectionSet> gcedSSGet(const ValueList& filter, const SelectOptions& options) {
    if (!curDoc()) return {RTERROR};
    // The prompt is a temporary, so its destructor has taken the highlighting off before the next
    // statement.
    Answer<SelectionSet> answer = SelectionPrompt(filter, options).Run();
    // A failed or cancelled selection leaves the previous set untouched.
    if (answer) curDoc()->state().previous = *answer;
    return answer;
}
