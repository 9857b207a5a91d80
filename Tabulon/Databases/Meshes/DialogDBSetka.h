// The page "Сетки" of the database dialog: the user composes a welded mesh from two bars of the material base, and sees
// its masses and where it departs from the standard.
#pragma once

#include <string>

#include "Platform/Windows/Dialog.h"
#include "Tabulon/Databases/Meshes/Mesh.h"

namespace tabulon {

class CDialogDBSetka : public CDialog {
public:
    static constexpr int kTemplateId = 253;

    explicit CDialogDBSetka(CWnd* parent = nullptr);

    // Takes a stored mesh, with or without a window. A record that is not whole leaves the sizes as they are.
    void LoadRecord(const MeshTexts& stored);
    // Takes `texts` when the source is a mesh.
    void LoadRecord();
    // The page's OK. When it succeeds, `mesh` and `standard` are the choice; else the user has been told why not.
    bool ApplySelection();

    Mesh mesh;
    std::wstring standard;  // the document of the mesh; that of the settings when it is left empty

    bool linked = true;      // preset from the row editor's current row, and writes the choice into it
    std::wstring sourceKey;  // "S:)" when `texts` hold a mesh
    MeshTexts texts;         // as loaded, and after ApplySelection the choice

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void ChooseBar(MeshBars& bars);
    void SendToRowEditor();
    void OnSizeChanged();
    void OnTypeChanged();
    bool Recalculate();
    void ShowResults();
};

}  // namespace tabulon
