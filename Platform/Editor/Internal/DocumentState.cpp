/*
 * Swaps the pre-selection, telling observers only of a real difference, and hands out the entity
 * index once it is current.
 */
#include "Platform/Editor/Internal/DocumentState.h"

#include "Platform/Database/Database.h"
#include "Platform/Editor/Internal/Listeners.h"

namespace editor {

void DocumentState::SetPickfirst(SelectionSet entities) {
    if (entities == pickfirst) return;
    pickfirst = std::move(entities);
    NotifyObservers(&EditorObserver::OnSelectionChanged);
}

const EntityIndex& DocumentState::FreshIndex() {
    // Cover comes after publishing and rebuilds only for another space.
    changes.Publish();
    index.Cover(changes.Database().currentSpaceId());
    return index;
}

}  // namespace editor
