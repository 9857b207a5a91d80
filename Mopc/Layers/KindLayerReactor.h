// Switches to the layers of the object kinds as commands come and go.
#pragma once

#include "Mopc/Layers/DocData.h"
#include "Platform/Editor/DataManager.h"

namespace mopc {

// The module has one while it is loaded.
class KindLayerReactor : public GcEditorReactor {
public:
    KindLayerReactor();
    ~KindLayerReactor() override;

    // Of the current drawing.
    static CDocData& DocData();

private:
    void commandWillStart(const std::wstring& command) override;
    void commandEnded(const std::wstring& command) override;
    void commandCancelled(const std::wstring& command) override { commandEnded(command); }
    void commandFailed(const std::wstring& command) override { commandEnded(command); }

    AsdkDataManager<CDocData> drawings_;
};

}  // namespace mopc
