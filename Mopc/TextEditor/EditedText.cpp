/*
 * Gives the editor one interface to multi-line texts, leader flags, dimensions and tolerances.
 * EditedMText reads through MText() and writes through Change(); EditedFlag overrides both to
 * reach the text inside its block and so can inherit the setters. Dimensions and tolerances share
 * a template that keeps style and height in dimension variables. Objects are looked up by id on
 * each call instead of being held open. None of these kinds tells lines apart, so the ranges go
 * unused.
 */
#include "Mopc/TextEditor/EditedText.h"

#include "Mopc/Flag/DialogFlagOpt.h"
#include "Mopc/Flag/EntFlag.h"
#include "Mopc/TextEditor/TextTools.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Tolerance.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

// A field shows as its code, since writing its value back would leave plain text in its place.
// Breaks are converted first, then rare characters are escaped.
std::wstring ShownParagraphs(const GcDbFieldHolder& holder) {
    return ConvertForDisplay(
        CDrawEntity::ConvertMTextBreaks(holder.fieldCode().value_or(holder.heldText()), CDrawEntity::kFromMText));
}

std::wstring StoredParagraphs(const std::wstring& text) {
    return CDrawEntity::ConvertMTextBreaks(text, CDrawEntity::kToMText);
}

// If the text can't be opened, reading gives an empty text and default values, and Change() does
// nothing.
class EditedMText : public EditedText {
public:
    explicit EditedMText(GcDbObjectId id) : id_(id) {}

    Kind GetKind() const override { return kMText; }
    std::wstring Text() const override { return MText() ? ShownParagraphs(*MText()) : L""; }

    TextValues Values(LineRange) const override {
        if (!MText()) return {};
        // The width factor is not filled in, so it stays kNotApplicable.
        return {
            .styleId = MText()->textStyle(), .height = MText()->textHeight(), .spacing = MText()->lineSpacingFactor()};
    }

    void SetText(const std::wstring& text) override {
        Change([&](GcDbMText& edited) { edited.setContents(StoredParagraphs(text)); });
    }
    void SetStyle(LineRange, GcDbObjectId styleId) override {
        Change([=](GcDbMText& edited) { edited.setTextStyle(styleId); });
    }
    void SetHeight(LineRange, double height) override {
        Change([=](GcDbMText& edited) { edited.setTextHeight(height); });
    }
    void SetSpacing(LineRange, double factor) override {
        Change([=](GcDbMText& edited) { edited.setLineSpacingFactor(factor); });
    }

    std::optional<std::wstring> TextWithoutCodes() const override {
        return MText() ? std::optional(CDrawEntity::GetExplodedText(*MText(), true)) : std::nullopt;
    }

    void Finish() override {
        // EditedFlag inherits this, and its id_ is the whole block reference. Testing the kind
        // keeps a flag whose text is empty from being erased.
        if (GetKind() == kMText && Text().empty()) CDrawEntity::EraseObject(id_);
    }

protected:
    virtual const GcDbMText* MText() const { return Peek<GcDbMText>(id_); }
    virtual void Change(const std::function<void(GcDbMText&)>& change) {
        if (auto text = Open<GcDbMText>(id_, kForWrite)) change(*text);
    }

    GcDbObjectId id_;
};

// Here id_ names the block reference, while the text belongs to the block that it refers to.
class EditedFlag : public EditedMText {
public:
    using EditedMText::EditedMText;

    Kind GetKind() const override { return kFlag; }

    void EditSettings(CWnd& parent) override {
        CDialogFlagOpt settings(&parent);
        settings.ReadFlagBlock(id_);
        // The dialog is filled from the flag beforehand, and the flag is rebuilt only on OK, with
        // an empty change in place of a text edit.
        if (settings.DoModal() == IDOK) RebuildFlag(id_, {}, &settings);
    }

protected:
    const GcDbMText* MText() const override {
        const auto* flag = Peek<GcDbBlockReference>(id_);
        return flag ? Peek<GcDbMText>(FlagTextId(flag->blockTableRecord())) : nullptr;
    }
    // The text is not opened for writing here; RebuildFlag() receives the change together with the
    // block reference.
    void Change(const std::function<void(GcDbMText&)>& change) override { RebuildFlag(id_, change); }
};

// An entity whose text is set by dimension variables.
template <class Entity>
class EditedDimStyled : public EditedText {
public:
    explicit EditedDimStyled(GcDbObjectId id) : id_(id) {}

    TextValues Values(LineRange) const override {
        const auto* entity = Peek<Entity>(id_);
        // Only style and height are given, so the width factor and the spacing stay
        // kNotApplicable.
        return entity ? TextValues{entity->dimVar(kDimtxsty), entity->dimVar(kDimtxt)} : TextValues{};
    }
    void SetStyle(LineRange, GcDbObjectId styleId) override {
        // The variable is set on the entity itself, not in a dimension style that others may
        // share.
        if (auto entity = Open<Entity>(id_, kForWrite)) entity->setDimVar(kDimtxsty, styleId);
    }
    void SetHeight(LineRange, double height) override {
        if (auto entity = Open<Entity>(id_, kForWrite)) entity->setDimVar(kDimtxt, height);
    }

protected:
    GcDbObjectId id_;
};

class EditedDimension : public EditedDimStyled<GcDbDimension> {
public:
    using EditedDimStyled::EditedDimStyled;

    Kind GetKind() const override { return kDimension; }
    std::wstring Text() const override {
        const std::wstring text = ShownParagraphs(*Peek<GcDbDimension>(id_));
        // An empty text means that the dimension shows its measurement, and <> is the code for
        // that. The user can type around it, as in "2x<>".
        return text.empty() ? L"<>" : text;
    }
    void SetText(const std::wstring& text) override { CDrawEntity::SetTextOfObject(id_, StoredParagraphs(text)); }
    // Tells the measured value, which the text no longer shows once <> has been typed over.
    std::wstring CaptionSuffix() const override {
        return L" (Размер: " + SystemUtil::FloatToText(Peek<GcDbDimension>(id_)->measurement()) + L")";
    }
};

class EditedTolerance : public EditedDimStyled<GcDbTolerance> {
public:
    using EditedDimStyled::EditedDimStyled;

    Kind GetKind() const override { return kTolerance; }
    // The text passes unconverted both ways, unlike that of the other kinds here, so its codes
    // appear as they are stored.
    std::wstring Text() const override { return Peek<GcDbTolerance>(id_)->text(); }
    void SetText(const std::wstring& text) override {
        if (auto tolerance = Open<GcDbTolerance>(id_, kForWrite)) tolerance->setText(text);
    }
};

}  // namespace

// A single-line text gives null, as MakeEditedLines() takes those. IsFlag() is asked last, about
// whatever the type tests leave over.
std::unique_ptr<EditedText> MakeEditedObject(GcDbObjectId id) {
    if (Peek<GcDbMText>(id)) return std::make_unique<EditedMText>(id);
    if (Peek<GcDbDimension>(id)) return std::make_unique<EditedDimension>(id);
    if (Peek<GcDbTolerance>(id)) return std::make_unique<EditedTolerance>(id);
    return IsFlag(id) ? std::make_unique<EditedFlag>(id) : nullptr;
}

}  // namespace mopc
