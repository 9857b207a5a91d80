// Dialog 10017. The four area radios follow one another, in the order of the area modes.
#include "Platform/Windows/DialogTemplate.h"
#include "Tabulon/ManagedSpecs/DialogMS.h"

namespace tabulon {

using namespace ui;
using M = CDialogMS;

// A const object at namespace scope has internal linkage in C++, so without this extern
// declaration the definition below would be private to this source file and a reference to
// kManagerTemplate from another one would not link.
extern const DialogTemplate kManagerTemplate;
// The ids of the four area radios are 253, 254, 208 and 255, so an area mode can't be had by
// subtracting ids; it is the place in the sequence that counts, 0 for the whole drawing up to 3
// for other specifications. A new radio put between them would shift the modes after it. The
// labels for the part rows, part spacing and scale carry ids of their own, so that code can reach
// them apart from their edit boxes, while the layer label has none. The kind options, select and
// regenerate buttons start hidden and stay so until code shows them. Four button ids equal Result
// codes: 424, 431, 310 and 458.
const DialogTemplate kManagerTemplate{
    M::kTemplateId, L"Менеджер спецификаций",
    Row{
        Column{
            Label(L"Группы спецификаций"),
            ListBox(M::kGroups).Size(170, 330).GrowDown(),
            Row{Button(M::kNewSet, L"+"), Button(M::kDeleteSet, L"-"), Button(M::kEditSet, L"Редактор")},
        },
        Column{
            Control<CListCtrl>(M::kSpecs).Size(330, 380).GrowDown(),
            Button(M::kUpdateAll, L"Обновить все"),
        },
        Column{
            Row{Label(L"Наименование"), Edit(M::kName).Grow(), Button(M::kNameFromText, L"..."),
                Button(M::kImport, L"Импорт")},
            Group{
                L"Позиции", Radio(M::kAreaWhole, L"Из всего чертежа"),
                Row{Radio(M::kAreaFrame, L"Рамкой по точкам"), Edit(M::kFrameText).ReadOnly().Grow(),
                    Button(M::kPickFrame, L"...")},
                Row{Radio(M::kAreaObjects, L"Границы объекта"), Edit(M::kObjectsText).ReadOnly().Grow(),
                    Button(M::kSelectObjectsButton, L"*"), Button(M::kAddObject, L"+"), Button(M::kPickObject, L"...")},
                Row{Radio(M::kAreaSpecs, L"Спецификации"), Edit(M::kSpecsText).ReadOnly().Grow(),
                    Button(M::kChooseSpecsButton, L"...")},
                Row{Check(M::kUseLayers, L"Слои"), Edit(M::kLayersText).ReadOnly().Grow(),
                    Button(M::kChooseLayers, L"...")},
                Row{Check(M::kUseKonstr, L"Конструкции"), Edit(M::kKonstrText).ReadOnly().Grow(),
                    Button(M::kChooseKonstr, L"...")}},
            Group{L"Вид", Row{DropList(M::kKind).Grow(), Button(M::kKindOptions, L"Настройки").Hidden()},
                  Check(M::kUpdatable, L"Обновляемая"),
                  Check(M::kFlagNamesOrRows, L"Выводить наименование конструкций"),
                  Check(M::kFlagMassOrTakeMass, L"Выводить количество/массу конструкций"),
                  Check(M::kPreview, L"Показывать окно предпросмотра"),
                  Row{Button(M::kKonstrManager, L"Конструкции"), Button(M::kSections, L"Разделы"),
                      Button(M::kColumns, L"Столбцы")}},
            Group{L"Оформление", Check(M::kTitle, L"Выводить заголовок"),
                  Grid{Row{Label(L"Количество строк").Id(M::kPartRowsLabel), Edit(M::kPartRows).Chars(6)},
                       Row{Label(L"Горизонтальное смещение").Id(M::kPartSpacingLabel), Edit(M::kPartSpacing).Chars(6)},
                       Row{Label(L"Слой"), Combo(M::kLayer).Sorted().Grow()},
                       Row{Label(L"Масштаб").Id(M::kScaleLabel), Edit(M::kScale).Chars(6)}}},
            Stretch(),
            Row{Button(M::kAdd, L"Добавить"), Button(M::kDelete, L"Удалить"), Button(M::kChange, L"Изменить"),
                Stretch(), Button(M::kSelectButton, L"Выделить").Hidden(),
                Button(M::kRegenerateButton, L"Регенерировать").Hidden(), Button(M::kOutputButton, L"Вывести")},
        }
            .Grow(),
    }};

}  // namespace tabulon
