/*
 * Presents separate single-line texts as the lines of one text and turns edits back into changes
 * of the drawing objects. The constructor sorts the texts into reading order, and line i of the
 * editor is then ids_[i]. Setters go through Change(), or through Follow() where a line's place
 * depends on the one above. Distances are measured along a text's own up direction, so rotated
 * texts are handled like level ones. The list must keep at least one text, because new lines copy
 * the first and hang below the last.
 */
#include "Mopc/TextEditor/EditedLines.h"

#include "Mopc/TextEditor/EditorSettings.h"
#include "Mopc/TextEditor/TextTools.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

constexpr std::wstring_view kLineSpaceKey = L"LSpace";
constexpr double kSpacingTolerance = 0.01;
constexpr double kLevelTolerance = 1e-6;

const GcDbText& TextOf(GcDbObjectId id) {
    return *ObjectAt(id)->as<GcDbText>();
}

// With the normal (0,0,1) and no rotation this is (1,0,0) and Up() gives (0,1,0); at 90 degrees
// they are (0,1,0) and (-1,0,0).
GcGeVector3d Along(const GcDbText& text) {
    return text.normal().perpVector().rotatedBy(text.rotation(), text.normal());
}

GcGeVector3d Up(const GcDbText& text) {
    return text.normal().crossProduct(Along(text));
}

// How far the second text lies below the first.
double Drop(const GcDbText& upper, const GcDbText& lower) {
    return (upper.anchorPoint() - lower.anchorPoint()).dotProduct(Up(upper));
}

// Higher texts come first, and texts on one level go left to right. From (30,20) to (0,12) the
// drop is 8, so the first is read first; between (0,20) and (30,20) it is 0, and the distance
// along the line decides. The tolerance keeps rounding noise out of that choice.
bool IsReadBefore(const GcDbText& text, const GcDbText& other) {
    const double drop = Drop(text, other);
    return std::abs(drop) > kLevelTolerance ? drop > 0
                                            : (other.anchorPoint() - text.anchorPoint()).dotProduct(Along(text)) > 0;
}

void Move(GcDbText& text, const GcGeVector3d& offset) {
    text.transformBy(GcGeMatrix3d::translation(offset));
}

class EditedLines : public EditedText {
public:
    explicit EditedLines(const GcDbObjectIdArray& texts) {
        for (const GcDbObjectId id : texts) {
            // Inserting before the first listed text that is read later keeps ids_ sorted after
            // each step.
            const auto isBelow = [id](GcDbObjectId listed) { return IsReadBefore(TextOf(id), TextOf(listed)); };
            ids_.insert(std::ranges::find_if(ids_, isBelow), id);
        }
        if (ids_.size() < 2) return;
        firstSpacing_ = Drop(TextOf(ids_[0]), TextOf(ids_[1]));
        // Lines at heights 20, 12 and 4 give (20 - 4) / 2 = 8. Texts on one level give 0, and the
        // remembered spacing stays.
        const double mean = Drop(TextOf(ids_.front()), TextOf(ids_.back())) / static_cast<double>(ids_.size() - 1);
        if (mean > 0) lineSpace_ = mean;
    }

    Kind GetKind() const override { return kLines; }

    std::wstring Text() const override {
        std::vector<std::wstring> lines;
        for (const GcDbObjectId id : ids_)
            lines.push_back(ConvertForDisplay(BlockUtil::GetTextValue(TextOf(id), kFieldCode)));
        return Join(lines, L"\n");
    }

    TextValues Values(LineRange lines) const override {
        const size_t first = std::min(lines.first, ids_.size() - 1);
        const GcDbText& top = TextOf(ids_[first]);
        // With a single line in the range the loop below does not run, and the spacing reported is
        // lineSpace_.
        TextValues common{top.textStyle(), top.height(), top.widthFactor(), lineSpace_};
        for (size_t i = first + 1; i < ids_.size() && i <= lines.last; ++i) {
            const GcDbText& text = TextOf(ids_[i]);
            if (text.textStyle() != common.styleId) common.styleId = {};
            if (text.height() != common.height) common.height = TextValues::kDiffers;
            if (text.widthFactor() != common.widthFactor) common.widthFactor = TextValues::kDiffers;
            // The average from the top line: drops of 8 and 16 give 8 both times. Once the spacing
            // is kDiffers it stays so, since any positive spacing is further than the tolerance
            // from -1.
            const double spacing = Drop(top, text) / static_cast<double>(i - first);
            if (i == first + 1) common.spacing = spacing;
            if (spacing <= 0 || std::abs(spacing - common.spacing) > kSpacingTolerance)
                common.spacing = TextValues::kDiffers;
        }
        return common;
    }

    // Lines are matched to texts by number, not by content. Turning A, B into A, X, B adds a text
    // at the bottom, writes X into the second and B into the third.
    void SetText(const std::wstring& text) override {
        std::vector<std::wstring> lines = Split(text, L'\n');
        // Keeps one text alive for AddLine() and Values() to start from.
        if (lines.empty()) lines.emplace_back();
        for (; ids_.size() > lines.size(); ids_.pop_back()) CDrawEntity::EraseObject(ids_.back());
        while (ids_.size() < lines.size()) AddLine();
        for (size_t i = 0; i < ids_.size(); ++i) {
            const std::wstring line = TrimRight(lines[i]);
            if (line != BlockUtil::GetTextValue(TextOf(ids_[i]), kFieldCode)) CDrawEntity::SetTextById(line, ids_[i]);
        }
    }

