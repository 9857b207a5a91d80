// CDrawEntity: block drawings, and bringing their blocks into the working drawing.
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Lisp/NativeFunctions.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

ImportResult Import(std::wstring_view path, std::wstring_view blockName) {
    const GcDbDatabase* target = gcdbWorkingDatabase();
    if (!target) return ImportResult::kUnreadableFile;
    if (target->blockTable().has(blockName)) return ImportResult::kDone;

    const auto source = SystemUtil::OpenSideDatabase(path);
    if (!source) return ImportResult::kUnreadableFile;
    const GcDbObjectId blockId = source->blockTable().getAt(blockName);
    if (!blockId) return ImportResult::kNoSuchBlock;

    const ErrorStatus status =
        DeepClone({blockId}, target->blockTable().objectId(), DuplicateRecords::kReplace).status();
    if (status == eOk) return ImportResult::kDone;
    gcutPrint(Format(L"\nes=%s", gcadErrorStatusText(status)));
    return ImportResult::kCopyFailed;
}

// Makes a layer current until the end of the scope, unless the name stands for the current one.
class CurrentLayerScope {
public:
    explicit CurrentLayerScope(std::wstring_view name) {
        if (name.empty() || CDrawEntity::IsCurrentLayerName(name) || !CDrawEntity::GetOrCreateLayer(name)) return;
        CDrawEntity::GetSysVarString(L"CLAYER", previous_);
        CDrawEntity::SetCurrentLayer(name);
    }
    ~CurrentLayerScope() {
        if (!previous_.empty()) CDrawEntity::SetCurrentLayer(previous_);
    }

private:
    std::wstring previous_;
};

}  // namespace

std::wstring CDrawEntity::GetBlocksFolder() {
    return GetModuleFolder() + L"\\Blocks";
}

std::vector<std::wstring> CDrawEntity::ListFilesOrBlocks(std::wstring_view folder, std::wstring_view mask,
                                                         BlockListMode mode) {
    const std::wstring pattern = os::JoinPath(folder, mask);
    std::vector<std::wstring> items;
    for (const os::FileInfo& file : os::ListFiles(os::ParentFolder(pattern), os::FileName(pattern))) {
        if (mode == BlockListMode::kFileTitles) {
            items.push_back(os::FileStem(file.name));
        } else if (const auto blocks = BlockUtil::ListBlocksInFile(file.path, mode)) {
            items.insert(items.end(), blocks->begin(), blocks->end());
        }
    }
    return items;
}

std::vector<std::wstring> CDrawEntity::ListBlockFiles(std::wstring_view prefix, BlockListMode mode) {
    return ListFilesOrBlocks(GetBlocksFolder(), std::wstring(prefix) + L"*.dwg", mode);
}

ImportResult CDrawEntity::ImportBlockDefinition(std::wstring_view path, std::wstring_view blockName) {
    const ImportResult result = Import(path, blockName);
    gcedRetInt(static_cast<int>(result));
    return result;
}

ImportResult CDrawEntity::ImportBlockFromBlocksFolder(std::wstring_view fileTitle, std::wstring_view blockName) {
    return ImportBlockDefinition(os::JoinPath(GetBlocksFolder(), fileTitle) + L".dwg",
                                 blockName.empty() ? fileTitle : blockName);
}

ResultCode CDrawEntity::InsertBlockFile(std::wstring_view entry, std::wstring_view layerName,
                                        std::wstring_view callingCommand) {
    const int backslash = ReverseFind(entry, L'\\');
    const std::wstring blockName = Mid(entry, backslash + 1);
    if (backslash < 0 || ImportBlockDefinition(Left(entry, backslash), blockName) != ImportResult::kDone)
        return RTERROR;

    const CurrentLayerScope onLayer(layerName);
    const ResultCode status = gcedCommand({L"_-INSERT", blockName, L"_s", GetQuorinScale(), kPauseInput, L"0"});
    if (status == RTNORM && !callingCommand.empty()) AnswerWhileCommandActive(callingCommand, L"-INSERT");
    return status;
}

int CDrawEntity::FindStringNoCase(std::wstring_view text, const std::vector<std::wstring>& items) {
    return SystemUtil::FindStringNoCase(text, items);
}

GcDbObjectId CDrawEntity::GetBlockId(std::wstring_view blockName) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    return database ? database->blockTable().getAt(blockName) : GcDbObjectId();
}
