/*
 * Places one line of text by dragging, or writes it into an entity that the user picks, depending
 * on `insertMode`. Both ways leave the affected entity in `resultId`, set by DrawContent in the
 * first case and by WriteIntoPickedEntity in the second. GetTextProperties turns the settings into
 * drawing units for this class and for those derived from it.
 */
#include "Shared/Jigs/EntText.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DocLock.h"

bool qnEntText::DragLoop() {
    if (!insertMode) return WriteIntoPickedEntity();
    prompt = L"Укажите точку вставки текста: ";
    return qnEnt::DragLoop();
}

TextProperties qnEntText::GetTextProperties(int horizontalMode, int verticalMode) const {
    return {.height = textHeight * scale,
            .horizontalMode = horizontalMode,
            .verticalMode = verticalMode,
            .styleId = textStyleId,
            .oblique = oblique,
            .widthFactor = widthFactor};
}

void qnEntText::DrawContent(GcGiWorldDraw* draw) {
    TextProperties properties = GetTextProperties(centred ? kTextCenter : horzMode);
    properties.rotation = rotation;
    SetDrawProperties(draw, layerName, colorIndex, lineWeight);
    // The offset is added in the UCS, without its z, and scaled from paper.
    resultId = DrawText(draw, text, positionUcs + GcGeVector3d(offset.xy()) * scale, properties, fieldCode);
}

bool qnEntText::WriteIntoPickedEntity() {
    const auto picked = gcedEntSel(L"Укажите примитив (текст, атрибут, размер):");
    if (!picked) return false;
    // Held until the function returns, so it covers both the opening for write and the change of
    // text.
    const QnAxDocLock lock;
    if (!lock) return false;
    const auto target = Open<GcDbEntity>(picked->id, kForWrite);
    if (!target) return false;

    // For a block the text goes into its attribute, while `resultId` still receives the block
    // itself.
    GcDbObjectId holderId = target.id();
    if (target->isKindOf<GcDbBlockReference>()) {
        // The area block underlines its number itself.
        text = TrimLeft(text, L"%U");
        const auto area = BlockUtil::GetAttributeData(target.id(), L"ПЛОЩАДЬ");
        if (!area) return false;
        holderId = area->id;
    } else if (!target->isKindOf<GcDbText>() && !target->isKindOf<GcDbMText>() && !target->isKindOf<GcDbDimension>()) {
        MessageBox(L"Неверный выбор.");
        return false;
    }
    if (!CDrawEntity::SetTextOfObject(holderId, text, false, fieldCode)) return false;
    resultId = target.id();
    return true;
}
