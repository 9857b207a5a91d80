// "Количество и масса": the sums of the picked rows, and which of them is put into the drawing as a text, at a point
// ("Точка") or into a picked text ("Объект").
#pragma once

#include <string>

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/Dialog.h"

namespace tabulon {

class CDialogKolMas : public CDialog {
public:
    static constexpr int kTemplateId = 250;
    enum Result { kAtPoint = IDOK, kIntoObject = 3 };

    explicit CDialogKolMas(CWnd* parent = nullptr);

    std::wstring quantity = L"0";
    std::wstring mass = L"0";
    int insertMass = 1;  // else the quantity
    int centreText = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnQuantityBox();
    void OnMassBox();
    void OnIntoObject();
};

// "Свойства": the text properties that the attributes of the picked rows get; -1, or no style, leaves one alone.
class CDialogProperties : public CDialog {
public:
    static constexpr int kTemplateId = 230;

    explicit CDialogProperties(CWnd* parent = nullptr);

    double height = -1;
    double oblique = -1;  // degrees
    double widthFactor = -1;
    GcDbObjectId textStyle;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
};

}  // namespace tabulon
