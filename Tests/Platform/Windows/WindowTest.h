// A fixture for windows without the host: a main window, and a user who follows a script of ":" lines.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/WindowScript.h"
#include "Tests/Support/TestHome.h"

// Lets a test stand in for the virtual handlers of a dialog.
template <class Base = CDialog>
struct HookedDialog : Base {
    using Base::Base;

    std::function<void(CDataExchange&)> exchange = [](CDataExchange&) {};
    std::function<void()> init = [] {};

    void DoDataExchange(CDataExchange& dx) override { exchange(dx); }
    bool OnInitDialog() override {
        Base::OnInitDialog();
        init();
        return true;
    }
};

class WindowTest : public testing::Test, private InputSource {
protected:
    // A line of the script, or code that runs in its place.
    struct Step {
        Step(const wchar_t* text) : line(text) {}
        template <std::invocable Action>
        Step(Action code) : action(code) {}

        std::wstring line;
        std::function<void()> action;
    };
    using Texts = std::vector<std::wstring>;

    WindowTest() {
        SetInputSource(this);
        main_.Create(WS_CAPTION | WS_VISIBLE, {0, 0, 1200, 800}, nullptr, 0, L"Главное окно");
        SetMainWindow(&main_);
    }
    ~WindowTest() override {
        EXPECT_THAT(errors_, testing::IsEmpty());
        EXPECT_TRUE(steps_.empty()) << "the script was not used up";
        ResetWindows();
        SetInputSource(nullptr);
    }

    // What the user will do when the loop next runs.
    void Expect(std::initializer_list<Step> steps) { steps_.insert(steps_.end(), steps); }
    void Play(std::initializer_list<Step> steps) {
        Expect(steps);
        RunUntil([] { return false; });
    }
    // Printed texts and message boxes, or script errors, since the last call.
    Texts TakeOutput() { return std::exchange(output_, {}); }
    Texts TakeErrors() { return std::exchange(errors_, {}); }

    static void Show(CDialog& dialog) {
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
    }
    static int FocusId() { return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0; }

    TestHome home_;
    CWnd main_;

private:
    bool DeliverNext(std::optional<std::chrono::milliseconds>) override {
        if (steps_.empty()) return false;
        const Step step = steps_.front();
        steps_.pop_front();
        if (step.action) {
            step.action();
            return true;
        }
        const ScriptResult result = RunWindowScriptLine(step.line);
        if (result.output) output_.push_back(*result.output);
        if (!result.error.empty()) errors_.push_back(result.error);
        return true;
    }

    void OnQuestion(const Question& question) override {
        if (question.kind != Question::kMessage) return;
        output_.push_back(question.text);
        if (question.Buttons().size() == 1) AnswerQuestion(L"ok");
    }

    std::deque<Step> steps_;
    Texts output_;
    Texts errors_;
};
