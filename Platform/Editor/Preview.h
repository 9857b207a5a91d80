// Small pictures of blocks and drawings for dialogs. The painting is the toolkit's, which this layer does not link:
// the host installs it.
#pragma once

#include "Platform/Database/ObjectId.h"
#include "Platform/Windows/Graphics/Bitmap.h"

// What a block record of any database holds, the model space too, fitted into that size. Empty when it holds nothing.
CBitmap gcdbGetBlockPreview(GcDbObjectId blockId, CSize size);

using BlockPainter = CBitmap (*)(GcDbObjectId blockId, CSize size);
void SetBlockPainter(BlockPainter painter);
