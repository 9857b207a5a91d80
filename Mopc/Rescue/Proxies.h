// Ridding the working drawing of the objects of absent applications, on locked layers too. Both print what they did.
#pragma once

namespace mopc {

// Replaces each proxy entity that has a picture by that picture.
void ExplodeProxies();
void DeleteProxies();

}  // namespace mopc
