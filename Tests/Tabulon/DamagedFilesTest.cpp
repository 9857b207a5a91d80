// Files that users edit by hand, other programs write and disks damage. A base, an item file or an INI file that is cut
// short anywhere still gives what it holds whole, and one full of junk gives nothing that is not in it; neither
// crashes.
#include <sys/stat.h>

#include <filesystem>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/WindowScript.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Tabulon/Databases/IniParameters.h"
#include "Tabulon/Databases/Items/ItemTotals.h"
#include "Tabulon/Databases/MaterialBase.h"
#include "Tabulon/Databases/SteelBase.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"
#include "Tabulon/TakeOff/TsmFile.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

const std::wstring kShipped = L"C:\\Quorin\\App";
const std::wstring kFolder = L"C:\\Users\\User\\Documents\\Damaged";

// What a hand, another program or a broken disk leaves in a text file.
const std::string kJunk[] = {
    std::string(),
    std::string("\0\0\0\xff\xfe\x01\r\r\n\0", 10),
    "\xff\xfe"
    "a",  // UTF-16 of an odd length
    "\xef\xbb\xbf",
    "\xd0\n\xd0\x9f\xd0\n\xe2\x82",  // UTF-8 cut inside its characters
    std::string(200000, '$'),
    "/\n/\n;\n$\n$$\n$/$\n\n/$\n[E1]\n[\n]\n=\n[[]]=x\n%%\n|\n",
    "[General]\nbZap=\n[General]\nbZap=1=2\n[\n=\n",
};

struct DamagedFiles : HostTest {
    DamagedFiles() { os::CreateFolder(kFolder); }

    static std::string Shipped(const std::wstring& path) { return os::ReadFile(path).value(); }

    // The text up to the end of its line `count`, as it was written: CR LF, encoding and all.
    static std::string FirstLines(const std::string& text, size_t count) {
        size_t end = 0;
        for (size_t line = 0; line < count && end != std::string::npos; ++line) end = text.find('\n', end + 1);
        return end == std::string::npos ? text : text.substr(0, end + 1);
    }

    static size_t LineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n') + 1; }

    static void Write(const std::wstring& path, const std::string& bytes) { ASSERT_TRUE(os::WriteFile(path, bytes)); }
};

// Everything that the editor and the dialogs ask of a base.
void UseEveryRow(const MaterialBase& base) {
    for (const BaseClass& baseClass : base.classes) {
        base.DisplayName(baseClass);
        baseClass.NeedsSteel();
        for (const BaseRow& row : baseClass.rows) {
            row.UnitMass();
            base.GetDesignation(baseClass, row, L"С245");
        }
        if (baseClass.IsParametricClass()) baseClass.ComputeParamMass(L"-10x20x[]");
    }
}

TEST_F(DamagedFiles, ABaseCutShortKeepsItsWholeClasses) {
    for (const os::FileInfo& file : os::ListFiles(kShipped + L"\\DB", L"*.txt")) {
        const std::string text = Shipped(file.path);
        const std::wstring stem = os::JoinPath(L"Cut", Before(file.name, L"."));
        const auto whole = LoadBase(kShipped + L"\\DB", Before(file.name, L"."));
        ASSERT_FALSE(whole->classes.empty()) << ToUtf8(file.name);
        os::CreateFolder(kFolder + L"\\Cut");
        for (size_t lines = 0; lines <= LineCount(text); ++lines) {
            SCOPED_TRACE(ToUtf8(file.name) + " cut after line " + std::to_string(lines));
            Write(kFolder + L"\\" + stem + L".txt", FirstLines(text, lines));
            const auto cut = LoadBase(kFolder, stem);
            UseEveryRow(*cut);
            ASSERT_LE(cut->classes.size(), whole->classes.size());
            // Only the last class may have lost rows.
            for (size_t i = 0; i + 1 < cut->classes.size(); ++i) {
                EXPECT_EQ(cut->classes[i].name, whole->classes[i].name);
                EXPECT_EQ(cut->classes[i].rows.size(), whole->classes[i].rows.size());
            }
        }
    }
}

