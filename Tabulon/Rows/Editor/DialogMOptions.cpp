#include "Tabulon/Rows/Editor/DialogMOptions.h"

#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Tabulon/Core/MessageFilter.h"
#include "Tabulon/Rows/Layouts/DialogColumns.h"

namespace tabulon {
namespace {

using namespace ui;
using O = CDialogOptions;

constexpr std::wstring_view kSettings = L"Settings";

const DialogTemplate kOptionsTemplate{
    O::kTemplateId, L"Настройки спецификации",
    Column{
        // A column of its own, so that the path lines up with the scale and not with the row height far right.
        Column{Row{L"Масштаб", Edit(O::kScale).Chars(8), Stretch()},
               Group{L"Отступ текста от точки вставки", Row{L" по горизонтали ", Edit(O::kOffsetX).Chars(6),
                                                            L" по вертикали ", Edit(O::kOffsetY).Chars(6)}},
               Row{L"Путь к базам", Edit(O::kDbPath).Grow(), Button(O::kBrowse, L"...")}},
        Check(O::kDblClick, L"Редактировать двойным кликом мыши"),
        Check(O::kSortDict, L"Словари (избранное) сортировать"),
        Row{Check(O::kOneLine, L"Все записи вписывать по высоте в 1 строку высотой."), Edit(O::kRowHeight).Chars(6)},
        Check(O::kEmptyKolDash, L"Ставить прочерк, если не задано количество"),
        Row{Button(O::kMoreSettings, L"Еще настройки"), Button(O::kColumns, L"Настройка столбцов"), Stretch()},
    }};

const DialogTemplate kTemplate{
    CDialogMOptions::kTemplateId, L"Настройки",
    Column{
        Tabs(CDialogMOptions::kTabs, {O::kTemplateId, 255}),
        Row{Button(CDialogMOptions::kSaveDefault, L"Сохранить по умолчанию"), Stretch(), DefaultButton(IDOK, L"OK")},
    }};

}  // namespace

// ---- The page "Основные".

CDialogOptions::CDialogOptions(CWnd* parent) : CDialog(kOptionsTemplate, parent) {
    OnClick(kBrowse, &CDialogOptions::OnBrowse);
    OnClick(kMoreSettings, [this] { CDialog1(this).DoModal(); });
    OnClick(kColumns, [this] {
        CDialogColumns columns(this);
        columns.mode = CDialogColumns::kEditMode;
        columns.DoModal();
    });
}

void CDialogOptions::DoDataExchange(CDataExchange& dx) {
    DDX_Scale(dx, kScale, m_dScale);
    DDX_Text(dx, kOffsetX, m_dDXText);
    DDX_Text(dx, kOffsetY, m_dDYText);
    DDX_Path(dx, kDbPath, m_strDBPath);
    DDX_Check(dx, kDblClick, m_bDblClick);
    DDX_Check(dx, kSortDict, m_bSortDict);
    DDX_Check(dx, kOneLine, m_bLine8);
    DDX_Text(dx, kRowHeight, m_dHRow);
    DDX_Check(dx, kEmptyKolDash, m_bEmtyKol);
}

bool CDialogOptions::OnInitDialog() {
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    return CDialog::OnInitDialog();
}

// The folder is read through GetDBPath, which falls back to the shipped bases and says so. The double click is read
// from the user's file alone, and the editor writes it there itself after OK, as it does the phrase sorting.
void CDialogOptions::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kSettings);
    settings.Scale(m_dScale);
    settings.Value(L"EmtyKol", m_bEmtyKol, 1);
    settings.Value(L"M2", m_strM2, L"м2");
    if (settings.IsLoading()) {
        m_strDBPath = GetDBPath();
        m_bDblClick = ReadDblClickSetting() != 0;
    } else {
        settings.Value(L"DBPath", m_strDBPath);
    }
    settings.Value(L"DXText", m_dDXText, 2.0);
    settings.Value(L"DYText", m_dDYText, 2.0);
    settings.Value(L"Line8", m_bLine8, 0);
    settings.Value(L"HRow", m_dHRow, 8.0);
}

bool CDialogOptions::Apply(bool writeIni) {
    if (!UpdateData(true)) return false;
    ExchangeSettings(SettingsExchange::Saving(writeIni));
    return true;
}

// The browser opens on the folder that the bases are read from now, so that a neighbour is one step away.
void CDialogOptions::OnBrowse() {
    const std::wstring folder = CDrawEntity::BrowseForFolder(L"Укажите путь доступа к базам", GetDlgItemText(kDbPath));
    if (!folder.empty()) ShowPath(Item(kDbPath), folder);
}

// ---- The dialog.

CDialogMOptions::CDialogMOptions(CWnd* parent) : CDialog(kTemplate, parent) {
    OnClick(kSaveDefault, [this] {
        if (m_DialogOptions.Apply(true)) m_DialogVyb.Apply(true);
    });
}

void CDialogMOptions::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kTabs, m_Tab);
}

bool CDialogMOptions::OnInitDialog() {
    CDialog::OnInitDialog();
    m_DialogOptions.CreatePage(*this);
    m_Tab.AddTab(L"Основные", -1, &m_DialogOptions);
    m_DialogVyb.LoadSettings();
    m_DialogVyb.LoadOverrides();
    m_DialogVyb.CreatePage(*this);
    m_Tab.AddTab(L"Выборка", -1, &m_DialogVyb);
    return true;
}

void CDialogMOptions::OnOK() {
    if (!m_DialogOptions.Apply(false) || !m_DialogVyb.Apply(false)) return;
    EndDialog(IDOK);
}

}  // namespace tabulon
