/*
 * Carries values between controls and variables, in the direction that CDataExchange holds.
 * Functions that handle a value get their control from CDataExchange::Control, which gives null
 * once a value has been refused, so the rest of the list passes without effect and the first
 * message stands. A refused number leaves its variable as it was. Paths have two forms, one shown
 * and one stored, and the helpers here turn the first back into the second.
 */
#include "Platform/Windows/DataExchange.h"

#include <algorithm>
#include <limits>

#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/ComboBox.h"

namespace {

// An absent control, a failed exchange and a control of another class all come out as null, so
// callers need one test.
template <class Class>
Class* ControlAs(const CDataExchange& dx, int id) {
    return dynamic_cast<Class*>(dx.Control(id));
}

template <class Real>
void ExchangeReal(CDataExchange& dx, int id, Real& value, std::wstring_view format) {
    CWnd* control = dx.Control(id);
    if (!control) return;
    if (!dx.IsSaving()) return control->SetWindowText(Format(format, static_cast<double>(value)));
    const std::wstring text = control->GetWindowText();
    if (const std::wstring refusal = RealFieldRefusal(text); !refusal.empty()) return dx.Fail(id, refusal);
    // An empty refusal means that the text parsed, so the optional has a value here.
    value = static_cast<Real>(*ParseDoubleWithComma(text));
}

void ExchangeIndex(CDataExchange& dx, int id, int& index) {
    auto* list = ControlAs<CItemList>(dx, id);
    if (!list) return;
    if (dx.IsSaving()) {
        index = list->GetCurSel();
    } else {
        list->SetCurSel(index);
    }
}

void SelectByText(CItemList& list, std::wstring_view text) {
    const int exact = list.FindStringExact(-1, text);
    // Empty text must not reach SelectString, since every item begins with it. Unless an empty
    // item exists, exact is -1 and the selection is cleared.
    if (exact >= 0 || text.empty()) {
        list.SetCurSel(exact);
    } else {
        list.SelectString(-1, text);
    }
}

}  // namespace

std::wstring RealFieldRefusal(std::wstring_view text) {
    const auto number = ParseDoubleWithComma(text);
    // The limit itself is accepted: 999999999999999 passes, 1000000000000000 gets the message
    // about size. Text that is a number but beyond a double gets that message too, rather than
    // being called no number.
    if (number && std::abs(*number) <= kLargestFieldReal) return {};
    if (number || IsBeyondDouble(text)) return std::wstring(kTooLargeReal);
    return L"Введите число.";
}

CWnd* CDataExchange::Control(int id) const {
    return Failed() ? nullptr : dialog_.GetDlgItem(id);
}

void CDataExchange::Fail(int id, std::wstring_view message) {
    // Keeps the first refusal. The id doubles as the flag that Failed() reads, so it must not be
    // 0.
    if (Failed()) return;
    failedId_ = id;
    message_ = message;
}

void DDX_Control(CDataExchange& dx, int id, CWnd& control) {
    // Runs in both directions, but attaches once: on later exchanges the object already has its
    // window. It doesn't go through Control(), so an earlier refusal doesn't stop it.
    if (!control.IsWindow()) control.SubclassDlgItem(id, dx.Dialog());
}

void DDX_Text(CDataExchange& dx, int id, std::wstring& value) {
    CWnd* control = dx.Control(id);
    if (!control) return;
    if (dx.IsSaving()) {
        value = control->GetWindowText();
    } else if (control->GetWindowText() != value) {  // an unchanged edit keeps its caret
        control->SetWindowText(value);
    }
}

namespace {

// A path that the user typed or a browser gave, in the form the product keeps: a place among the shipped files is
// named below C:\Quorin again, where every machine has it.
std::wstring ProductFormOf(const std::wstring& text) {
    if (!text.starts_with(L'/')) return text;
    constexpr std::wstring_view kProductFolder = L"C:\\Quorin";
    const std::wstring shipped = os::ShippedPath(kProductFolder);
    // An empty folder would make every absolute path match, hence the first test. The added slash
    // keeps out neighbours that merely begin alike: with /opt/app as the folder, /opt/app/a/b
    // becomes a\b below the product folder, while /opt/app2/a does not match.
    if (!shipped.empty() && (text == shipped || text.starts_with(shipped + L"/")))
        return os::FullPath(std::wstring(kProductFolder) + Replace(text.substr(shipped.size()), L"/", L"\\"));
    return os::FullPath(text);
}

// A path named relative to a drawing or file is shown as it is stored: it has no place of its own yet.
std::wstring ShownForm(std::wstring_view path) {
    return os::IsRelativePath(path) ? std::wstring(path) : os::ShownPath(path);
}

}  // namespace

