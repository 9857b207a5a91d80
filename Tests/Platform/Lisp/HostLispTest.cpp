/*
 * Runs Lisp the way a user or an add-on does: expressions are typed at the command line or loaded
 * from files, and the tests look at the printed text, the drawing and the system variables. The
 * language itself is only the means here; what matters is how it meets the host, in prompts,
 * commands, entities, undo, menus, modules and several open drawings. The printed messages are in
 * Russian, and an error is told by the word for it in them. State such as variables lasts from one
 * run to the next within a test, so the order of the runs counts.
 */
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Tests/Support/HostTest.h"

namespace {

struct HostLisp : HostTest {
    // The last line printed: the value, or the error.
    std::wstring Evaluate(std::wstring_view expression) { return SplitLines(Run(expression)).back(); }

    // The name is given without its extension, which LOAD must supply. A failed ASSERT here only
    // leaves this helper, and the test that called it goes on.
    void Load(std::wstring_view source) {
        ASSERT_TRUE(os::WriteTextFile(L"C:\\программа.lsp", source));
        EXPECT_THAT(Run(L"(LOAD \"C:/программа\")"), Not(HasSubstr(L"ошибка")));
    }
};

TEST_F(HostLisp, AnErrorEndsThatExpressionOnly) {
    // The misspelt call stops the progn before CMDECHO is set back, so 0 remains; the second
    // expression on the same line still runs.
    const std::wstring output = Run(L"(progn (setvar \"CMDECHO\" 0) (vyb_q++ nil) (SETVAR \"CMDECHO\" 1)) (setq a 5)");
    EXPECT_THAT(output, HasSubstr(L"; ошибка: функция не определена: VYB_Q++"));
    EXPECT_EQ(gcedGetVarInt(L"CMDECHO"), 0);
    EXPECT_EQ(Evaluate(L"!a"), L"5");
}

TEST_F(HostLisp, ComputesWithPoints) {
    // One flat point makes the whole distance flat: the height 9 is ignored and the result is 5.0.
    EXPECT_EQ(Evaluate(L"(list (polar '(1 1) 0 2) (distance '(0 0 9) '(3 4)) (angle '(0 0) '(0 -1)))"),
              L"((3.0 1.0) 5.0 4.71239)");
    // Without the last argument the crossing must lie on both segments; with nil there they are
    // treated as endless lines and meet at (4, 4).
    EXPECT_EQ(Evaluate(L"(list (inters '(0 0) '(1 1) '(4 0) '(4 9)) (inters '(0 0) '(1 1) '(4 0) '(4 9) nil))"),
              L"(nil (4.0 4.0))");
    EXPECT_EQ(Evaluate(L"(list (rtos 100 2 0) (rtos 100 2 2) (rtos 2.346 2 2))"), LR"(("100" "100" "2.35"))");
}

TEST_F(HostLisp, ATemplateAsksDrawsAndIsUndoneAtOnce) {
    Load(
        LR"(
        (defun main (/ p)  ; балка
          (initget "Ширина")
          (while (= (setq p (getpoint "\nТочка: ")) "Ширина") (setq b (getreal "\nШирина: ")))
          (entmake (list '(0 . "LWPOLYLINE") '(8 . "Балки") '(90 . 2) (cons 10 p) (cons 10 (polar p 0 b))))
          (entmake (list '(0 . "TEXT") (cons 10 p) '(40 . 3) (cons 1 (strcat "Б-" (rtos b))) (cons 50 (/ pi 2))))
          (command "_.CIRCLE" p pause)
          (princ)))");
    // The answers follow the prompts in order: the small letter picks the keyword by its
    // abbreviation, 120 becomes the width, the loop asks for the point again and gets 10,20, and 4
    // is the radius for which the command pauses.
    Run(L"(main)\nш\n120\n10,20\n4");
    EXPECT_THAT(One<GcDbPolyline>().endPoint(), IsAt(130, 20));
    EXPECT_EQ(One<GcDbPolyline>().layer(), L"Балки");
    EXPECT_EQ(One<GcDbText>().textString(), L"Б-120");
    EXPECT_EQ(One<GcDbText>().height(), 3);
    EXPECT_NEAR(One<GcDbText>().rotation(), kHalfPi, 1e-9);
    EXPECT_EQ(One<GcDbCircle>().radius(), 4);

    // A single undo has to take back everything the function drew. The second run is cancelled at
    // its first prompt, so the count of 0 proves both that and that a cancelled run leaves
    // nothing.
    Run(L"U");
    EXPECT_THAT(Run(L"(main)\n:key Esc"), HasSubstr(L"функция отменена"));
    EXPECT_EQ(Count(), 0u);
}

TEST_F(HostLisp, MakesABlockWithAttributes) {
    // The order of the calls carries the meaning: what comes between BLOCK and ENDBLK goes into
    // the definition, ENDBLK returns the name that INSERT needs, and the 66 flag announces
    // attributes that last until SEQEND.
    Load(
        LR"(
        (entmake '((0 . "BLOCK") (2 . "Штамп") (70 . 2) (10 0 0 0)))
        (entmake '((0 . "LINE") (10 0 0) (11 185 0)))
        (setq name (entmake '((0 . "ENDBLK"))))
        (entmake (list '(0 . "INSERT") (cons 2 name) '(66 . 1) '(10 5 5) '(-3 ("Kit" (1071 . 7)))))
        (entmake '((0 . "ATTRIB") (2 . "ЛИСТ") (1 . "3") (10 9 9) (40 . 2.5)))
        (entmake '((0 . "SEQEND"))))");
    const auto& stamp = One<GcDbBlockReference>();
    EXPECT_EQ(AttributeValue(stamp, L"ЛИСТ"), L"3");
    EXPECT_EQ(stamp.xData(L"Kit").back().asInt(), 7);
    // The attribute belongs to the inserted reference, so the definition holds the line alone.
    EXPECT_THAT(EntityTypes(stamp.blockTableRecord()), ElementsAre(L"LINE"));
}

TEST_F(HostLisp, ReadsAndSelectsEntities) {
    AddLine(0, 0, 10, 0);
    // Expressions typed at a command's prompts serve as answers: the center (1, 2) and the radius
    // 6.
    Run(L"CIRCLE (list 1 (+ 1 1)) (* 2 3)");
    EXPECT_EQ(Evaluate(L"(mapcar '(lambda (c) (cdr (assoc c (entget (entlast))))) '(0 8 10 40))"),
              LR"(("CIRCLE" "0" (1.0 2.0 0.0) 6.0))");
    // Moving adds no entity, so the last one is still the circle, and that is what gets deleted.
    Run(LR"((command "_.MOVE" (ssget "_X" '((0 . "LINE"))) "" '(0 0) '(0 7)) (entdel (entlast)))");
    EXPECT_THAT(EntityTypes(), ElementsAre(L"LINE"));
    EXPECT_THAT(One<GcDbLine>().startPoint(), IsAt(0, 7));
}

TEST_F(HostLisp, DefinesCommandsThatMayHandleTheirErrors) {
    // The handler is listed among the function's local variables, so it is gone once the command
    // ends, and the next error is printed in the usual form.
    Load(LR"((defun c:flatten_qn (/ *error*) (defun *error* (m) (princ (strcat "\nПерехвачено: " m))) (/ 1 0)))");
    EXPECT_THAT(Run(L"flatten_qn"), HasSubstr(L"Перехвачено: деление на ноль"));
    EXPECT_EQ(Evaluate(L"(/ 1 0)"), L"; ошибка: деление на ноль");
}

TEST_F(HostLisp, LoadReportsWhatItCannotRun) {
    EXPECT_THAT(Evaluate(L"(load \"C:/x.FAS\")"), HasSubstr(L"файл пропущен"));
    // A full path is reported as the native file that was looked for, a bare name just as it was
    // given.
    EXPECT_THAT(Evaluate(L"(load \"C:/нет.lsp\")"),
                HasSubstr(L"не удалось загрузить файл: " + FromUtf8(Home().NativeFolder()) + L"/C/нет.lsp"));
    EXPECT_THAT(Evaluate(L"(load \"нет\")"), HasSubstr(L"не удалось загрузить файл: нет"));
    // The file loads itself without end; the depth limit must turn that into an ordinary error.
    ASSERT_TRUE(os::WriteTextFile(L"C:\\self.lsp", L"(load \"C:/self.lsp\")"));
    EXPECT_THAT(Evaluate(L"(load \"C:/self\")"), HasSubstr(L"слишком глубокая рекурсия"));
}

// The file that failed is the innermost one being loaded, and the line is where its failing expression begins.
TEST_F(HostLisp, ALoadErrorTellsTheFileAndTheLine) {
    ASSERT_TRUE(os::WriteTextFile(L"C:\\Quorin\\внутри.lsp", L"(setq a 1)\n\n  (setq b\n (нет-такой))\n(setq c 3)"));
    ASSERT_TRUE(os::WriteTextFile(L"C:\\снаружи.lsp", L"; сначала другой файл\n(load \"C:/Quorin/внутри\")"));
    const std::wstring drive = FromUtf8(Home().NativeFolder()) + L"/C/";
    EXPECT_EQ(Evaluate(L"(load \"C:/снаружи\")"),
              L"; ошибка в файле " + drive + L"Quorin/внутри.lsp, строка 3: функция не определена: НЕТ-ТАКОЙ");
    // What ran before the failing expression keeps its effect, and nothing after it is run.
    EXPECT_EQ(Evaluate(L"(list a b c)"), L"(1 nil nil)");

    ASSERT_TRUE(os::WriteTextFile(L"C:\\скобка.lsp", L"(setq d 1) ;| не закрыта\nниже |;\n(defun f ()\n  (princ)\n"));
    EXPECT_EQ(
        Evaluate(L"(load \"C:/скобка.lsp\")"),
        L"; ошибка в файле " + drive + L"скобка.lsp, строка 3: выражение не закончено: не хватает скобки или кавычки");
    EXPECT_EQ(Evaluate(L"(/ 1 0)"), L"; ошибка: деление на ноль");  // typed, not loaded
}

// What a program sends without echo stays silent to its end, the commands it starts and their answers too; what the
// user types is echoed, and by CMDECHO so are the answers that the user's own expression feeds.
TEST_F(HostLisp, AProgramsOwnAnswersAreNotEchoed) {
    const std::wstring line = L"(command \"_LINE\" \"0,0\" \"5,0\" \"\") ";
    const auto send = [&](bool echo) {
        return Do([&] { gcDocManager().sendStringToExecute(curDoc(), line, echo); }) + Run(L"");
    };
    const std::wstring silent = send(false);
    EXPECT_THAT(silent, Not(HasSubstr(L"LINE")));
    EXPECT_THAT(silent, Not(HasSubstr(L"5,0")));
    // The silent program did run; it is only its text that is missing.
    EXPECT_EQ(Count<GcDbLine>(), 1u);

    const std::wstring typed = Run(line);
    EXPECT_THAT(typed, HasSubstr(L"Команда: _LINE"));
    EXPECT_THAT(typed, HasSubstr(L"5,0"));
    EXPECT_THAT(send(true), HasSubstr(L"Команда: _LINE"));
    // One line for each of the three ways of running the same text.
    EXPECT_EQ(Count<GcDbLine>(), 3u);
}

TEST_F(HostLisp, EachDrawingHasItsOwnVariablesAndLoadsTheMenuProgram) {
    // The menu's Lisp file has the name of the menu file and lies beside it; each drawing loads it
    // for itself.
    ASSERT_TRUE(os::WriteTextFile(L"C:\\kit.mnl", L"(setq menu 1)"));
    AddMenuGroup({L"KIT", L"C:\\kit.cuix"});
    // The variable is set in the new drawing, while the saved one is closed.
    Run(L"SAVEAS\nC:\\план\nCLOSE\nNEW\n(setq own 2)");
    Run(LR"((vl-load-com) (vla-Activate (vla-Open (vla-get-Documents (vlax-get-acad-object)) "C:/план.dwg")))");
    EXPECT_EQ(curDoc()->docTitle(), L"план.dwg");
    // The reopened drawing has the menu's variable, having loaded the file itself, but knows
    // nothing of the one set in the other drawing.
    EXPECT_EQ(Evaluate(L"(list menu own)"), L"(1 nil)");
}

TEST_F(HostLisp, CallsTheFunctionsOfAModuleInEveryDrawing) {
    LoadModule(FromUtf8(BuildPath("test-modules/LispModule.grx")));
    EXPECT_EQ(Evaluate(L"(list (Shout_Qn \"ау\") (shout_qn 5) (quiet_qn))"), LR"(("АУ" -1 nil))");
    // The module was loaded while another drawing was current; its functions must work in one
    // created later.
    Run(L"NEW");
    EXPECT_EQ(Evaluate(L"(failing_qn)"), L"; ошибка: Не вышло.");
    // Unloading takes the functions away, so a later call is an error and does not reach code that
    // is gone.
    gcrxUnloadModule(L"LispModule.grx");
    EXPECT_THAT(Evaluate(L"(quiet_qn)"), HasSubstr(L"ошибка"));
}

}  // namespace
