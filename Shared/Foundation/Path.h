// CPath: a path taken apart, or a command line: a path followed by switches and values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Os/Files.h"

class CPath {
public:
    // "/name value", "-name" or a bare value.
    struct CArgument {
        wchar_t switchCharacter = L'/';
        std::wstring name;
        std::wstring value;

        void SetName(std::wstring_view switchText);
        // As on a command line, with a blank in front.
        std::wstring GetText() const;
    };

    enum class Form { kFile, kFolder, kCommandLine };

    CPath() = default;
    explicit CPath(std::wstring_view text, Form form = Form::kFile);

    std::wstring GetPath() const { return GetLocation() + GetFileName(); }
    // The full path, kept in the object until the next call.
    const wchar_t* GetPathBuffer();
    const std::wstring& GetDrive() const { return drive_; }  // empty for a network path
    std::wstring GetLocation() const { return drive_ + folder_; }
    const std::wstring& GetTitle() const { return title_; }
    const std::wstring& GetRawExtension() const { return extension_; }
    std::wstring GetExtension() const;  // with its point
    std::wstring GetFileName() const { return title_ + GetExtension(); }
    int GetFolderPartCount() const;
    // A negative index gives the whole folder.
    std::wstring GetFolderPart(int index) const;

    // A bare file name has no folder and so is not relative.
    bool IsRelative() const { return !folder_.empty() && folder_.front() != L'\\'; }
    bool HasDriveRoot() const { return !drive_.empty() && !IsRelative(); }
    bool HasFileName() const { return !title_.empty(); }
    bool FileExists() const;
    bool FolderExists() const;
    // Nothing when the file cannot be found.
    std::optional<os::FileInfo> GetFileInformation() const;
    std::optional<int64_t> GetFileSize() const;
    std::optional<int64_t> GetFileTime() const;  // of the last write

    // The path with each name spelt as the disk has it; empty when the file does not exist. The system keeps no
    // short names, so the short form is the long one.
    std::wstring GetLongPath() const;
    std::wstring GetShortPath() const { return GetLongPath(); }
    // The label of the disk of a path with a drive; of a network path, its server's name with `networkName` and else
    // the label of the disk where the share lies. Empty for a relative path or a disk without a label.
    const std::wstring& GetVolumeLabel(bool networkName = false) const;

    // Empty when the path is of that kind already, or has no such form.
    std::wstring MakeAbsolute(std::wstring_view baseFolder) const;
    std::wstring MakeRelative(std::wstring_view baseFolder) const;

    int GetArgumentCount() const { return static_cast<int>(arguments_.size()); }
    CArgument GetArgument(int index) const;  // an empty one for a bad index
    std::wstring GetArgumentText() const;
    int FindArgument(std::wstring_view switchText) const;  // -1 when absent
    void SetArguments(std::wstring_view text);
    void SetArgument(std::wstring_view switchText, std::wstring_view value);
    void RemoveArgument(int index);

private:
    std::vector<std::wstring> FolderParts() const;

    std::wstring drive_;
    std::wstring folder_;  // ends with a backslash unless it is empty
    std::wstring title_;
    std::wstring extension_;
    std::vector<CArgument> arguments_;
    mutable std::wstring volumeLabel_;
    std::wstring pathBuffer_;
};
