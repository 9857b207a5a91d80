// Moves values between a dialog's members and its controls. DoDataExchange lists the pairs once, for both directions:
//
//     DDX_Text(dx, kHeight, m_height);
//     DDX_Check(dx, kFromBase, m_fromBase);
//
// A pair whose control is absent is skipped, and so is every pair after a refused value.
#pragma once

#include <map>
#include <string>
#include <string_view>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd& dialog, bool save) : dialog_(dialog), save_(save) {}

    // True from the controls to the members.
    bool IsSaving() const { return save_; }
    CWnd& Dialog() const { return dialog_; }
    // The control to exchange with; null if it is absent or the exchange has failed.
    CWnd* Control(int id) const;

    // Refuses the value of a control: when the exchange ends the user is told and the control gets the focus.
    void Fail(int id, std::wstring_view message);
    bool Failed() const { return failedId_ != 0; }
    int FailedId() const { return failedId_; }
    const std::wstring& Message() const { return message_; }

private:
    CWnd& dialog_;
    bool save_;
    int failedId_ = 0;
    std::wstring message_;
};

// Attaches a member object to a control of the template.
void DDX_Control(CDataExchange& dx, int id, CWnd& control);

// The text of any control. A real is written with up to 15 digits and read with a point or a comma.
// A number too large for the field is refused with a message that says so: an int's range, and for a real what 15
// digits show as typed, so that what the field shows again is what the user typed.
void DDX_Text(CDataExchange& dx, int id, std::wstring& value);
void DDX_Text(CDataExchange& dx, int id, int& value);
void DDX_Text(CDataExchange& dx, int id, double& value);
// A path that the user reads and may type: shown where it lies on the user's own system, as messages name it, not
// by a drive letter (one named relative to a drawing or file as it is stored). While the text still names the place
// shown, the path keeps the form it was stored in.
void DDX_Path(CDataExchange& dx, int id, std::wstring& path);
// Puts a path, such as a browser's choice, into a control in the form that DDX_Path shows.
void ShowPath(CWnd& control, std::wstring_view path);
// The path that a text shown by ShowPath, or typed over it, names: `stored` itself while the text still shows it,
// else the text in the product's form. For a list of paths, a row's text and the path it was filled from.
std::wstring PathFromShown(std::wstring_view text, std::wstring_view stored);
// The paths of a list, each shown as ShowPath shows it, and one named relative to a drawing or file as it is stored.
// A row's text gives back the path the row was filled from, in the form it was stored in.
class ShownPaths {
public:
    std::wstring Show(std::wstring_view path);
    std::wstring Stored(std::wstring_view text) const;

private:
    std::map<std::wstring, std::wstring, std::less<>> stored_;
};

// 0, 1, or 2 for the third state; any other number is shown as 0.
void DDX_Check(CDataExchange& dx, int id, int& value);
void DDX_Check(CDataExchange& dx, int id, bool& value);
// The place of the checked radio button in the group that starts at `firstId`, in tab order; -1 for none.
void DDX_Radio(CDataExchange& dx, int firstId, int& value);

// The selected item of a combo box; -1 for none.
void DDX_CBIndex(CDataExchange& dx, int id, int& index);
// Its text. Showing a text selects the item that equals it. Failing that, an editable combo box just shows it, and the
// others select the first item that begins with it.
void DDX_CBString(CDataExchange& dx, int id, std::wstring& value);

inline constexpr double kLargestFieldReal = 999999999999999;
inline constexpr std::wstring_view kTooLargeReal =
    L"Слишком большое число. Введите число от -999999999999999 до 999999999999999.";
// Why a typed text is no value for a real field, in the words the user is told ("Введите число.", or that it is too
// large); empty for a number the field takes. For dialogs that keep a number as text and read it themselves.
std::wstring RealFieldRefusal(std::wstring_view text);

// Refuses a value just read from control `id` that lies outside the range.
void DDV_MinMax(CDataExchange& dx, int id, double value, double minimum, double maximum);
