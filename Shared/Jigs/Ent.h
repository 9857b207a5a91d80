// The base of every interactive placement tool. A jig has one piece of drawing code, DrawContent, that runs for each
// cursor move with a world draw (the preview) and once with null (the commit, which creates the entities).
//
//     class qnEntRing : public qnEnt {
//     public:
//         qnEntRing() { prompt = L"Укажите центр: "; }
//
//     protected:
//         void DrawContent(GcGiWorldDraw* draw) override {
//             UseLineProperties(draw);
//             DrawCircle(draw, positionUcs, dialog_.radius * scale);
//         }
//
//     private:
//         CDialogRing& dialog_ = CreateSettingsDialog<CDialogRing>();
//     };
//
//     qnEntRing().DragLoop();
//
// A jig with several points overrides Drag and asks for each with DragPoint; none needs a sampler of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Jig.h"
#include "Shared/Foundation/DrawEntity.h"

class CDialogQuorin;
class GcDbBlockReference;
class qnEntity;

// How one point is asked for.
struct PointRequest {
    std::wstring_view prompt;
    std::wstring_view keywords = L"P";  // the first gives kKW1, the second kKW2
    bool allowEnter = false;            // Enter gives kNull
    std::optional<GcGePoint3d> base{};  // for ORTHOMODE and distances, in world coordinates
};

class qnEnt : public GcEdJig {
public:
    qnEnt();
    ~qnEnt() override;
    qnEnt(const qnEnt&) = delete;
    qnEnt& operator=(const qnEnt&) = delete;

    // The settings dialog, the drag and the commit; "P" goes back to the dialog. False when the user gave up. True does
    // not mean that anything could be created: look at the ids.
    virtual bool DragLoop();
    // Asks for all the points of one object.
    virtual DragStatus Drag();
    virtual void Commit() { Draw(nullptr); }
    // One pass: the preview or, with null, the commit.
    void Draw(GcGiWorldDraw* draw);

    // Sets `position` and `positionUcs`.
    void SetPosition(const GcGePoint3d& world);

    // Makes the dialog that DragLoop shows. The jig owns it.
    template <class Dialog, class... Arguments>
    Dialog& CreateSettingsDialog(Arguments&&... arguments) {
        auto dialog = std::make_unique<Dialog>(std::forward<Arguments>(arguments)...);
        Dialog& created = *dialog;
        settingsDialog = std::move(dialog);
        return created;
    }

    static GcGePoint3d ToUcs(const GcGePoint3d& world);
    static GcGePoint3d ToWorld(const GcGePoint3d& ucs);

    GcGePoint3d position;  // the first point, in world coordinates
    GcGePoint3d positionUcs;
    int stage = 0;  // how many points have been given
    std::wstring prompt;
    bool noDrag = false;  // the position is known: Drag asks nothing
    std::unique_ptr<CDialogQuorin> settingsDialog;
    double scale = 1;              // drawing units in a millimetre of paper; every pass takes it from `scaleSource`
    double scaleSource = kNotSet;  // kNotSet: the drawing scale
    std::wstring layerName;
    CDrawEntity drawEntity;  // the properties and the owner of what the commit creates; reset after it
    GcDbObjectId resultId;   // the main entity of the last commit
    // For a jig that is also a qnEntity: the commit makes an anonymous block instead of loose entities.
    bool useCustomDrawer = false;

    // ---- Primitives. Points are in the UCS, or in the owner's own coordinates when `drawEntity` has an owner. Each
    // returns the new entity; null in the preview.

    // For all that follows in this pass. What is not given stays as it is.
    void SetDrawProperties(GcGiWorldDraw* draw, std::optional<std::wstring_view> layer, std::optional<int> color = {},
                           std::optional<int> lineWeight = {});
    // The layer of the settings dialog, with its pen for lines or for texts. Without a dialog they do nothing.
    void UseLineProperties(GcGiWorldDraw* draw);
    void UseTextProperties(GcGiWorldDraw* draw);
    // Layer "0", colour and lineweight by block.
    void SetByBlockProperties();

