/*
 * Turns the inputs of a prompt into a typed answer with a status. Each public function picks a
 * request and options and gives `AskFor` a reader for the inputs peculiar to it; Esc, permitted
 * Enter and keywords are settled before the reader is called. A reader accepts by returning no
 * refusal, and a returned text refuses the input, so that the question is asked again. Cursor
 * moves reach the readers of points too, which is why these remember a point only for other
 * inputs.
 */
#include "Platform/Editor/Prompts.h"

#include <limits>

#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/Internal/Sketch.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

using namespace editor;

namespace {

// Enter, Esc and keywords are alike at every prompt; `read` is for the rest and fills in the value or refuses.
template <class T, class Read>
Answer<T> AskFor(PromptRequest request, const PromptOptions& options, const Read& read) {
    Answer<T> answer;
    request.keywords = options.keywords;
    Ask(request, [&](const Input& input) -> Refusal {
        if (input.kind == Input::kCancel) {
            answer = {RTCAN};
        } else if (input.kind == Input::kEnter && options.allowEnter) {
            // Where Enter is not allowed it falls through to the keywords and then to `read`,
            // which may refuse it or, as in gcedGetString, accept it.
            answer = {RTNONE};
        } else if (const auto keyword = MatchKeyword(input.text, options.keywords)) {
            // Keywords go before `read`, so a text that fits both a keyword and a value is the
            // keyword.
            answer = {.status = RTKWORD, .keyword = keyword->name};
        } else {
            // Replaces the whole answer, so no value or keyword of an earlier input remains when
            // `read` fills it in.
            answer = {RTNORM};
            return read(input, answer.value);
        }
        return std::nullopt;
    });
    return answer;
}

Refusal Require(std::wstring_view what, const PromptOptions& options) {
    return L"Требуется " + std::wstring(what) + (options.keywords.empty() ? L"." : L" или ключевое слово.");
}

Refusal CheckRange(double value, const PromptOptions& options) {
    // The two options are independent: with allowZero off and allowNegative on, -3 passes and 0 is
    // refused.
    if (value < 0 && !options.allowNegative) return L"Значение должно быть положительным.";
    if (value == 0 && !options.allowZero) return L"Значение не должно быть нулевым.";
    return std::nullopt;
}

Answer<GcGePoint3d> AskForPoint(std::wstring_view prompt, const std::optional<GcGePoint3d>& base, BandShape shape,
                                const PromptOptions& options) {
    Sketch sketch;
    return AskFor<GcGePoint3d>({prompt, ExpectedInput::kPoint}, options,
                               [&](const Input& input, GcGePoint3d& value) -> Refusal {
                                   // A corner is read without its base. ORTHOMODE would otherwise
                                   // hold it level with or straight above the base, and the
                                   // rectangle would have no area.
                                   const auto point = PointOf(input, shape == BandShape::kLine ? base : std::nullopt);
                                   if (!point) return Require(L"точка", options);
                                   if (base) sketch.ShowBand(shape, *base, *point);
                                   if (input.kind != Input::kMove) RememberPoint(*point);
                                   value = *point;
                                   return std::nullopt;
                               });
}

// A distance or an angle: what a typed number means, and what two points do.
struct Measure {
    double (*ofNumber)(double);
    double (*ofVector)(const GcGeVector3d&);
};

// Ends at once on a number, or on a point when there is a base. Without a base, the first point
// given ends this prompt and becomes the base of a second one. For a distance, (0,0) and then
// (3,4) give 5.
Answer<double> AskForMeasure(std::wstring_view prompt, const std::optional<GcGePoint3d>& base,
                             const PromptOptions& options, const Measure& measure) {
    Sketch sketch;
    // Set only when there is no base, so the call for the second point cannot ask for a third.
    std::optional<GcGePoint3d> firstPoint;
    const auto answer =
        AskFor<double>({prompt, ExpectedInput::kPoint}, options, [&](const Input& input, double& value) -> Refusal {
            // Tried before PointOf, which with a base would turn the number into a point at that
            // distance.
            if (const auto number = ParseDouble(input.text)) {
                value = measure.ofNumber(*number);
                return CheckRange(*number, options);
            }
            const auto point = PointOf(input, base);
            if (!point) return Require(L"число или точка", options);
            if (base) sketch.ShowBand(BandShape::kLine, *base, *point);
            // A move only redraws the band. Measuring it would refuse a cursor resting on the base
            // whenever zero is not allowed.
            if (input.kind == Input::kMove) return std::nullopt;

            RememberPoint(*point);
            if (!base) {
                firstPoint = point;
                return std::nullopt;
            }
            value = measure.ofVector(*point - *base);
            return CheckRange(value, options);
        });
    // After a first point the answer holds no measured value yet, so it is dropped in favour of
    // the second prompt's.
    if (!firstPoint) return answer;
    // The second point is asked for without keywords or Enter. allowZero is carried over so that
    // two equal points are still refused as a zero distance where the caller wants that.
    const PromptOptions second{.allowEnter = false, .allowZero = options.allowZero};
    return AskForMeasure(L"\nВторая точка: ", firstPoint, second, measure);
}

}  // namespace

