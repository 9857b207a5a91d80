/*
 * Compiles the text of a block source into entities, blocks and linetypes of a drawing. Compiler
 * reads the lines one by one, handles the statements that open sections or include other sources,
 * and passes the rest to the current Section, which fills its block. A section stays open until
 * the next one starts or the source ends. Mistakes are thrown from any depth and turned into a
 * message with their place by CompileBlockSource. A source without a model section gets the block
 * named after the file copied into model space.
 */
#include "Platform/Database/BlockSource/BlockSource.h"

#include "Platform/Database/BlockSource/EntityStatements.h"
#include "Platform/Database/BlockSource/PropertyStatements.h"
#include "Platform/Database/Cloning.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Path.h"

namespace block_source {
namespace {

// Counts the includes open inside one another, not all includes; it is what ends a source that
// includes itself.
constexpr int kMaxIncludeDepth = 8;

// A block or the model space, while its statements are read.
class Section {
public:
    // `block` is empty after the move, so the properties bind to the member. That needs `block_`
    // to be declared before `properties_`.
    explicit Section(Opened<GcDbBlockTableRecord> block) : block_(std::move(block)), properties_(*block_) {}

    // False for an unknown statement.
    bool read(Statement& statement) {
        if (statement.keyword() == L"with") {
            // The old defaults are checked before they are replaced, as nothing can use them
            // afterwards.
            defaults_.expectAllUsed();
            // The exchange leaves the statement empty, so its arguments are not taken for unused
            // ones when readFile checks the line.
            defaults_ = std::exchange(statement, {});
        } else if (statement.keyword() == L"shift") {
            // A new shift replaces the one before and does not add to it.
            shift_ = statement.takePoint().asVector();
        } else if (IsEntityStatement(statement)) {
            draw(statement);
        } else {
            return properties_.read(statement);
        }
        return true;
    }

    void finish() {
        defaults_.expectAllUsed();
        properties_.finish();
    }

private:
    void draw(Statement& statement) {
        statement.inherit(defaults_);
        for (auto& entity : MakeEntities(statement, *block_->database())) {
            const auto* reference = entity->as<GcDbBlockReference>();
            // The block is already in the table while its statements are read, so an insert can
            // name it. Only a direct insertion is caught here.
            if (reference && reference->blockTableRecord() == block_.id()) throw Mistake{L"the block inserts itself"};
            entity->transformBy(GcGeMatrix3d::translation(shift_));
            block_->appendEntity(std::move(entity));
        }
    }

    Opened<GcDbBlockTableRecord> block_;
    PropertyStatements properties_;
    Statement defaults_;
    GcGeVector3d shift_;
};

class Compiler {
public:
    Compiler(GcDbDatabase& drawing, const IncludeReader& readInclude) : drawing_(drawing), readInclude_(readInclude) {}

    void compile(std::wstring_view source, const std::wstring& fileName) {
        readFile(source, fileName);
        // The last section has no following one to close it.
        finishSection();
        if (!hasModel_) copyToModelSpace(os::FileStem(fileName));
    }

    // Where the reading has got to.
    std::wstring place() const { return Format(L"%s:%d", places_.back().fileName, places_.back().line); }

private:
    struct Place {
        std::wstring fileName;
        int line = 0;
    };

    void readFile(std::wstring_view source, const std::wstring& fileName) {
        places_.push_back({fileName});
        for (const std::wstring& line : SplitLines(source)) {
            // Counted before empty lines are skipped, so the numbers match the source.
            ++places_.back().line;
            Statement statement(line);
            if (statement.keyword().empty()) continue;
            read(statement);
            statement.expectAllUsed();
        }
    }

