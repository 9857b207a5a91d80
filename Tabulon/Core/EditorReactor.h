// Ties the module's upkeep to the starts and ends of commands: the drawing scale, the leaders of position marks and the
// texts of dynamic blocks.
#pragma once

#include "Platform/Editor/Reactors.h"

namespace tabulon {

class qnEditorReactor : public GcEditorReactor {
public:
    qnEditorReactor() { gcedEditor().addReactor(this); }

    void commandWillStart(const std::wstring& command) override;
    void commandEnded(const std::wstring& command) override;
    void commandCancelled(const std::wstring& command) override;
    void layoutSwitched(const std::wstring& layout) override;
};

}  // namespace tabulon
