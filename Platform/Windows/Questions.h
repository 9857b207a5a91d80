// Message boxes and the file, folder and colour dialogs. Each is a question put to the input source, and waits in the
// input loop for its answer; when the input ends it is cancelled.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Messages.h"

enum : UINT {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_TYPEMASK = 0xF,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON2 = 0x100,
};

// Returns IDOK, IDCANCEL, IDYES or IDNO. Without a caption the box bears the program's name.
int MessageBox(std::wstring_view text, UINT style = MB_OK, std::wstring_view caption = {});

struct FileRequest {
    std::wstring caption{};
    std::wstring filter{};  // "Чертежи (*.dwg)|*.dwg|Все файлы|*.*"; several masks are joined by ";"
    std::wstring path{};    // the file or the folder to start from
    std::wstring defaultExtension{};  // without the dot; added to a name that has none
};

// These give paths in the Windows form, and nothing when the user cancels.
std::optional<std::wstring> AskOpenFileName(const FileRequest& request);
std::optional<std::wstring> AskSaveFileName(const FileRequest& request);
std::optional<std::wstring> AskFolder(std::wstring_view caption, std::wstring_view startFolder = {});
// Where a file dialog starts that is given no folder, as the current folder would decide on the desktop the product
// was written for: the editor names the folder of the drawing in front. An empty folder leaves it to the dialog.
void SetDefaultFileFolder(std::function<std::wstring()> folder);

// A font as the font dialog chooses it. The size is kept in points as the user picked it: whole pixels only come near
// it (14 points are 18.7 pixels), and what is stored in points must come back as it was chosen.
struct FontChoice {
    CFont font;
    double points = 0;  // 0: the size of the font's height
};
// The font dialog: a typeface of the machine, its size, bold and italic, starting from `start`. Its answer reads
// "Liberation Serif|14|bi": the family, the size in points, then "b" for bold and "i" for italic.
std::optional<FontChoice> AskFont(const FontChoice& start, std::wstring_view caption = L"Шрифт");
// A font's height in pixels from a size in points, and back.
int PixelsOfPoints(double points);
double PointsOfPixels(int pixels);

// The side of the input source.

struct Question {
    enum Kind { kMessage, kOpenFile, kSaveFile, kFolder, kFont };

    Kind kind = kMessage;
    std::wstring caption{};
    std::wstring text{};  // of a message
    UINT style = MB_OK;   // of a message
    FileRequest file{};
    FontChoice font{};  // where a font dialog starts

    // The buttons of a message, from left to right.
    std::vector<int> Buttons() const;
    // A message whose caption says more than the program's name. Such a box shows its caption above its text as well,
    // for a window has no title bar where no window manager draws one.
    bool HasOwnCaption() const;
};

// The innermost question that waits for its answer.
const Question* GetOpenQuestion();
// Answers it: "cancel" in any case; "ok", "yes" or "no" for a message; a path, or several joined by "|"; a colour as
// "red,green,blue". False if there is no question or the answer does not suit it.
bool AnswerQuestion(std::wstring_view answer);