    void read(Statement& statement) {
        const std::wstring keyword = statement.keyword();
        if (keyword == L"block") return startBlock(statement);
        if (keyword == L"model") return startModel(statement);
        if (keyword == L"linetype") return defineLinetype(statement);
        // Does not close the section: included lines continue the current one, and a section
        // opened there goes on after the include.
        if (keyword == L"include") return include(statement.takeText());
        if (!section_) throw Mistake{L"'block' or 'model' must come first"};
        if (!section_->read(statement)) throw Mistake{Format(L"unknown statement '%s'", keyword)};
    }

    void include(const std::wstring& name) {
        if (std::ssize(places_) > kMaxIncludeDepth) throw Mistake{Format(L"'%s' includes itself", name)};
        const auto source = readInclude_ ? readInclude_(name) : std::nullopt;
        if (!source) throw Mistake{Format(L"cannot read '%s'", name)};
        readFile(*source, name);
        // Skipped when a mistake is thrown, which leaves the included source on top for place() to
        // name.
        places_.pop_back();
    }

    void defineLinetype(Statement& statement) {
        const auto linetype = drawing_.linetypeTable().add(statement.takeText());
        if (!linetype) throw Mistake{L"the linetype's name is not valid or is taken"};
        while (statement.hasArgument()) linetype->edit().dashes.push_back({statement.takeNumber()});
    }

    void startBlock(Statement& statement) {
        // Closing the previous section first means a mistake found in it is reported at the line
        // of this new one.
        finishSection();
        auto block = drawing_.blockTable().add(statement.takeText());
        if (!block) throw Mistake{L"the block's name is not valid or is taken"};
        block->setComments(statement.takeOption(L"comment").value_or(L""));
        block->setOrigin(takeOrigin(statement));
        section_ = std::make_unique<Section>(std::move(block));
    }

    void startModel(Statement& statement) {
        finishSection();
        // Sets the flag and tests its old value in one step; compile later reads it to decide on
        // copying the block.
        if (std::exchange(hasModel_, true)) throw Mistake{L"'model' is given twice"};
        setInsertionBase(takeOrigin(statement));
        section_ = std::make_unique<Section>(Open<GcDbBlockTableRecord>(drawing_.modelSpaceId(), kForWrite));
    }

    void finishSection() {
        if (section_) section_->finish();
        // Releases the opened block, so that it is not still held when the next section or
        // copyToModelSpace opens its own.
        section_.reset();
    }

    void copyToModelSpace(std::wstring_view blockName) {
        // For a file "Door.txt" this looks for the block "Door". Without such a block the model
        // space stays as it is, and that is no mistake.
        const auto block = drawing_.blockTable().open(blockName);
        if (!block) return;
        const auto space = Open(drawing_.modelSpaceId(), kForWrite);
        DeepClone(block->entityIds(), space.id());
        // Cloning takes only the entities, so the dynamic block parameters are carried over
        // separately.
        dynamic_block::WriteParameters(*space, dynamic_block::ReadParameters(*block));
        setInsertionBase(block->origin());
    }

    static GcGePoint3d takeOrigin(Statement& statement) {
        return PointOf(statement.takeOption(L"origin").value_or(L"0,0"));
    }

    void setInsertionBase(const GcGePoint3d& point) { drawing_.setVariable(L"INSBASE", {kDxfPoint, point}); }

    GcDbDatabase& drawing_;
    const IncludeReader& readInclude_;
    std::vector<Place> places_;  // the source, then what it is including
    std::unique_ptr<Section> section_;
    bool hasModel_ = false;
};

}  // namespace
}  // namespace block_source

// Gives nullopt on success, else the source, line and text of the first mistake. Reading stops
// there, and nothing here undoes what was already added to the drawing.
std::optional<std::wstring> CompileBlockSource(GcDbDatabase& drawing, std::wstring_view source,
                                               const std::wstring& fileName, const IncludeReader& readInclude) {
    block_source::Compiler compiler(drawing, readInclude);
    try {
        compiler.compile(source, fileName);
        return std::nullopt;
    } catch (const block_source::Mistake& mistake) {
        return compiler.place() + L": " + mistake.message;
    }
}
