/*
 * Offers the blocks of a folder as radio buttons and inserts the chosen one into the drawing.
 * ShowBlockInsertDialog gets the list from the cache in DocData or from the folder's drawings,
 * builds a layout with one button per block and runs the dialog. The list's order ties this
 * together: a button's id gives its block's index, so the same vector has to serve the layout and
 * the dialog.
 */
#include "Tabulon/Tools/DialogItemBlock.h"

#include <algorithm>
#include <optional>

#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Core/DocData.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kChoiceSection = L"BInsert";
constexpr int kFirstRadio = 1000;

// Nothing when the folder's drawings hold no block at all, so that the folder is looked at again next time.
std::optional<BlockFolderList> ReadBlocksFolder(const std::wstring& subFolder) {
    BlockFolderList blocks;
    bool anyBlock = false;
    for (const os::FileInfo& file : os::ListFiles(os::JoinPath(CDrawEntity::GetBlocksFolder(), subFolder), L"*.dwg")) {
        const auto items = BlockUtil::ListBlocksInFile(file.path, BlockListMode::kEntriesWithComments);
        // A drawing whose list comes back without a value adds no blocks and does not stop the
        // others.
        for (const std::wstring& item : items.value_or(std::vector<std::wstring>())) {
            // Set before the prefix test, so a folder with blocks but none starting with qn yields
            // an empty list that is cached.
            anyBlock = true;
            // An item is path, name and comments joined by backslashes. The search starts past the
            // path because that holds backslashes itself: in D:\a.dwg\qnX\door the path has 8
            // characters, the name runs from 9 up to 12, the entry is D:\a.dwg\qnX and the caption
            // "qnX (door)".
            const size_t nameStart = file.path.size() + 1;
            const size_t nameEnd = item.find(L'\\', nameStart);
            const std::wstring name = item.substr(nameStart, nameEnd - nameStart);
            const std::wstring comments = item.substr(nameEnd + 1);
            if (StartsWithNoCase(name, L"qn"))
                blocks.push_back({item.substr(0, nameEnd), comments.empty() ? name : name + L" (" + comments + L")"});
        }
    }
    if (!anyBlock) return std::nullopt;
    return blocks;
}

BlockFolderList GetBlocksFolderList(const std::wstring& subFolder) {
    CDocData& data = DocData();
    if (const BlockFolderList* known = data.FindBlockItem(subFolder)) return *known;
    std::optional<BlockFolderList> read = ReadBlocksFolder(subFolder);
    if (!read) return {};
    return data.blockFolders[subFolder] = std::move(*read);
}

ui::Element Layout(const std::vector<BlockRecord>& blocks) {
    using namespace ui;
    constexpr int kWidth = 480;
    std::vector<Element> rows;
    int id = kFirstRadio;
    for (const BlockRecord& block : blocks) rows.push_back(Radio(id++, block.caption).Wrap(kWidth));
    rows.push_back(Row{Stretch(), DefaultButton(IDOK, L"OK")});
    return Column(rows);
}

class CDialogItemBlock : public CDialog {
public:
    CDialogItemBlock(const DialogTemplate& layout, const std::vector<BlockRecord>& blocks, std::wstring subFolder)
        : CDialog(layout), blocks_(blocks), subFolder_(std::move(subFolder)) {}

    // Points into the caller's vector, so it is valid as long as that is; null until OnOK finds a
    // checked button.
    const BlockRecord* chosen = nullptr;

protected:
    bool OnInitDialog() override {
        // Two drawings of the folder may offer one block under the same text: only the first is set.
        const std::wstring last = CDrawEntity::GetSettingString(kChoiceSection, subFolder_);
        const auto match =
            std::ranges::find_if(blocks_, [&](const BlockRecord& block) { return EqualsNoCase(block.caption, last); });
        if (match != blocks_.end()) CheckDlgButton(kFirstRadio + static_cast<int>(match - blocks_.begin()), true);
        return true;
    }

    void OnOK() override {
        int id = kFirstRadio;
        for (const BlockRecord& block : blocks_) {
            if (!IsDlgButtonChecked(id++)) continue;
            chosen = &block;
            CDrawEntity::SetSettingString(kChoiceSection, subFolder_, block.caption, true);
            return EndDialog(IDOK);
        }
        MessageBox(L"Не указан блок.");
    }

private:
    const std::vector<BlockRecord>& blocks_;
    std::wstring subFolder_;
};

}  // namespace

void ShowBlockInsertDialog(const std::wstring& subFolder) {
    const std::wstring folder = subFolder.empty() ? std::wstring(kProgramInsertPrefix) : subFolder;
    const std::vector<BlockRecord> blocks = GetBlocksFolderList(folder);
    const DialogTemplate layout{10015, L"Выбор блока", Layout(blocks)};
    CDialogItemBlock dialog(layout, blocks, folder);
    // Past this point chosen is set, since OnOK stores it before it ends the dialog with IDOK.
    if (dialog.DoModal() != IDOK) return;
    std::wstring command;
    // CMDNAMES holds the name of the running command.
    CDrawEntity::GetSysVarString(L"CMDNAMES", command);
    CDrawEntity::InsertBlockFile(dialog.chosen->entry, {}, command);
}

void binsert_qn() {
    // No value, no dialog; an empty answer selects the default folder.
    if (const auto subFolder = gcedGetString(L"\nПрефикс папки блоков: ")) ShowBlockInsertDialog(*subFolder);
}

void binsertbp_qn() {
    ShowBlockInsertDialog({});
}

}  // namespace tabulon
