// Multi-line text: paragraphs with formatting codes (Text/MTextCodes.h), wrapped to a width.
#pragma once

#include <memory>

#include "Platform/Database/Fields/FieldHolder.h"
#include "Platform/Database/Text/SharedText.h"

struct MTextFrame;
struct MTextLayout;

inline constexpr std::wstring_view kParagraphBreak = L"\\P";

enum AttachmentPoint {
    kTopLeft = 1,
    kTopCenter,
    kTopRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kBottomLeft,
    kBottomCenter,
    kBottomRight
};

struct MTextData {
    enum BackgroundFlag { kFill = 1, kUseWindowColor = 2, kFrame = 16 };
    enum LineSpacingStyle { kAtLeast = 1, kExactly = 2 };

    SharedText contents;
    GcGePoint3d location;
    GcGeVector3d direction{1, 0, 0};  // in world coordinates
    GcGeVector3d normal{0, 0, 1};
    double height = 0;     // zero until set; a database then supplies its current height
    double width = 0;      // zero never wraps
    GcDbObjectId styleId;  // null until set; a database then supplies its current style
    AttachmentPoint attachment = kTopLeft;
    int lineSpacingStyle = kAtLeast;
    double lineSpacingFactor = 1;
    int backgroundFlags = 0;
    int backgroundColorIndex = kColorByLayer;
    double backgroundScale = 1.5;  // the margin is this less one, in text heights

    void visitIds(const IdVisitor& visit) { visit(styleId, IdRole::kNeeded); }
};

class GcDbMText : public GcDbClass<GcDbMText, GcDbFieldHolder, MTextData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;

    const std::wstring& contents() const { return data().contents.get(); }
    // Takes a field code too: see FieldHolder.h.
    void setContents(std::wstring contents) { setHeldText(std::move(contents)); }
    // Reads Rich Text into the contents, as codes (RichTextImport.h). False, and nothing changed, for other data.
    bool setContentsRTF(std::string_view rtf);
    // The contents without their codes, with "\n" between paragraphs.
    std::wstring text() const;

    const GcGePoint3d& location() const { return data().location; }
    void setLocation(const GcGePoint3d& location) { edit().location = location; }
    AttachmentPoint attachment() const { return data().attachment; }
    void setAttachment(AttachmentPoint attachment) { edit().attachment = attachment; }
    const GcGeVector3d& direction() const { return data().direction; }
    const GcGeVector3d& normal() const { return data().normal; }
    double rotation() const;
    void setRotation(double radians);
    GcDbObjectId textStyle() const { return data().styleId; }
    void setTextStyle(GcDbObjectId styleId) { edit().styleId = styleId; }
    double textHeight() const { return data().height; }
    // Refuses a height that is not positive.
    ErrorStatus setTextHeight(double height);
    double width() const { return data().width; }
    void setWidth(double width) { edit().width = width; }
    // At 1 the baselines are 5/3 of the text height apart. A factor outside 0.25..4 is refused.
    double lineSpacingFactor() const { return data().lineSpacingFactor; }
    ErrorStatus setLineSpacingFactor(double factor);
    // A mask in the colour of the drawing window.
    bool backgroundFillOn() const { return (data().backgroundFlags & MTextData::kFill) != 0; }
    void setBackgroundFill(bool on);

    // Of the lines as laid out: the longest one, and from the top of the first to the baseline of the last.
    double actualWidth() const;
    double actualHeight() const;
    MTextLayout layout() const;
    // From the coordinates of the layout to those of the world.
    GcGeMatrix3d layoutTransform() const;

    const std::wstring& heldText() const override { return data().contents.get(); }
    void setDatabaseDefaults(const GcDbDatabase& database) override;
    std::optional<GcGeExtents> geomExtents() const override;
    // Mirrored text stays readable: it is attached by the opposite side.
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // Left-justified single-line texts in reading order, and lines for the bars of fractions.
    EntityList explode() const override;
    std::vector<GcGePoint3d> gripPoints() const override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
    void storeText(std::wstring text) override { edit().contents = std::move(text); }

private:
    // The box of the layout as it was last measured or drawn, with what it was measured for.
    struct MeasuredBox;

    MTextFrame frame() const;
    // The box of the layout, in its own coordinates. It is measured only when the contents or the frame have changed
    // since it was last measured or drawn.
    GcGeExtents layoutBox() const;
    void keepLayoutBox(const MTextFrame& frame, const GcGeExtents& box) const;

    mutable NotCopied<std::shared_ptr<const MeasuredBox>> measured_;
};