TEST_F(DamagedFiles, ABaseOrItsIniOfJunkIsReadWithoutHarm) {
    int index = 0;
    for (const std::string& junk : kJunk) {
        const std::wstring stem = L"Junk" + std::to_wstring(index++);
        Write(kFolder + L"\\" + stem + L".txt", junk);
        Write(kFolder + L"\\" + stem + L".ini", junk);
        UseEveryRow(*LoadBase(kFolder, stem));
        for (const std::wstring& section : os::IniSections(kFolder + L"\\" + stem + L".ini")) {
            const IniElement element = IniElement::Read(kFolder + L"\\" + stem + L".ini", section);
            element.BuildResultText(element.ParseCurrentText(L"1x2x3"));
        }
        // Beside a sound base.
        Write(kFolder + L"\\" + stem + L".txt", "Болт\nГОСТ А\n/$[ПРОФИЛЬ]\nx\na$2\n/\n");
        const FoundRow found = FindRow(kFolder, stem, L"Болт", L"a").value();
        EXPECT_EQ(found.row.UnitMass(), -2);
        found.base->GetDesignation(*found.baseClass, found.row);
        found.base->DisplayName(*found.baseClass);
    }
    os::CreateFolder(kFolder + L"\\Steels");
    for (const std::string& junk : kJunk) {
        Write(kFolder + L"\\Steels\\СТАЛИ.txt", junk);
        LoadSteels(kFolder + L"\\Steels");
    }
}

// A channel or a device, also through a link, where a base, an item file or the settings should be, is read at once
// as a file that is not there: nothing waits for a writer or reads without end.
TEST_F(DamagedFiles, AChannelOrADeviceInPlaceOfAFileIsReadAsNone) {
    os::CreateFolder(kFolder + L"\\Steels");
    const std::wstring names[] = {L"Base.txt", L"Base.ini", L"Steels\\СТАЛИ.txt", L"items.qor", L"Columns.ini"};
    for (const char* kind : {"channel", "device"}) {
        SCOPED_TRACE(kind);
        for (const std::wstring& name : names) {
            const std::string path = os::NativePath(kFolder + L"\\" + name, os::Access::kWrite);
            std::filesystem::remove(path);
            if (kind == std::string_view("channel")) {
                ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
            } else {
                std::filesystem::create_symlink("/dev/zero", path);
            }
        }
        EXPECT_TRUE(LoadBase(kFolder, L"Base")->classes.empty());
        EXPECT_TRUE(os::IniSections(kFolder + L"\\Base.ini").empty());
        LoadSteels(kFolder + L"\\Steels");
        EXPECT_FALSE(ReadQorLines(kFolder + L"\\items.qor"));
        ColumnLayouts layouts;
        layouts.Load(kFolder + L"\\Columns.ini");
        EXPECT_TRUE(layouts.Find(kBuiltInLayoutNames[0]));
    }
}

TEST_F(DamagedFiles, AnItemFileCutShortOrOfJunkSumsWhatItHolds) {
    const std::wstring file = kFolder + L"\\items.qor";
    const std::string sample = Shipped(kShipped + L"\\QOR\\Пример.qor");
    std::vector<std::string> texts(std::begin(kJunk), std::end(kJunk));
    for (size_t lines = 0; lines <= LineCount(sample); ++lines) texts.push_back(FirstLines(sample, lines));
    for (const std::string& text : texts) {
        Write(file, text);
        const auto lines = ReadQorLines(file);
        ASSERT_TRUE(lines);
        for (const StoredItem& item : ParseItems(*lines)) {
            const auto totals = FindMasAndOboz(file, item.name);
            ASSERT_TRUE(totals) << ToUtf8(item.name);
            EXPECT_GE(totals->mass, 0);
            CollectItemMaterials(file, item.name, 3);
        }
    }
    // An item file may be a drawing, which can be damaged too.
    Write(kFolder + L"\\items.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nx");
    EXPECT_FALSE(FindMasAndOboz(kFolder + L"\\items.dwg", L"МН-1"));
}

