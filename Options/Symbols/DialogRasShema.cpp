/*
 * Runs the dialog that picks a load or support symbol and its sizes. A single table ties each size
 * to its letter, edit control, settings key, member and default. The layout, the data exchange,
 * the settings and the check all loop over that table, so a new size needs a member and one row
 * there.
 */
#include "Options/Symbols/DialogRasShema.h"

#include <algorithm>

#include "Options/Annotations/InputChecks.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/PictureResources.h"

namespace options {
namespace {

using namespace ui;

enum Control { kSketch = 219, kScale = 253, kFirstKind = 274, kAsBlock = 282 };

struct Size {
    const wchar_t* letter;
    int control;
    const wchar_t* key;
    double CDialogRasShema::*member;
    double usual;
};

// The order of the rows is the order of the edits on screen. A control number or a key used twice
// would make two sizes overwrite each other.
constexpr Size kSizes[] = {
    {L"a", 226, L"RS_A", &CDialogRasShema::arrowSpacing, 5},
    {L"b", 227, L"RS_B", &CDialogRasShema::rowArrowLength, 5},
    {L"c", 228, L"RS_C", &CDialogRasShema::rowHeadLength, 2},
    {L"d", 229, L"RS_D", &CDialogRasShema::arrowLength, 10},
    {L"e", 230, L"RS_E", &CDialogRasShema::headLength, 4},
    {L"t", 235, L"RS_T", &CDialogRasShema::headWidth, 0.6},
    {L"r", 231, L"RS_R", &CDialogRasShema::hingeRadius, 0.75},
    {L"h", 232, L"RS_H", &CDialogRasShema::supportHeight, 4},
    {L"y", 233, L"RS_Y", &CDialogRasShema::wallHalfLength, 10},
    {L"z", 234, L"RS_Z", &CDialogRasShema::hatchSize, 2},
    {L"t1", 236, L"RS_T1", &CDialogRasShema::wallWidth, 0.5},
};

Element SizeGrid() {
    constexpr size_t kPerRow = 4;
    std::vector<Element> rows;
    std::vector<Element> cells;
    for (const Size& size : kSizes) {
        cells.insert(cells.end(), {size.letter, Edit(size.control).Chars(5)});
        // Each size adds two cells, its letter and its edit, so a row is full at eight cells. The
        // second test flushes the incomplete last row: eleven sizes give rows of four, four and
        // three. The exchange leaves the cells empty for the next row.
        if (cells.size() == 2 * kPerRow || &size == std::end(kSizes) - 1) rows.push_back(Row(std::exchange(cells, {})));
    }
    return Grid(rows);
}

const DialogTemplate kTemplate{
    241, L"Расчетная схема",
    Column{Radio(kFirstKind, L"Сосредоточенная нагрузка"), Radio(kFirstKind + 1, L"Распределенная нагрузка"),
           Radio(kFirstKind + 2, L"Шарнирно-неподвижная опора"), Radio(kFirstKind + 3, L"Шарнирно-подвижная опора"),
           Radio(kFirstKind + 4, L"Защемленная опора"), CollapseBar(), Picture(kSketch, 360, 110), SizeGrid(),
           Row{L"Масштаб", Edit(kScale), Check(kAsBlock, L"Блоком")}, Row{SaveDefaultButton(), Stretch()}}};

}  // namespace

CDialogRasShema::CDialogRasShema() : CDialogQuorin(kTemplate) {}

void CDialogRasShema::DoDataExchange(CDataExchange& dx) {
    for (const Size& size : kSizes) DDX_Text(dx, size.control, this->*size.member);
    DDX_Scale(dx, kScale, scale_);
    DDX_Check(dx, kAsBlock, asBlock);
    // The value is the position of the chosen button, counted from kFirstKind, so the buttons in
    // the template must keep the order of Kind: the third button, 276, gives 2, kFixedHinge.
    DDX_Radio(dx, kFirstKind, kind);
}

void CDialogRasShema::ExchangeSettings(const SettingsExchange& settings) {
    settings.Scale(scale_);
    for (const Size& size : kSizes) settings.Value(size.key, this->*size.member, size.usual);
    settings.Value(L"RS_TYPE", kind, kPointLoad);
    settings.Value(L"bBlockRShema", asBlock, false);
}

bool CDialogRasShema::OnInitDialog() {
    // The control and the picture resource share one number.
    Item<CStatic>(kSketch).SetBitmap(LoadPicture(kSketch));
    return CDialogQuorin::OnInitDialog();
}

bool CDialogRasShema::CheckData() {
    // Sizes are tested in table order, and the first one refused ends the check.
    return std::ranges::all_of(kSizes, [this](const Size& size) { return CheckSizes({this->*size.member}); });
}

}  // namespace options
