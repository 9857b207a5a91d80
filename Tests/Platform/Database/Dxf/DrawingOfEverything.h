// A drawing to save and read back in tests, and a seed for the fuzz target of the reader.
#pragma once

#include <memory>

#include "Platform/Database/Database.h"

// One of every kind of entity and object that the product makes, with Cyrillic texts and XData.
std::unique_ptr<GcDbDatabase> MakeDrawingOfEverything();
