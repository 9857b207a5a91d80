/*
 * Lets the user choose what to pick in the drawing and how a record meets an existing row, and
 * hands the answers to the caller in public members. Stored settings go into those members before
 * the controls are filled, a click on a radio button reads the controls back to enable the
 * dependent boxes, and OnOK alone writes the settings.
 */
#include "Tabulon/TakeOff/DialogTSMFromDwg.h"

#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DocLock.h"
#include "Tabulon/TakeOff/DialogTSMOptions.h"

namespace tabulon {
namespace {

using D = CDialogTSMFromDwg;

using namespace ui;

const DialogTemplate kTemplate{
    278, L"Параметры",
    Column{Group{L"Что будем выбирать", Radio(D::kRowBlocks, L"Строки спецификации"),
                 Check(D::kTakeMass, L"Брать массу (не длину)").Indent(), Radio(D::kPositions, L"Позиции")},
           Group{L"Если запись уже есть", Radio(D::kAddCounts, L"Сложить количество"),
                 Check(D::kByPosition, L"Сравнение по номеру позиции").Indent(),
                 Radio(D::kReplaceCounts, L"Заменить количество"), Radio(D::kNewRecord, L"Создавать новую запись")},
           Row{Stretch(), DefaultButton(IDOK, L"OK")}}};

}  // namespace

CDialogTSMFromDwg::CDialogTSMFromDwg(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick({kRowBlocks, kPositions, kAddCounts, kReplaceCounts, kNewRecord}, [this] { UpdateControls(); });
}

void CDialogTSMFromDwg::DoDataExchange(CDataExchange& dx) {
    // Each group yields the index of its checked button, so the button order must follow Source
    // and AddMode: kReplaceCounts is second in its group and gives 1, kReplaceQuantities.
    DDX_Radio(dx, kRowBlocks, m_nSource);
    DDX_Radio(dx, kAddCounts, m_nAddMode);
    DDX_Check(dx, kTakeMass, m_bTakeMass);
    DDX_Check(dx, kByPosition, m_bByPosition);
}

void CDialogTSMFromDwg::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kTsmSection);
    settings.Value(L"TSM_FD_RT", m_nSource, kFromRowBlocks);
    settings.Value(L"TSM_FD_RA", m_nAddMode, kAddQuantities);
    settings.Value(L"TSM_FD_CM", m_bTakeMass, 1);
    settings.Value(L"TSM_FD_CP", m_bByPosition, 0);
}

bool CDialogTSMFromDwg::OnInitDialog() {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    CDialog::OnInitDialog();
    UpdateControls();
    return true;
}

void CDialogTSMFromDwg::UpdateControls() {
    if (!UpdateData(true)) return;
    // A disabled box keeps its tick: OnFromDrawing drops the mass choice for positions, and the
    // position choice matters just while quantities are added.
    EnableDlgItem(kTakeMass, m_nSource == kFromRowBlocks);
    EnableDlgItem(kByPosition, m_nAddMode == kAddQuantities);
}

void CDialogTSMFromDwg::OnOK() {
    if (!UpdateData(true)) return;
    if (m_nAddMode == kReplaceQuantities &&
        MessageBox(L"Внимание!!! Вы выбрали режим добавления записей с заменой количества."
                   L"\nЭтот режим используется крайне редко, как правило только при редактировании существующих "
                   L"файлов tsm."
                   L"\nВы действительно желаете использовать этот режим для добавления информации?",
                   MB_YESNO | MB_ICONWARNING) != IDYES) {
        // Declining leaves the dialog open with nothing saved, so another mode can be chosen.
        return;
    }
    EndDialog(IDOK);
    const QnAxDocLock lock;
    ExchangeSettings(SettingsExchange::Saving(false));
}

}  // namespace tabulon
