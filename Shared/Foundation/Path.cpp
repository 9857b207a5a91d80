#include "Shared/Foundation/Path.h"

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/FileUtil.h"

namespace {

struct Word {
    std::wstring text;
    bool isQuoted = false;
};

// Takes the first word, or the first text in quotes, off the command line.
Word TakeWord(std::wstring& commandLine) {
    commandLine = TrimLeft(commandLine);
    const bool isQuoted = commandLine.starts_with(L'"');
    const std::wstring rest = commandLine.substr(isQuoted ? 1 : 0);
    const std::wstring_view end = isQuoted ? L"\"" : L" ";
    commandLine = TrimLeft(After(rest, end));
    return {Before(rest, end), isQuoted};
}

}  // namespace

void CPath::CArgument::SetName(std::wstring_view switchText) {
    if (Contains(switchText, L"/")) switchCharacter = L'/';
    if (Contains(switchText, L"-")) switchCharacter = L'-';
    name = RemoveChars(switchText, L"/- ");
}

std::wstring CPath::CArgument::GetText() const {
    std::wstring text = name.empty() ? L"" : Format(L" %c%s", switchCharacter, name);
    if (!value.empty()) text += Format(Contains(value, L" ") ? L" \"%s\"" : L" %s", value);
    return text;
}

CPath::CPath(std::wstring_view text, Form form) {
    std::wstring path(text);
    if (form == Form::kCommandLine) {
        std::wstring rest = path;
        path = TakeWord(rest).text;
        SetArguments(rest);
    }
    path = Trim(path, L"\"");
    if (path.starts_with(L'/')) path = os::FullPath(path);
    if (form == Form::kFolder) path = AddTrailingSlash(path);

    const os::PathParts parts = os::SplitPath(Replace(path, L"/", L"\\"));
    const bool isNetwork = parts.drive.starts_with(L'\\');
    drive_ = isNetwork ? L"" : parts.drive;
    folder_ = isNetwork ? AddTrailingSlash(parts.drive + parts.folder) : parts.folder;
    title_ = parts.stem;
    extension_ = Mid(parts.extension, 1);
}

std::wstring CPath::GetExtension() const {
    return extension_.empty() ? L"" : L'.' + extension_;
}

std::vector<std::wstring> CPath::FolderParts() const {
    // Every backslash after the root ends one part, so two in a row hold an empty one: "\a\\b\" is "a", "", "b".
    // The root is one backslash, or two before the server of a network path.
    const bool isNetwork = drive_.empty() && folder_.starts_with(L"\\\\");
    const size_t start = isNetwork ? 2 : folder_.starts_with(L'\\') ? 1 : 0;
    std::vector<std::wstring> parts;
    for (size_t begin = start, end; (end = folder_.find(L'\\', begin)) != std::wstring::npos; begin = end + 1)
        parts.push_back(folder_.substr(begin, end - begin));
    return parts;
}

int CPath::GetFolderPartCount() const {
    return static_cast<int>(FolderParts().size());
}

std::wstring CPath::GetFolderPart(int index) const {
    if (index < 0) return folder_;
    const std::vector<std::wstring> parts = FolderParts();
    return index < static_cast<int>(parts.size()) ? parts[index] : L"";
}

bool CPath::FileExists() const {
    return HasFileName() && os::GetFileInfo(GetPath());
}

bool CPath::FolderExists() const {
    return os::FolderExists(GetLocation());
}

std::optional<os::FileInfo> CPath::GetFileInformation() const {
    return os::GetFileInfo(GetPath());
}

std::optional<int64_t> CPath::GetFileSize() const {
    const auto info = GetFileInformation();
    return info ? std::optional(info->size) : std::nullopt;
}

std::optional<int64_t> CPath::GetFileTime() const {
    const auto info = GetFileInformation();
    return info ? std::optional(info->writeTime) : std::nullopt;
}

const wchar_t* CPath::GetPathBuffer() {
    pathBuffer_ = GetPath();
    return pathBuffer_.c_str();
}

std::wstring CPath::GetLongPath() const {
    return GetFileInformation() ? os::FullPath(FromUtf8(os::NativePath(GetPath()))) : L"";
}

const std::wstring& CPath::GetVolumeLabel(bool networkName) const {
    if (!volumeLabel_.empty() || IsRelative()) return volumeLabel_;
    if (HasDriveRoot()) {
        volumeLabel_ = os::VolumeLabel(drive_ + L"\\");
    } else if (networkName) {
        volumeLabel_ = GetFolderPart(0);
    } else if (GetFolderPartCount() >= 2) {
        volumeLabel_ = os::VolumeLabel(Format(L"\\\\%s\\%s\\", GetFolderPart(0), GetFolderPart(1)));
    }
    return volumeLabel_;
}

std::wstring CPath::MakeAbsolute(std::wstring_view baseFolder) const {
    if (!IsRelative() || baseFolder.empty()) return {};
    const std::wstring path = os::CanonicalPath(AddTrailingSlash(baseFolder) + GetPath());
    return GetFileName().empty() ? AddTrailingSlash(path) : path;
}

std::wstring CPath::MakeRelative(std::wstring_view baseFolder) const {
    const std::wstring path = os::RelativePath(baseFolder, GetPath()).value_or(L"");
    return path.starts_with(L".\\") ? path.substr(2) : path;
}

CPath::CArgument CPath::GetArgument(int index) const {
    return index >= 0 && index < GetArgumentCount() ? arguments_[index] : CArgument{};
}

std::wstring CPath::GetArgumentText() const {
    std::wstring text;
    for (const CArgument& argument : arguments_) text += argument.GetText();
    return TrimLeft(text);
}

int CPath::FindArgument(std::wstring_view switchText) const {
    CArgument wanted;
    wanted.SetName(switchText);
    for (int i = 0; i < GetArgumentCount() && !wanted.name.empty(); ++i) {
        if (EqualsNoCase(arguments_[i].name, wanted.name)) return i;
    }
    return -1;
}

void CPath::SetArguments(std::wstring_view text) {
    arguments_.clear();
    bool awaitsValue = false;
    for (std::wstring rest = Trim(text); !rest.empty();) {
        const Word word = TakeWord(rest);
        const bool isSwitch = !word.isQuoted && (word.text.starts_with(L'/') || word.text.starts_with(L'-'));
        if (isSwitch || !awaitsValue) arguments_.emplace_back();
        if (isSwitch) {
            arguments_.back().SetName(word.text);
        } else {
            arguments_.back().value = word.text;
        }
        awaitsValue = isSwitch;
    }
}

void CPath::SetArgument(std::wstring_view switchText, std::wstring_view value) {
    const int index = FindArgument(switchText);
    if (index < 0) arguments_.emplace_back().SetName(switchText);
    (index < 0 ? arguments_.back() : arguments_[index]).value = value;
}

void CPath::RemoveArgument(int index) {
    if (index >= 0 && index < GetArgumentCount()) arguments_.erase(arguments_.begin() + index);
}