TEST_F(DamagedFiles, SettingsAndLayoutsOfJunkGiveTheirDefaults) {
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    for (const std::string& junk : kJunk) {
        Write(userIni, junk);
        Write(CDrawEntity::GetAdminIniPath(), junk);
        Write(kFolder + L"\\Columns.ini", junk);
        ReloadGlobalSettings();
        CDrawEntity::GetSettingInt(kGeneralSection, L"bZap", 0);
        ColumnLayouts layouts;
        layouts.Load(kFolder + L"\\Columns.ini");
        EXPECT_TRUE(layouts.Find(kBuiltInLayoutNames[0]));
        os::IniSections(userIni);
        for (const std::wstring& section : os::IniSections(kFolder + L"\\Columns.ini")) os::IniKeys(userIni, section);
    }
    // A setting is written into a damaged file, and read back.
    ASSERT_TRUE(CDrawEntity::WriteUserIni(kGeneralSection, L"bZap", L"1"));
    EXPECT_EQ(CDrawEntity::GetSettingInt(kGeneralSection, L"bZap", 0), 1);
}

// A drawing whose settings hold no number gives the default, which a dialog can store back.
TEST_F(DamagedFiles, ASettingThatIsNoNumberGivesItsDefault) {
    for (const double junk : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        CDrawEntity::SetSettingDouble(kGeneralSection, L"OT_VYN", junk, false);
        EXPECT_EQ(CDrawEntity::GetSettingDouble(kGeneralSection, L"OT_VYN", 7), 7);
    }
}

// Numbers that no hand types, in the files that lay out the product's dialogs: each still opens, and closes.
TEST_F(DamagedFiles, DialogsOpenOverDamagedNumbersInTheirFiles) {
    struct Case {
        const wchar_t* file;
        const char* text;
        const wchar_t* script;
    };
    const Case cases[] = {
        // Column widths that add up beyond an int.
        {L"C:\\Quorin\\App\\Conf\\tnpa.ini",
         "[Settings]\nCol=Обозначение\\Наименование\nОбозначение=2147483647\nНаименование=430\n", L"NORMA_QN"},
    };
    LoadModule(kMainModule);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.file));
        Write(c.file, c.text);
        Run(c.script);
        EXPECT_TRUE(GetBlockingDialog());
        Run(L":click 2");
    }
}

// A damaged title block is named before a sheet is begun: nothing is drawn, and the dialog stays for another file.
TEST_F(DamagedFiles, ASheetWithADamagedTitleBlockIsNotBegun) {
    LoadModule(kMainModule);
    Run(L"FORMAT_QN\n:click 1");
    Write(L"C:\\Quorin\\App\\stamp.dxf", "  0\nSECTION\n  2\nENTITIES\nx\n");
    const std::wstring message = L"/C/Quorin/App/stamp.dxf\" не читается. Строка 5";
    EXPECT_THAT(Run(L"0,0"), HasSubstr(message));
    EXPECT_EQ(Count(), 0u);
    EXPECT_THAT(Run(L"FORMAT_QN\n:click 1"), HasSubstr(message));
    EXPECT_TRUE(GetBlockingDialog());
    Run(L":click 2");
}

// The window of a damaged take-off file keeps a size that the screen can show; it could not be painted.
TEST_F(DamagedFiles, ATakeOffWindowOfAnySizeStaysOnTheScreen) {
    LoadModule(kMainModule);
    TsmDocument document;
    document.window = CRect(0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    document.widths.assign(document.columns, 60);
    Write(kFolder + L"\\window.tsm", SerializeTsm(document));
    Run(L"TSM_QN\n:click 396\n:answer " + kFolder + L"\\window.tsm");
    const CRect window = GetScriptWindow()->GetWindowRect();
    EXPECT_LE(window.Width(), GetScreenRect().Width());
    EXPECT_LE(window.Height(), GetScreenRect().Height());
}

}  // namespace
}  // namespace tabulon
