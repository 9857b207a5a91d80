/*
 * Turns message boxes and the file, folder and font dialogs into questions that are answered with
 * text. Each public function fills in a Question and passes it to Ask, which hands it to the input
 * source and runs the message loop until AnswerQuestion has stored an answer. Cancelling becomes
 * an empty optional, and the caller translates any other text into a button, a path or a font.
 * Questions can nest, and only the innermost can be answered.
 */
#include "Platform/Windows/Questions.h"

#include <algorithm>
#include <cmath>

#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Wnd.h"

namespace {

constexpr std::wstring_view kCancel = L"cancel";
constexpr std::wstring_view kProgramName = L"Quorin";

// Is the open question for as long as it lives.
struct OpenQuestion {
    // Head of a list linked through `outer`. A question asked while another one waits goes in
    // front of it, and the destructor brings the earlier one back.
    static inline OpenQuestion* innermost = nullptr;

    explicit OpenQuestion(const Question& asked) : question(asked), outer(std::exchange(innermost, this)) {}
    ~OpenQuestion() { innermost = outer; }

    // Refers to the caller's object, which must last until Ask returns. A temporary in the call
    // does.
    const Question& question;
    OpenQuestion* outer;
    std::optional<std::wstring> answer;
};

// Nothing if it is cancelled.
std::optional<std::wstring> Ask(const Question& question) {
    CWnd::ReleaseCapture();
    OpenQuestion open(question);
    if (InputSource* source = GetInputSource()) source->OnQuestion(question);
    RunUntil([&open] { return open.answer.has_value(); });
    // The loop can also end without an answer, when the input ends; that counts as cancelled.
    return open.answer && !EqualsNoCase(*open.answer, kCancel) ? open.answer : std::nullopt;
}

// Gives 0 for an unknown name. No message lists 0 among its buttons, so Suits refuses it.
int ButtonNamed(std::wstring_view name) {
    if (EqualsNoCase(name, L"ok")) return IDOK;
    if (EqualsNoCase(name, L"yes")) return IDYES;
    return EqualsNoCase(name, L"no") ? IDNO : 0;
}

// "yes" suits a Yes/No box but not one with only OK. For the other kinds any text that is not
// empty passes here, and the asking function judges it afterwards.
bool Suits(const Question& question, std::wstring_view answer) {
    if (EqualsNoCase(answer, kCancel)) return true;
    if (question.kind == Question::kMessage) return std::ranges::count(question.Buttons(), ButtonNamed(answer)) > 0;
    return !answer.empty();
}

// With the default extension "dwg", "plan" becomes "plan.dwg" while "plan.txt" stays as it is.
std::wstring CompletePath(const std::wstring& typed, const FileRequest& request) {
    const bool addExtension = !request.defaultExtension.empty() && os::Extension(typed).empty();
    return os::FullPath(addExtension ? typed + L"." + request.defaultExtension : typed);
}

std::function<std::wstring()> defaultFolder;

FileRequest InDefaultFolder(FileRequest request) {
    // A path with a separator already says where to start. Only a bare name or an empty path gets
    // the default folder, which is asked for anew each time.
    if (request.path.find_first_of(L"\\/") != std::wstring::npos || !defaultFolder) return request;
    if (const std::wstring folder = defaultFolder(); !folder.empty())
        request.path = request.path.empty() ? folder : os::JoinPath(folder, request.path);
    return request;
}

std::optional<std::wstring> AskPath(Question::Kind kind, const FileRequest& request) {
    const auto answer = Ask({.kind = kind, .caption = request.caption, .file = InDefaultFolder(request)});
    if (!answer) return std::nullopt;
    return CompletePath(*answer, request);
}

}  // namespace

std::vector<int> Question::Buttons() const {
    // The mask drops the icon and default button bits: MB_YESNO | MB_ICONQUESTION is 0x24, which
    // leaves 0x4, Yes and No.
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        default: return {IDOK};
    }
}

bool Question::HasOwnCaption() const {
    return kind == kMessage && !caption.empty() && caption != kProgramName;
}

int MessageBox(std::wstring_view text, UINT style, std::wstring_view caption) {
    const Question question{
        .caption = std::wstring(caption.empty() ? kProgramName : caption), .text = std::wstring(text), .style = style};
    // A cancelled box thus gives IDCANCEL or IDNO, or IDOK when OK is its only button.
    const auto answer = Ask(question);
    // The last button is the one that declines.
    return answer ? ButtonNamed(*answer) : question.Buttons().back();
}

std::optional<std::wstring> AskOpenFileName(const FileRequest& request) {
    return AskPath(Question::kOpenFile, request);
}

std::optional<std::wstring> AskSaveFileName(const FileRequest& request) {
    return AskPath(Question::kSaveFile, request);
}

std::optional<std::wstring> AskFolder(std::wstring_view caption, std::wstring_view startFolder) {
    return AskPath(Question::kFolder, {.caption = std::wstring(caption), .path = std::wstring(startFolder)});
}

void SetDefaultFileFolder(std::function<std::wstring()> folder) {
    defaultFolder = std::move(folder);
}

// Windows lay out at 96 pixels to the inch.
int PixelsOfPoints(double points) {
    // 14 points are 18.67 pixels, so 19. Tiny sizes still give 1 pixel.
    return std::max(1, static_cast<int>(std::lround(points * 96 / 72)));
}

double PointsOfPixels(int pixels) {
    // Rounds to half points: 19 pixels are 14.25 points and give 14.5. So 14 points do not survive
    // the way to pixels and back, which is why FontChoice carries the points too.
    return std::round(pixels * 72.0 / 96 * 2) / 2;
}

std::optional<FontChoice> AskFont(const FontChoice& start, std::wstring_view caption) {
    const auto answer = Ask({.kind = Question::kFont, .caption = std::wstring(caption), .font = start});
    if (!answer) return std::nullopt;
    const std::vector<std::wstring> fields = Split(*answer, L'|');
    const double points = fields.size() > 1 ? ToDouble(fields[1]) : 0;
    // Put as a negated range, so that a NaN is refused as well.
    if (fields.size() < 2 || Trim(fields[0]).empty() || !(points > 0 && points < 1000)) return std::nullopt;
    // Starts from the given font, so traits the answer does not mention are kept. Bold and italic
    // are always set anew: without a third field both are off.
    FontChoice chosen{start.font, points};
    chosen.font.face = Trim(fields[0]);
    chosen.font.height = PixelsOfPoints(points);
    const std::wstring style = fields.size() > 2 ? ToLower(fields[2]) : L"";
    chosen.font.bold = style.find(L'b') != style.npos;
    chosen.font.italic = style.find(L'i') != style.npos;
    return chosen;
}

const Question* GetOpenQuestion() {
    const OpenQuestion* open = OpenQuestion::innermost;
    // An answered question no longer counts as open, even before its Ask has returned. Those
    // further out are not offered in its place.
    return open && !open->answer ? &open->question : nullptr;
}

bool AnswerQuestion(std::wstring_view answer) {
    const Question* question = GetOpenQuestion();
    if (!question || !Suits(*question, answer)) return false;
    OpenQuestion::innermost->answer = answer;
    return true;
}