    GcDbObjectId DrawLine(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to);
    GcDbObjectId DrawArc(GcGiWorldDraw* draw, const GcGePoint3d& start, const GcGePoint3d& onArc,
                         const GcGePoint3d& end);
    GcDbObjectId DrawCircle(GcGiWorldDraw* draw, const GcGePoint3d& center, double radius);
    GcDbObjectId DrawPoint(GcGiWorldDraw* draw, const GcGePoint3d& point);
    GcDbObjectId Draw2dPolyline(GcGiWorldDraw* draw, const GcGePoint3dArray& points);
    // A lightweight polyline. Each list is empty or has a value for every segment. The preview leaves out a segment
    // whose start width is -1, and shows bulges only where there are no widths.
    GcDbObjectId DrawPolyline(GcGiWorldDraw* draw, const GcGePoint3dArray& points,
                              const std::vector<double>& startWidths = {}, const std::vector<double>& endWidths = {},
                              const std::vector<double>& bulges = {});
    // The outline runs p1, p2, p4, p3.
    GcDbObjectId DrawSolid(GcGiWorldDraw* draw, const GcGePoint3d& p1, const GcGePoint3d& p2, const GcGePoint3d& p3,
                           const GcGePoint3d& p4, bool filled = true);
    GcDbObjectId DrawLeader(GcGiWorldDraw* draw, const GcGePoint3dArray& points, const LeaderStyle* style = nullptr);
    // Vertical when `dy` is 0, else horizontal. The preview has no text and no arrows.
    GcDbObjectId DrawRotatedDimension(GcGiWorldDraw* draw, const GcGePoint3d& first, const GcGePoint3d& second,
                                      double dx, double dy, const std::optional<std::wstring>& text = {});
    // The preview is not rotated.
    GcDbObjectId DrawText(GcGiWorldDraw* draw, std::wstring_view text, const GcGePoint3d& point,
                          const TextProperties& properties, std::wstring_view fieldCode = {});
    // Line feeds separate the paragraphs. Both preview a box in place of the text.
    CDrawEntity::AddedMText DrawMText(GcGiWorldDraw* draw, std::wstring_view text, const GcGePoint3d& point,
                                      const MTextProperties& properties, bool background = false);
    GcDbObjectId DrawMTextBox(GcGiWorldDraw* draw, std::wstring_view text, const GcGePoint3d& corner,
                              const GcGePoint3d& opposite, const MTextProperties& properties, bool turned = false);

    // The style of the settings dialog, and its text height times `scale`.
    TextProperties DialogTextProperties(int horizontalMode = kTextLeft, int verticalMode = kTextBase) const;
    // With `withBlanks`, the blanks around the text count.
    static double TextWidth(std::wstring_view text, const TextProperties& properties, bool withBlanks = true);

    // Commit only: a reference with attributes and dynamic properties, as the hooks below give them. A block that the
    // drawing lacks comes from the block folder. A scale of 0 is the jig's. With `fillDefaults` an attribute that gets
    // no value keeps its default. Null when there is no such block.
    GcDbObjectId InsertBlockRef(std::wstring_view blockName, const GcGePoint3d& point, double blockScale = 0,
                                bool fillDefaults = false);

protected:
    // By default the commit inserts the block that GetBlockName names, and there is no preview.
    virtual void DrawContent(GcGiWorldDraw* draw);
    virtual void UpdateScale();

    // True when there is no dialog or it was closed with OK.
    bool ShowSettingsDialog();

    // Drags until the user gives a point (kNormal), a keyword, Enter or Esc. Every point that the cursor reaches goes
    // to `take`, in world coordinates, and the preview is drawn anew unless it answers false.
    DragStatus DragPoint(const PointRequest& request, const std::function<bool(const GcGePoint3d&)>& take);
    // The same for a point that is only stored, in world coordinates.
    DragStatus DragPoint(const PointRequest& request, GcGePoint3d& stored);
    // The same for `position` and `positionUcs`.
    DragStatus DragPosition(const PointRequest& request);

    // ---- Hooks of block insertion.

    // Empty: the jig inserts no block.
    virtual std::wstring GetBlockName() { return {}; }
    // Inserts that block at the position; false when the jig names none.
    virtual bool InsertBlock();
    // A text or a field code.
    virtual std::wstring GetAttValue(const std::wstring& /*tag*/) { return {}; }
    // Nothing leaves the property as the block has it.
    virtual std::optional<GcDbEvalVariant> GetDynPropValue(const std::wstring& /*name*/) { return std::nullopt; }
    // By default both follow the settings dialog.
    virtual void SetupAttText(GcDbText& attribute);
    virtual void SetupEntityLayer(GcDbEntity& entity);

private:
    friend class qnEntity;
    class Preview;
    struct Sampling;

    DragStatus sampler() final;
    GcDbEntity* entity() final;
    void AppendAttributes(GcDbBlockReference& reference, bool fillDefaults);

    std::unique_ptr<Preview> preview_;
    Sampling* sampling_ = nullptr;  // during DragPoint
    qnEntity* customDrawer_ = nullptr;
};
