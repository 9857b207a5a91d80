// The names that the sheets add to the rows: prefixes of profile numbers by standard ("tsm.ini") and the blocks that
// picture a profile's section ("\Blocks\tsm.dwg").
//
// "tsm.ini" begins with the prefix map, which ends at its first empty line (the table texts follow it):
//
//     $f:*                  a section for every text style; "$f:" and a style name for that style only
//     $L                    the prefix for the standards below
//     ГОСТ 8509-93
#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/TakeOff/DialogTSM.h"

namespace tabulon {
namespace {

constexpr int kLongestLine = 256;

std::wstring CurrentTextStyleName() {
    const GcDbObjectId style = CDrawEntity::ResolveTextStyleId(CDrawEntity::GetTextStyleIdFromDict(L"TextStyleId"));
    const auto data = CDrawEntity::GetTextStyleData(style);
    return data ? data->name : L"";
}

}  // namespace

std::wstring CDialogTSM::NormalizeName(std::wstring_view name) {
    std::wstring text = TrimRight(TrimRight(name), L"*");
    if (text.starts_with(L'Г')) {
        for (wchar_t& c : text) {
            if (c == L'O') c = L'О';
            if (c == L'C') c = L'С';
            if (c == L'T') c = L'Т';
        }
    }
    return ToUpper(text);
}

void CDialogTSM::LoadPrefixMap(bool all) {
    const std::wstring header = L"$f:" + (all ? std::wstring(L"*") : CurrentTextStyleName());
    if (const auto lines = CDrawEntity::ReadTrimmedLines(CDrawEntity::GetConfigFilePath(L"tsm.ini"))) {
        bool inside = false;
        std::wstring prefix;
        for (const std::wstring& whole : *lines) {
            const std::wstring line = Trim(Left(whole, kLongestLine));
            if (line.empty()) break;
            if (!inside) {
                inside = EqualsNoCase(line, header);
                continue;
            }
            if (line.starts_with(L'$')) {
                if (StartsWithNoCase(line, L"$f:")) break;
                prefix = Mid(line, 1);
                continue;
            }
            m_mapPrefix[NormalizeName(line)] = prefix;
        }
    }
    if (all) {
        LoadPrefixMap(false);
    } else {
        LoadBlockKeywordMap();
    }
}

void CDialogTSM::LoadBlockKeywordMap() {
    if (!m_mapBlocks.empty()) return;
    const std::wstring path = RemoveTrailingSlash(CDrawEntity::GetModuleFolder()) + L"\\Blocks\\tsm.dwg";
    const std::unique_ptr<GcDbDatabase> database = SystemUtil::OpenSideDatabase(path);
    if (!database) return;
    for (const GcDbObjectId id : database->blockTable().ids()) {
        const auto* block = Peek<GcDbBlockTableRecord>(id);
        if (!block || block->isLayout() || block->isFromExternalReference()) continue;
        AddBlockKeywords(block->name(), block->comments());
    }
}

void CDialogTSM::AddBlockKeywords(std::wstring_view block, std::wstring_view comments) {
    for (const std::wstring& piece : Tokenize(comments, L";,|")) {
        const std::wstring key = ToUpper(TrimRight(Trim(piece), L"*"));
        if (!key.empty()) m_mapBlocks[key] = block;
    }
}

int CDialogTSM::AddMappedPrefix(std::wstring& name, std::wstring_view key) const {
    auto found = m_mapPrefix.find(std::wstring(key));
    if (found == m_mapPrefix.end()) found = m_mapPrefix.find(TrimRight(key, L"*"));
    if (found == m_mapPrefix.end()) return 0;
    const std::wstring& prefix = found->second;
    if (!ToLower(name).starts_with(ToLower(prefix))) name = prefix + TrimLeft(name, L"-");
    return 1;
}

}  // namespace tabulon
