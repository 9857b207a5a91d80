#include "Platform/Windows/Resources.h"

namespace {

std::vector<const Resources*>& Registry() {
    static std::vector<const Resources*> all;
    return all;
}

}  // namespace

Resources::Resources() {
    Registry().push_back(this);
}

Resources::~Resources() {
    std::erase(Registry(), this);
}

const DialogTemplate* Resources::FindDialog(int id) const {
    const auto found = dialogs_.find(id);
    return found == dialogs_.end() ? nullptr : found->second;
}

const std::vector<const Resources*>& Resources::All() {
    return Registry();
}
