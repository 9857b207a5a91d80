#include "Mopc/Layers/KindLayerReactor.h"

namespace mopc {
namespace {

KindLayerReactor* instance = nullptr;

}  // namespace

KindLayerReactor::KindLayerReactor() {
    instance = this;
    gcedEditor().addReactor(this);
}

KindLayerReactor::~KindLayerReactor() {
    instance = nullptr;
}

CDocData& KindLayerReactor::DocData() {
    return instance->drawings_.docData();
}

void KindLayerReactor::commandWillStart(const std::wstring& command) {
    if (curDoc()) drawings_.docData().OnCommandWillStart(command);
}

void KindLayerReactor::commandEnded(const std::wstring& command) {
    if (curDoc()) drawings_.docData().OnCommandEnded(command);
}

}  // namespace mopc