void DDX_Path(CDataExchange& dx, int id, std::wstring& path) {
    CWnd* control = dx.Control(id);
    if (!control) return;
    if (!dx.IsSaving()) {
        ShowPath(*control, path);
    } else {
        // The old value goes in as the stored form, so saving a dialog that the user didn't touch
        // doesn't rewrite the path.
        path = PathFromShown(control->GetWindowText(), path);
    }
}

std::wstring PathFromShown(std::wstring_view text, std::wstring_view stored) {
    if (text == ShownForm(stored)) return std::wstring(stored);
    return ProductFormOf(std::wstring(text));
}

std::wstring ShownPaths::Show(std::wstring_view path) {
    std::wstring shown = ShownForm(path);
    // If two paths are shown alike, the text gives back the one added last.
    stored_.insert_or_assign(shown, std::wstring(path));
    return shown;
}

std::wstring ShownPaths::Stored(std::wstring_view text) const {
    const auto stored = stored_.find(text);
    // Text that no row has was typed by the user. It stands in for its own stored form, so it
    // stays as it is if it would be shown unchanged.
    return stored != stored_.end() ? stored->second : PathFromShown(text, text);
}

void ShowPath(CWnd& control, std::wstring_view path) {
    const std::wstring shown = ShownForm(path);
    if (control.GetWindowText() != shown) control.SetWindowText(shown);
}

void DDX_Text(CDataExchange& dx, int id, int& value) {
    CWnd* control = dx.Control(id);
    if (!control) return;
    if (!dx.IsSaving()) return control->SetWindowText(std::to_wstring(value));
    const std::wstring text = control->GetWindowText();
    const auto number = ParseInteger(text);
    // 3000000000 is a number but no int, so it gets the message with the range, as does a number
    // too long to parse. Text that is no number gets the other one.
    if (number && std::in_range<int>(*number)) {
        value = static_cast<int>(*number);
    } else if (number || IsBeyondInteger(text)) {
        dx.Fail(id, Format(L"Слишком большое число. Введите целое число от %d до %d.", std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max()));
    } else {
        dx.Fail(id, L"Введите целое число.");
    }
}

void DDX_Text(CDataExchange& dx, int id, double& value) {
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is shown as 0.3.
    // Saving reads that text, so digits beyond the fifteenth are lost.
    ExchangeReal(dx, id, value, L"%.15g");
}

void DDX_Check(CDataExchange& dx, int id, int& value) {
    auto* button = ControlAs<CButton>(dx, id);
    if (!button) return;
    if (dx.IsSaving()) {
        value = button->GetCheck();
    } else {
        button->SetCheck(value == BST_CHECKED || value == BST_INDETERMINATE ? value : BST_UNCHECKED);
    }
}

void DDX_Check(CDataExchange& dx, int id, bool& value) {
    // Starts from the present value, so a missing button leaves it unchanged. When read back, the
    // third state counts as true.
    int state = value;
    DDX_Check(dx, id, state);
    value = state != BST_UNCHECKED;
}

void DDX_Radio(CDataExchange& dx, int firstId, int& value) {
    auto* first = ControlAs<CButton>(dx, firstId);
    if (!first) return;
    // What is exchanged as a group is one, whether or not the template says so.
    first->ModifyStyle(0, WS_GROUP);
    const std::vector<CButton*> group = first->GetRadioGroup();
    if (dx.IsSaving()) {
        const auto checked = std::ranges::find_if(group, &CButton::GetCheck);
        value = checked == group.end() ? -1 : static_cast<int>(checked - group.begin());
    } else {
        // Each button is set, so the old choice is cleared as well: value 1 in a group of three
        // gives off, on, off. With -1, or a number past the group, none stays checked.
        for (int place = 0; CButton * button : group) button->SetCheck(place++ == value);
    }
}

void DDX_CBIndex(CDataExchange& dx, int id, int& index) {
    ExchangeIndex(dx, id, index);
}

void DDX_CBString(CDataExchange& dx, int id, std::wstring& value) {
    auto* combo = ControlAs<CComboBox>(dx, id);
    // Only showing in a list that can't be typed into needs a selection. Saving, editable boxes
    // and controls of other classes are handled as plain text.
    if (combo && !dx.IsSaving() && !combo->IsEditable()) return SelectByText(*combo, value);
    DDX_Text(dx, id, value);
}

// Call it after the DDX_Text for the same id. If that refused the text, Control() is null and its
// message stays. Both ends of the range are allowed. The variable already holds the number by now;
// what fails is the exchange.
void DDV_MinMax(CDataExchange& dx, int id, double value, double minimum, double maximum) {
    if (dx.IsSaving() && dx.Control(id) && (value < minimum || value > maximum)) {
        dx.Fail(id, Format(L"Введите число от %.15g до %.15g.", minimum, maximum));
    }
}