Answer<GcGePoint3d> gcedGetPoint(std::wstring_view prompt, const std::optional<GcGePoint3d>& base,
                                 const PromptOptions& options) {
    return AskForPoint(prompt, base, BandShape::kLine, options);
}

Answer<GcGePoint3d> gcedGetCorner(std::wstring_view prompt, const GcGePoint3d& base, const PromptOptions& options) {
    return AskForPoint(prompt, base, BandShape::kRectangle, options);
}

Answer<double> gcedGetDist(std::wstring_view prompt, const std::optional<GcGePoint3d>& base,
                           const PromptOptions& options) {
    return AskForMeasure(prompt, base, options,
                         {[](double number) { return number; }, [](const GcGeVector3d& v) { return v.length(); }});
}

Answer<double> gcedGetAngle(std::wstring_view prompt, const std::optional<GcGePoint3d>& base,
                            const PromptOptions& options) {
    // A typed 90 becomes about 1.571, the same as a second point straight above the first.
    return AskForMeasure(prompt, base, options, {ToRadians, [](const GcGeVector3d& v) { return v.angle(); }});
}

Answer<double> gcedGetReal(std::wstring_view prompt, const PromptOptions& options) {
    return AskFor<double>({prompt}, options, [&](const Input& input, double& value) {
        // No point can be meant here, so the comma of the Russian numeric keypad is a decimal separator.
        const auto number = ParseDoubleWithComma(input.text);
        if (!number) return Require(L"число", options);
        value = *number;
        return CheckRange(value, options);
    });
}

Answer<int> gcedGetInt(std::wstring_view prompt, const PromptOptions& options) {
    return AskFor<int>({prompt}, options, [&](const Input& input, int& value) {
        const auto number = ParseInteger(input.text);
        // A whole number outside the range of int is refused here, so the cast below cannot change
        // the value.
        if (!number || !std::in_range<int>(*number)) return Require(L"целое число", options);
        value = static_cast<int>(*number);
        return CheckRange(value, options);
    });
}

Answer<std::wstring> gcedGetString(std::wstring_view prompt, bool allowBlanks) {
    // kWord ends at a blank even inside parentheses, where kToken would take a whole LISP
    // expression.
    const PromptRequest request = allowBlanks ? PromptRequest{prompt, ExpectedInput::kText, TextMode::kLine}
                                              : PromptRequest{prompt, ExpectedInput::kValue, TextMode::kWord};
    // Enter is switched off as an answer of its own so that it reaches the reader, which accepts
    // it as an empty text with RTNORM.
    return AskFor<std::wstring>(request, {.allowEnter = false}, [](const Input& input, std::wstring& value) {
        value = input.text;
        return input.kind == Input::kText || input.kind == Input::kEnter ? Refusal() : Require(L"текст", {});
    });
}

Answer<std::wstring> gcedGetKword(std::wstring_view prompt, const PromptOptions& options) {
    // The reader refuses whatever gets to it, so only a keyword, Esc or a permitted Enter ends the
    // prompt. Require gets empty options because the text already names a keyword and would
    // otherwise do so twice.
    auto answer = AskFor<std::wstring>({prompt}, options,
                                       [](const Input&, std::wstring&) { return Require(L"ключевое слово", {}); });
    // To this prompt's caller a keyword is the ordinary value, so RTKWORD becomes RTNORM and the
    // name fills both fields.
    if (answer.status == RTKWORD) return {RTNORM, answer.keyword, answer.keyword};
    return answer;
}

Answer<PickedEntity> gcedEntSel(std::wstring_view prompt, const PromptOptions& options) {
    auto answer = AskFor<PickedEntity>({prompt, ExpectedInput::kEntities}, options,
                                       [&](const Input& input, PickedEntity& value) -> Refusal {
                                           if (input.kind == Input::kMove) return std::nullopt;
                                           if (!input.entities.empty()) {
                                               // An input can bring its entities along, and the
                                               // first of them is taken. If it is no longer alive
                                               // the id stays null, and the prompt ends like a
                                               // miss.
                                               if (input.entities.front().isAlive())
                                                   value = {input.entities.front(), input.point};
                                               return std::nullopt;
                                           }
                                           const auto point = PointOf(input);
                                           if (!point) return Require(L"указать объект", options);
                                           RememberCursor(*point);
                                           // The point is kept even when there is no entity there,
                                           // so on a miss the caller still learns where the user
                                           // pointed.
                                           value = {gcedEntityAt(*point), *point};
                                           return std::nullopt;
                                       });
    // The reader accepts a miss instead of refusing it, so the prompt is not repeated; the null id
    // is turned into RTERROR here.
    if (answer && answer->id.isNull()) answer.status = RTERROR;
    return answer;
}
