#include "Options/DocBar/DocBarSettings.h"

#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace options {
namespace {

constexpr std::wstring_view kSection = L"DocBar";
constexpr std::wstring_view kShowKey = L"Show";
constexpr std::wstring_view kNoCommand = L"$";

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

// No command is stored as "$"; what a file lacks keeps its value.
void DocBarSettings::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InIniFiles(kSection);
    settings.Value(L"Position", position, position);
    std::wstring command = doubleClickCommand.empty() ? std::wstring(kNoCommand) : doubleClickCommand;
    settings.Value(L"DCCommand", command, command);
    settings.Value(L"LeaveB", keptAtStart, keptAtStart);
    settings.Value(L"LeaveE", keptAtEnd, keptAtEnd);
    settings.Value(L"Leave", shortenTitles, shortenTitles);
    settings.Value(L"NumVer", versionsKept, versionsKept);
    settings.Value(L"PathVer", versionFolder, versionFolder);
    int inFolder = versionsInFolder;
    settings.Value(L"Version", inFolder, inFolder);
    if (!settings.IsLoading()) return;
    doubleClickCommand = command == kNoCommand ? L"" : command;
    versionsInFolder = inFolder > 0;
}

DocBarSettings StoredDocBarSettings() {
    DocBarSettings settings;
    settings.ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    return settings;
}

DockEdge DocBarSettings::Edge() const {
    constexpr DockEdge kEdges[] = {DockEdge::kTop, DockEdge::kBottom, DockEdge::kLeft, DockEdge::kRight};
    return position >= 0 && position < std::ssize(kEdges) ? kEdges[position] : DockEdge::kBottom;
}

std::wstring DocBarSettings::TabTitle(std::wstring_view fileName) const {
    std::wstring extension;
    const std::wstring title = WithoutGeneratedFields(CDrawEntity::SplitFileName(fileName, &extension));
    const bool shorten = shortenTitles && keptAtStart >= 0 && keptAtEnd >= 0 && keptAtStart < Length(title) - keptAtEnd;
    return shorten ? Left(title, keptAtStart) + L"..." + Right(title, keptAtEnd) : title;
}

void ExchangeDocBarWanted(const SettingsExchange& settings, bool& wanted) {
    settings.InIniFiles(kSection).Value(kShowKey, wanted, false);
}

}  // namespace options
