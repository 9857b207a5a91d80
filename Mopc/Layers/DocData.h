// A layer for each kind of object: while a command draws dimensions, hatches and so on, their layer is the current one.
#pragma once

#include <array>

#include "Platform/Database/TypedValue.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace mopc {

struct KindLayer {
    enum Kind { kDimension, kHatch, kLeader, kTable, kXLine, kXRef, kViewport, kKindCount };

    // What ends the keys of the kind's NewLayerProperties.
    static std::wstring Word(int kind);

    bool enabled = false;
    bool fullName = true;  // else the name is a part of an existing layer's
    std::wstring name;
};

// There is one for each open drawing.
class CDocData {
public:
    CDocData();

    void ExchangeObjectLayers(const SettingsExchange& settings);
    void OnCommandWillStart(const std::wstring& command);
    // Also for a cancelled one.
    void OnCommandEnded(const std::wstring& command);

    std::array<KindLayer, KindLayer::kKindCount> layers;
    bool propertiesByLayer = true;

private:
    void SwitchToKindLayer(int kind);
    // Sets a variable of the drawing until the command ends.
    void Override(const wchar_t* variable, TypedValue::Value value);

    std::wstring command_;
    std::vector<std::pair<const wchar_t*, TypedValue>> saved_;  // the latest first
};

}  // namespace mopc
