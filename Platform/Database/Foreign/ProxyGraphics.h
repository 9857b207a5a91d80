// The picture that a program stores with an entity for readers who do not know its kind: a binary list of drawing
// commands. Lines, arcs, fills, faces and texts are understood; other commands are passed over.
#pragma once

#include "Platform/Database/Entity.h"

struct ProxyGraphics {
    EntityList entities;             // outside any database
    std::optional<GcGeExtents> box;  // the bounds, if the picture states them
};

// Of damaged data, gives what comes before the damage.
ProxyGraphics ReadProxyGraphics(const Bytes& bytes);
