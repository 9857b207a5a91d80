#include "Options/DocBar/DocBarSettings.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

namespace options {
namespace {

constexpr std::wstring_view kSection = L"DocBar";
constexpr std::wstring_view kShowKey = L"Show";
constexpr std::wstring_view kNoCommand = L"$";

std::wstring ReadText(std::wstring_view key, std::wstring_view usual) {
    const std::wstring forced = CDrawEntity::ReadSettingsFile(kSection, key, {}, true);
    return forced.empty() ? CDrawEntity::ReadSettingsFile(kSection, key, usual) : forced;
}

int ReadInt(std::wstring_view key, int usual) {
    const std::wstring text = ReadText(key, {});
    return text.empty() ? usual : ToInt(text);
}

void WriteInt(std::wstring_view key, int value) {
    CDrawEntity::WriteUserIni(kSection, key, std::to_wstring(value));
}

// Some names end in five generated fields, of which the last but one begins with "n": "plan_a_b_c_n1_y".
std::wstring WithoutGeneratedFields(const std::wstring& title) {
    constexpr size_t kFieldCount = 5;
    std::vector<size_t> underscores;  // from the end
    for (size_t index = title.size(); index-- > 1 && underscores.size() < kFieldCount;) {
        if (title[index] == L'_') underscores.push_back(index);
    }
    const bool generated = underscores.size() == kFieldCount && title[underscores[1] + 1] == L'n';
    return generated ? title.substr(0, underscores.back()) : title;
}

}  // namespace

DocBarSettings DocBarSettings::Load() {
    DocBarSettings settings;
    settings.position = ReadInt(L"Position", settings.position);
    settings.doubleClickCommand = ReadText(L"DCCommand", settings.doubleClickCommand);
    if (settings.doubleClickCommand == kNoCommand) settings.doubleClickCommand.clear();
    settings.keptAtStart = ReadInt(L"LeaveB", settings.keptAtStart);
    settings.keptAtEnd = ReadInt(L"LeaveE", settings.keptAtEnd);
    settings.shortenTitles = ReadInt(L"Leave", settings.shortenTitles) != 0;
    settings.versionsKept = ReadInt(L"NumVer", settings.versionsKept);
    settings.versionFolder = ReadText(L"PathVer", settings.versionFolder);
    settings.versionsInFolder = ReadInt(L"Version", settings.versionsInFolder) > 0;
    return settings;
}

void DocBarSettings::Save() const {
    WriteInt(L"Position", position);
    CDrawEntity::WriteUserIni(kSection, L"DCCommand", doubleClickCommand.empty() ? kNoCommand : doubleClickCommand);
    WriteInt(L"LeaveB", keptAtStart);
    WriteInt(L"LeaveE", keptAtEnd);
    WriteInt(L"Leave", shortenTitles);
    WriteInt(L"NumVer", versionsKept);
    CDrawEntity::WriteUserIni(kSection, L"PathVer", versionFolder);
    WriteInt(L"Version", versionsInFolder);
}

DockEdge DocBarSettings::Edge() const {
    constexpr DockEdge kEdges[] = {DockEdge::kTop, DockEdge::kBottom, DockEdge::kLeft, DockEdge::kRight};
    return position >= 0 && position < std::ssize(kEdges) ? kEdges[position] : DockEdge::kBottom;
}

std::wstring DocBarSettings::TabTitle(std::wstring_view fileName) const {
    const std::wstring title = WithoutGeneratedFields(os::FileStem(fileName));
    const bool shorten = shortenTitles && keptAtStart >= 0 && keptAtEnd >= 0 && keptAtStart < Length(title) - keptAtEnd;
    return shorten ? Left(title, keptAtStart) + L"..." + Right(title, keptAtEnd) : title;
}

bool IsDocBarWanted() {
    return ReadInt(kShowKey, 0) != 0;
}

void SetDocBarWanted(bool wanted) {
    WriteInt(kShowKey, wanted);
}

}  // namespace options
