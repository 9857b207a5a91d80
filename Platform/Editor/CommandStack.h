// The registered commands. A command is an ordinary function that blocks at its prompts. It runs with the document
// locked and is one undo step; if it throws, the error is reported and its changes are taken back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum CommandFlag {
    kCmdModal = 0,
    kCmdTransparent = 1,      // may be typed with a leading apostrophe at another command's prompt
    kCmdUsePickSet = 2,       // the pre-selection is kept when the command starts
    kCmdRedraw = 4,           // ... and when it ends
    kCmdNoUndoMarker = 0x10,  // no undo step of its own: U, REDO, ZOOM
    kCmdNoDocument = 0x20,    // also runs when no drawing is open
};

struct GcEdCommand {
    std::wstring group;
    std::wstring globalName;  // upper case, without a leading underscore
    std::wstring localName;
    int flags = kCmdModal;
    std::function<void()> body;
    std::wstring module;  // the module that registered it, with which it goes; empty for the host's own
};

class GcEdCommandStack {
public:
    // False when the group already has a command of that global name. Names and groups match without regard to case.
    bool addCommand(std::wstring_view group, std::wstring_view globalName, std::wstring_view localName, int flags,
                    std::function<void()> body);
    void removeGroup(std::wstring_view group);
    void removeCommandsOfModule(std::wstring_view module);
    void clear() { commands_.clear(); }

    // By either name, as typed: the prefixes "'", "_" and "." are accepted. The latest registration wins.
    const GcEdCommand* lookup(std::wstring_view name) const;
    const std::vector<GcEdCommand>& commands() const { return commands_; }

private:
    std::vector<GcEdCommand> commands_;
};

GcEdCommandStack& gcedRegCmds();