    void SetStyle(LineRange lines, GcDbObjectId styleId) override {
        Change(lines, [=](GcDbText& text, size_t) { text.setTextStyle(styleId); });
    }
    void SetHeight(LineRange lines, double height) override {
        Change(lines, [=](GcDbText& text, size_t) { text.setHeight(height); });
    }
    void SetWidthFactor(LineRange lines, double factor) override {
        Change(lines, [=](GcDbText& text, size_t) { text.setWidthFactor(factor); });
    }

    void SetSpacing(LineRange lines, double spacing) override {
        // Lines added later use this spacing too. With a drop of 10 and a spacing of 8 a text
        // moves up by 2, and its offset along the line is kept.
        lineSpace_ = spacing;
        Follow(lines,
               [=](GcDbText& text, const GcDbText& above) { Move(text, Up(above) * (Drop(above, text) - spacing)); });
    }

    void Align(LineRange lines, Alignment alignment) override {
        if (alignment == kByFirstLines) return AlignByFirstLines(lines);
        Follow(lines, [=](GcDbText& text, const GcDbText& above) {
            // The gap is split along the axes of the user's coordinate system. With the line above
            // at (5,20) and this one at (7,12) it is (-2,8), and kByX moves the text to (5,12).
            const GcGeVector3d apart = gcedTrans(above.anchorPoint() - text.anchorPoint(), kWcs, kUcs);
            Move(text, gcedTrans(alignment == kByX ? GcGeVector3d(apart.x, 0) : GcGeVector3d(0, apart.y), kUcs, kWcs));
        });
    }

    void Finish() override {
        // Read before any text is erased. The default range spans all the lines.
        const TextValues common = Values({});
        const std::pair<std::wstring_view, double> remembered[] = {
            {kNewHeightKey, common.height}, {L"LSText_TE", common.spacing}, {kNewWidthFactorKey, common.widthFactor}};
        // Passes over kDiffers (-1) and kNotApplicable (0), so lines of mixed height leave the
        // remembered height alone.
        for (const auto& [key, value] : remembered)
            if (value > 0) CDrawEntity::SetSettingDouble(kEditorSection, key, value);
        CDrawEntity::WriteUserIni(kEditorSection, kLineSpaceKey, SystemUtil::DoubleToText(lineSpace_));
        // Blank lines may stand while the user types and go only here. Their ids stay in ids_, so
        // this has to be the last call.
        for (const GcDbObjectId id : ids_)
            if (TextOf(id).textString().empty()) CDrawEntity::EraseObject(id);
    }

private:
    template <class Action>
    void Change(LineRange lines, const Action& action) {
        for (size_t i = lines.first; i < ids_.size() && i <= lines.last; ++i)
            if (auto text = Open<GcDbText>(ids_[i], kForWrite)) action(*text, i);
    }

    // Places each line after the first by the one above it.
    template <class Action>
    void Follow(LineRange lines, const Action& action) {
        // The first line of the range stays put. Going downwards matters, as each text is placed
        // by a neighbour that has already been moved.
        Change({lines.first + 1, lines.last}, [&](GcDbText& text, size_t i) { action(text, TextOf(ids_[i - 1])); });
    }

    void PlaceBelow(GcDbText& text, const GcDbText& above) const {
        // The justification decides which of the two points a text hangs from, so the modes and
        // both points are set together.
        text.setHorizontalMode(above.horizontalMode());
        text.setVerticalMode(above.verticalMode());
        text.setPosition(above.position() - Up(above) * lineSpace_);
        text.setAlignmentPoint(above.alignmentPoint() - Up(above) * lineSpace_);
    }

    void AlignByFirstLines(LineRange lines) {
        // Not positive if there was only one text at the start or the first two stood on one
        // level; there is no spacing to copy then.
        if (firstSpacing_ <= 0) return;
        lineSpace_ = firstSpacing_;
        Follow(lines, [this](GcDbText& text, const GcDbText& above) { PlaceBelow(text, above); });
    }

    void AddLine() {
        const GcDbText& first = TextOf(ids_.front());
        auto text = std::make_unique<GcDbText>();
        // The look comes from the first line and the place from the last, so PlaceBelow() has to
        // follow the copying. SetText() then replaces the copied contents.
        text->edit() = first.data();
        text->setPropertiesFrom(first);
        PlaceBelow(*text, TextOf(ids_.back()));
        ids_.push_back(first.database()->appendToCurrentSpace(std::move(text)).id());
    }

    GcDbObjectIdArray ids_;
    // Read before the constructor's body runs, which replaces it if the texts have a spacing of
    // their own.
    double lineSpace_ = ToDouble(CDrawEntity::ReadSettingsFile(kEditorSection, kLineSpaceKey, L"8"));
    // Measured once at the start, so SetSpacing() does not alter what AlignByFirstLines() goes by.
    double firstSpacing_ = 0;
};

}  // namespace

std::unique_ptr<EditedText> MakeEditedLines(const GcDbObjectIdArray& texts) {
    return std::make_unique<EditedLines>(texts);
}

}  // namespace mopc
