// One line of text.
//
// A text that is not left-justified on the baseline is placed by its alignment point (an aligned or fitted one by both
// points). Its position, the left end of the baseline, is then worked out when the text is closed.
#pragma once

#include "Platform/Database/Fields/FieldHolder.h"
#include "Platform/Database/Text/TextStyle.h"

enum TextHorzMode { kTextLeft, kTextCenter, kTextRight, kTextAlign, kTextMid, kTextFit };
enum TextVertMode { kTextBase, kTextBottom, kTextVertMid, kTextTop };

struct TextData {
    std::wstring text;
    GcGePoint3d position;  // both points are in world coordinates
    GcGePoint3d alignmentPoint;
    GcGeVector3d normal{0, 0, 1};
    double height = 0;  // zero until set; a database then supplies its current height
    double rotation = 0;
    double widthFactor = 1;
    double oblique = 0;
    GcDbObjectId styleId;  // null until set; a database then supplies its current style
    TextHorzMode horizontalMode = kTextLeft;
    TextVertMode verticalMode = kTextBase;
    bool mirroredInX = false;  // backward
    bool mirroredInY = false;  // upside down

    void visitIds(const IdVisitor& visit) { visit(styleId, IdRole::kNeeded); }
};

class GcDbText : public GcDbClass<GcDbText, GcDbFieldHolder, TextData> {
public:
    using GcDbClass::GcDbClass;
    GcDbText() = default;
    GcDbText(const GcGePoint3d& position, std::wstring text, double height = 0);
    std::wstring_view dxfName() const override;

    const std::wstring& textString() const { return data().text; }
    // Takes a field code too: see FieldHolder.h.
    void setTextString(std::wstring text) { setHeldText(std::move(text)); }

    const GcGePoint3d& position() const { return data().position; }
    void setPosition(const GcGePoint3d& position) { edit().position = position; }
    const GcGePoint3d& alignmentPoint() const { return data().alignmentPoint; }
    void setAlignmentPoint(const GcGePoint3d& point) { edit().alignmentPoint = point; }
    TextHorzMode horizontalMode() const { return data().horizontalMode; }
    void setHorizontalMode(TextHorzMode mode) { edit().horizontalMode = mode; }
    TextVertMode verticalMode() const { return data().verticalMode; }
    void setVerticalMode(TextVertMode mode) { edit().verticalMode = mode; }
    bool isDefaultAlignment() const { return horizontalMode() == kTextLeft && verticalMode() == kTextBase; }
    // The point that places the text: the position of a left-justified, aligned or fitted text, else the alignment
    // point.
    const GcGePoint3d& anchorPoint() const;
    // Works out now what closing would: the position, or the rotation and size of an aligned or fitted text.
    void adjustAlignment();

    // Angles are radians. A height or width factor that is not positive, or a slant above 85 degrees, is refused.
    double height() const { return data().height; }
    ErrorStatus setHeight(double height);
    double widthFactor() const { return data().widthFactor; }
    ErrorStatus setWidthFactor(double factor);
    double oblique() const { return data().oblique; }
    ErrorStatus setOblique(double angle);
    double rotation() const { return data().rotation; }
    void setRotation(double angle) { edit().rotation = NormalizeAngle(angle); }
    const GcGeVector3d& normal() const { return data().normal; }
    void setNormal(const GcGeVector3d& normal) { edit().normal = normal; }
    GcDbObjectId textStyle() const { return data().styleId; }
    void setTextStyle(GcDbObjectId styleId) { edit().styleId = styleId; }

    bool isMirroredInX() const { return data().mirroredInX; }
    bool isMirroredInY() const { return data().mirroredInY; }
    // Clears both mirror flags and leaves the text in the same box.
    void makeReadable();

    // For measuring: giTextStyle().extents(textString()).
    GcGiTextStyle giTextStyle() const;

    const std::wstring& heldText() const override { return data().text; }
    void setDatabaseDefaults(const GcDbDatabase& database) override;
    std::optional<GcGeExtents> geomExtents() const override;
    // Mirroring toggles the flag that keeps the direction of the text nearest to what it was.
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    std::vector<GcGePoint3d> gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

protected:
    // What is drawn; none when nothing is.
    virtual std::optional<std::wstring_view> displayedText() const;

    void subWorldDraw(GcGiWorldDraw& draw) const override;
    void storeText(std::wstring text) override { edit().text = std::move(text); }
    void onClosing() override;
};
