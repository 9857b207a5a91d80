/*
 * Keeps the list of all living Resources objects, which enter and leave it in their constructor
 * and destructor, and looks up dialogs and strings by number. A StringResource owns its text and
 * lends the table a pointer to it.
 */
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

const std::wstring* Resources::FindString(int id) const {
    const auto found = strings_.find(id);
    return found == strings_.end() ? nullptr : found->second;
}

StringResource::StringResource(int id, std::wstring_view text, Resources& resources)
    : id_(id), text_(text), resources_(resources) {
    resources_.strings_[id_] = &text_;
}

StringResource::~StringResource() {
    // A later string with the same number takes over the entry, so only an entry that still points
    // to this text is removed.
    if (const auto found = resources_.strings_.find(id_); found != resources_.strings_.end() && found->second == &text_)
        resources_.strings_.erase(found);
}

const std::vector<const Resources*>& Resources::All() {
    return Registry();
}
