// A point prompt that shows what the point would make.
#pragma once

#include <functional>
#include <memory>

#include "Platform/Editor/Jig.h"
#include "Platform/Editor/Prompts.h"

class GcDbEntity;
class GcGiWorldDraw;

namespace commands {

// Draws in world coordinates; the cursor is in the UCS.
using Preview = std::function<void(GcGiWorldDraw& draw, const GcGePoint3d& cursor)>;

// Shows the entity that is built, in the UCS, for the cursor; it may be null.
Preview PreviewEntity(std::function<std::unique_ptr<GcDbEntity>(const GcGePoint3d& cursor)> build);

// Like gcedGetPoint. The keywords are given in both languages, as "Замкнуть _Close". A preview that moves what
// exists, rather than drawing on from the base, wants the rubber band as well.
Answer<GcGePoint3d> DragPoint(std::wstring_view prompt, const std::optional<GcGePoint3d>& base, Preview preview,
                              const PromptOptions& options = {}, GcEdJig::CursorType cursor = GcEdJig::kCrosshair);

// Like gcedGetAngle from a base, in the UCS; Enter gives nothing. The preview gets the angle that the cursor makes.
Answer<double> DragAngle(std::wstring_view prompt, const GcGePoint3d& base,
                         std::function<void(GcGiWorldDraw& draw, double angle)> preview);

// Takes point after point until Enter, showing what is built of them. Nothing on Esc.
std::optional<GcGePoint3dArray> DragPath(
    const GcGePoint3d& start, std::wstring_view prompt,
    const std::function<std::unique_ptr<GcDbEntity>(const GcGePoint3dArray&)>& build);

}  // namespace commands
