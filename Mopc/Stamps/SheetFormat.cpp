#include "Mopc/Stamps/SheetFormat.h"

#include "Mopc/Stamps/StampCommands.h"
#include "Mopc/Stamps/StampReader.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Jigs/Ent.h"

namespace mopc {
namespace {

using namespace ui;

enum Control { kBlock = 207, kBrowse = 222, kFromFolder = 252, kFromFile = 253, kFile = 292 };

const std::wstring kFormatBlock = L"qnFormat";

const DialogTemplate kTemplate{
    256, L"Вставка формата динамическим блоком",
    Column{Group{L"Блок",
                 Grid{Row{Radio(kFromFolder, L"Из базы"), DropList(kBlock).Sorted().Span(2)},
                      Row{Radio(kFromFile, L"Из файла"), Edit(kFile).Width(240).Grow(), Button(kBrowse, L"...")}}},
           OkCancel()}};

class CDialogFormat : public CDialogQuorin {
public:
    CDialogFormat() : CDialogQuorin(kTemplate) { OnClick(kBrowse, &CDialogFormat::OnBrowse); }

    // A block of another file is copied into the drawing first, unless the drawing has its own. Nothing when the
    // file gives none: the block folder's namesake would be a sheet the user did not choose.
    std::optional<std::wstring> TakeBlock() const {
        if (source_ != kFileSource || file_.empty()) return block_;
        const ImportResult result = CDrawEntity::ImportBlockDefinition(file_, kFormatBlock);
        if (result == ImportResult::kDone) return kFormatBlock;
        const std::wstring shown = os::ShownPath(file_);
        if (result == ImportResult::kUnreadableFile) {
            gcutPrint(Format(L"\nНе удалось прочитать файл %s.", shown));
        } else if (result == ImportResult::kNoSuchBlock) {
            gcutPrint(Format(L"\nВ файле %s нет блока \"qnFormat\".", shown));
        } else {
            gcutPrint(Format(L"\nБлок \"qnFormat\" не скопирован из файла %s.", shown));
        }
        return std::nullopt;
    }

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_CBString(dx, kBlock, block_);
        DDX_Radio(dx, kFromFolder, source_);
        DDX_Path(dx, kFile, file_);
    }

    void ExchangeSettings(const SettingsExchange& all) override {
        const SettingsExchange settings = all.InSection(kStampSection);
        settings.Value(L"StampBlock", block_, kFormatBlock);
        settings.Value(L"StampFile", file_);
        settings.Value(L"StampRadio", source_, kFolderSource);
    }

    bool OnInitDialog() override {
        auto& blocks = Item<CComboBox>(kBlock);
        CDrawEntity::FillBlockFileCombo(kFormatBlock, blocks, BlockListMode::kFileTitles);
        CDialogQuorin::OnInitDialog();
        if (blocks.GetCurSel() < 0) blocks.SetCurSel(std::min(1, blocks.GetCount() - 1));
        return true;
    }

private:
    enum Source { kFolderSource, kFileSource };

    void OnBrowse() {
        const auto path = AskOpenFileName({.filter = L"Файлы AutoCAD (*.dwg)|*.dwg||", .defaultExtension = L"dwg"});
        if (path) ShowPath(Item(kFile), *path);
    }

    std::wstring block_;
    std::wstring file_;
    int source_ = kFolderSource;
};

}  // namespace

void FormatInsertCommand() {
    CDialogFormat dialog;
    if (dialog.DoModal() != IDOK) return;
    const std::optional<std::wstring> block = dialog.TakeBlock();
    if (!block) return;
    const auto point = gcedGetPoint(L"\nУкажите точку вставки формата:");
    if (!point) return;
    if (const GcDbObjectId sheet = qnEnt().InsertBlockRef(*block, *point, CDrawEntity::GetQuorinScale(), true)) {
        EditStamps(false, sheet);
    } else {
        gcutPrint(L"\nНе найден блок формата \"" + *block + L"\".");
    }
}

}  // namespace mopc
