// The library browser: folders, their items, the views of an item, a preview and the item's table of dimensions. It
// remembers the last choice in the drawing.
#pragma once

#include <memory>

#include "Folio/FolderTree.h"
#include "Folio/FolioFile.h"
#include "Folio/Library.h"
#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/PictureEx.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace folio {

// What the user has confirmed: a drawing, or else a program. Both are empty after cancelling.
struct LibraryChoice {
    std::wstring insertPath{};
    std::wstring view{};
    std::vector<std::wstring> program{};
    double scale = 1;
    bool explode = false;
};

class CDialogMainDraw : public CDialog {
public:
    // DoModal gives this for "Открыть", and IDOK for "Вставить".
    static constexpr int kOpenButton = 210;

    explicit CDialogMainDraw(std::wstring libraryRoot);
    ~CDialogMainDraw() override;

    const LibraryChoice& Choice() const { return choice_; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void ExchangeSettings(const SettingsExchange& settings);
    bool SelectEntry(int listId, std::wstring_view text);

    void OnFolderChanged();
    void OnFileChanged();
    void OnViewChanged();
    void OnInsertOrOpen(bool open);

    void ForgetItem();
    void ChooseDrawing(const std::wstring& path);
    void ChooseDescription(const std::wstring& path);
    void ChooseView(std::wstring_view view);
    void FillDimensionTable();
    std::vector<std::wstring> FilledProgram() const;

    void ShowPreview(const std::wstring& path);
    bool PlayAnimation(std::string_view pictureFile);
    void ShowBlockPreview(GcDbObjectId blockId);
    // An empty picture shows the default one.
    void ShowPicture(const CBitmap& picture);

    std::wstring root_;
    FolderTree tree_;
    CFListCtrl table_;
    CPictureEx animation_;
    double scale_ = 1;

    // The chosen item is one of these two.
    std::unique_ptr<GcDbDatabase> drawing_;
    std::optional<CFolioFile> description_;
    ItemView view_;

    LibraryChoice choice_;
};

}  // namespace folio
