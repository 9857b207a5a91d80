#include "Host/ScriptLines.h"

#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/DrawingMenu.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Qt/Pictures.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/Bitmap.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/Wnd.h"

namespace {

ScriptResult Failed(std::wstring reason) {
    return {.error = std::move(reason)};
}

// Gives the keyboard to the drawing, and then does the action.
ScriptResult InDrawing(const std::function<ScriptResult()>& action) {
    if (CurrentlyExpectedInput() == ExpectedInput::kNothing) {
        const CWnd* dialog = GetBlockingDialog();
        return Failed(dialog ? Format(L"Чертеж недоступен: открыто окно \"%s\".", dialog->GetWindowText())
                             : L"Чертеж недоступен: открыто меню или скрытое окно.");
    }
    SetActiveWindow(*gcedGetGcadFrame());
    return action();
}

ScriptResult Type(std::wstring_view text) {
    return InDrawing([&] {
        TypeLine(text);
        return ScriptResult();
    });
}

// In world coordinates; none when one of them is no point.
GcGePoint3dArray ReadPoints(std::wstring_view text) {
    GcGePoint3dArray points;
    for (const std::wstring& word : Tokenize(text, L" ")) {
        const auto x = ParseDouble(Before(word, L","));
        const auto y = ParseDouble(After(word, L","));
        if (!x || !y) return {};
        points.push_back(gcedTrans(GcGePoint3d(*x, *y), kUcs, kWcs));
    }
    return points;
}

ScriptResult UseMouse(std::wstring_view verb, std::wstring_view arguments) {
    const GcGePoint3dArray points = ReadPoints(arguments);
    const bool takesTwo = verb == L":select" || verb == L":grip";
    if (points.size() != (takesTwo ? 2 : 1))
        return Failed(Format(L"Ожидается %s %s", verb, takesTwo ? L"X,Y X,Y" : L"X,Y"));

    return InDrawing([&] {
        if (verb == L":move") MoveCursor(points[0]);
        if (verb == L":dblclick") DoubleClickAt(points[0]);
        if (verb == L":rclick") {
            MoveCursor(points[0]);
            ShowDrawingMenu(gcedGetDrawingView()->GetWindowRect().CenterPoint());
        }
        if (verb == L":select") SelectByBox(points[0], points[1]);
        if (verb == L":grip" && !DragGrip(points[0], points[1])) return Failed(L"В этой точке нет ручки.");
        return ScriptResult();
    });
}

// A picture that is made is written whole or not at all, and a failed write says why, as a failed save does.
ScriptResult TakePicture(std::wstring_view verb, const std::wstring& path) {
    if (path.empty()) return Failed(Format(L"Ожидается %s ФАЙЛ.png", verb));
    bool saved = false;
    if (verb == L":shot") {
        CWnd* window = GetScriptWindow();
        if (!window) return Failed(L"Нет окна, с которого снять рисунок.");
        const CBitmap picture = TakeWindowPicture(*window);
        if (picture.IsEmpty()) return Failed(Format(L"Окно \"%s\" не видно: рисунка нет.", window->GetWindowText()));
        saved = SavePicture(picture, path);
    } else {
        if (!curDoc()) return Failed(L"Нет открытого чертежа.");
        saved = SaveDrawingPicture(*curDoc()->database(), path);
    }
    if (saved) return {};
    return Failed(Format(L"Не удалось записать рисунок \"%s\". %s", os::ShownPath(path, os::Access::kWrite),
                         os::WriteErrorText(path)));
}

bool DrawingHasKeyboard() {
    return GetActiveWindow() == gcedGetGcadFrame() && CurrentlyExpectedInput() != ExpectedInput::kNothing;
}

}  // namespace

ScriptResult RunScriptLine(std::wstring_view line) {
    if (line.starts_with(L';')) return {};
    const std::wstring verb = Before(line, L" ");
    const std::wstring arguments = Trim(After(line, L" "));
    if (GetOpenQuestion() && verb != L":answer" && verb != L":ctrl") return Failed(UnansweredQuestionMessage());
    if (!line.starts_with(L':')) return Type(line);

    if (verb == L":select" || verb == L":move" || verb == L":dblclick" || verb == L":rclick" || verb == L":grip")
        return UseMouse(verb, arguments);
    if (verb == L":shot" || verb == L":render") return TakePicture(verb, arguments);
    if (verb == L":key" && DrawingHasKeyboard()) {
        if (EqualsNoCase(arguments, L"Enter")) return Type(L"");
        if (EqualsNoCase(arguments, L"Esc")) {
            PressEscape();
            return {};
        }
    }
    if (IsWindowScriptLine(line)) return RunWindowScriptLine(line);
    return Failed(Format(L"Неизвестная строка сценария \"%s\".", verb));
}

std::wstring UnansweredQuestionMessage() {
    const Question& question = *GetOpenQuestion();
    const std::wstring& subject = question.kind == Question::kMessage ? question.text : question.file.caption;
    return Format(L"Вопрос остался без ответа: %s", subject.empty() ? question.caption : subject);
}
