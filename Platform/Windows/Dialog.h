// CDialog: a window made from a template, run modally, left open beside the drawing, used as a page of another dialog,
// or created unseen just to compute. The object outlives its window and may be given one again and again.
#pragma once

#include <initializer_list>

#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/Resources.h"
#include "Platform/Windows/Wnd.h"

// Names a template: itself, or its number in the module whose code writes the number.
class TemplateRef {
public:
    TemplateRef(int id, const Resources& resources = ModuleResources()) : id_(id), resources_(&resources) {}
    TemplateRef(const DialogTemplate& dialogTemplate) : template_(&dialogTemplate) {}

    const DialogTemplate* Find() const { return template_ ? template_ : resources_->FindDialog(id_); }

private:
    int id_ = 0;
    const Resources* resources_ = nullptr;
    const DialogTemplate* template_ = nullptr;
};

class CDialog : public CWnd {
public:
    // Without a parent the dialog belongs to the main window, or if it is modal to the modal dialog that is open.
    explicit CDialog(TemplateRef dialogTemplate, CWnd* parent = nullptr);

    // Shows the dialog and waits. Returns what EndDialog was given; IDCANCEL if the input ends; -1 without a template.
    int DoModal();
    // Creates a modeless dialog, which ShowWindow then shows.
    bool Create(CWnd* parent = nullptr);
    // Creates the dialog as a hidden child of `parent`.
    bool CreatePage(CWnd& parent);
    // Creates a dialog that only computes: whatever its code does, it is never shown and never takes the focus.
    bool CreateHidden();
    // Ends a modal dialog once the running handler returns; only hides a modeless one. A page ends its dialog with
    // GetParentDialog()->EndDialog().
    void EndDialog(int result);
    bool IsModal() const { return !modalResult_.expired(); }
    CDialog* GetParentDialog() const;

    // Runs DoDataExchange: from the controls to the members when `save`, else back. False if a value was refused, which
    // the user has then been told. Meanwhile the controls report nothing to the dialog.
    bool UpdateData(bool save = true);

    // The controls by id; an absent one is ignored. Item<Class>(id) gives the rest.
    std::wstring GetDlgItemText(int id) const { return Item(id).GetWindowText(); }
    void SetDlgItemText(int id, std::wstring_view text) { Item(id).SetWindowText(text); }
    int GetDlgItemInt(int id) const;  // 0 if it is no number or one beyond an int
    void SetDlgItemInt(int id, int value);
    int IsDlgButtonChecked(int id) const;  // 0, 1 or BST_INDETERMINATE
    void CheckDlgButton(int id, int state);
    // Checks `checkedId` and clears every other button with an id from `firstId` to `lastId`, check boxes too.
    void CheckRadioButton(int firstId, int lastId, int checkedId);
    void EnableDlgItem(const Ids& ids, bool enable);
    void ShowDlgItem(const Ids& ids, bool show);
    void SetDlgItemReadOnly(const Ids& ids, bool readOnly);
    // Focuses a control and selects the text of an edit.
    void GotoDlgCtrl(int id);
    // Moves the focus as Tab or Shift+Tab does.
    void NextDlgCtrl(bool backwards = false);
    // The command that Enter sends: the default button's, or IDOK.
    int GetDefID() const;

    // Makes a key send a command. `modifiers` are MK_CONTROL and MK_SHIFT.
    void AddAccelerator(UINT key, UINT modifiers, int command);

    WindowKind Kind() const override { return WindowKind::Dialog; }
    CSize GetMinimumSize() const override;
    // Accelerators, Tab, the arrows, Enter, Esc and mnemonics.
    bool PreTranslateMessage(const MSG& message) override;

protected:
    virtual void DoDataExchange(CDataExchange&) {}
    // The controls exist and the window is not shown yet. The default fills them with UpdateData(false). Whatever the
    // result, the first control gets the focus unless the dialog has given it to another.
    virtual bool OnInitDialog();
    // IDOK and IDCANCEL when no handler is bound to them. Esc and the close box send IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();

    bool OnCommand(int id, int code, CWnd* control) override;
    void OnClose() override;
    void OnSize(CSize size) override;         // lays a resizable template out again
    void OnChildShown(CWnd& child) override;  // so does showing or hiding one of its controls
    void OnSetFocus(CWnd* previous) override;
    // The caption is the window manager's, so a double click on the dialog's own background counts as one on it.
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    struct Accelerator {
        UINT key;
        UINT modifiers;
        int command;
    };

    bool CreateFromTemplate(UINT style, CWnd* parent, bool neverShown);
    void CreateControls(const DialogTemplate& dialogTemplate);
    void ArrangeControls(CSize size);
    CWnd* ChooseOwner(CWnd* parent) const;
    bool TranslateAccelerator(UINT key);

    TemplateRef template_;
    HWND parent_;
    std::vector<HWND> templateControls_;
    std::vector<Accelerator> accelerators_;
    std::weak_ptr<std::optional<int>> modalResult_;  // DoModal holds it, as it may outlive the object
};
