// The lowest level of reading: the text of a file as tags (a line with a group code, a line with its value), gathered
// into records, each of which starts at a tag with code 0. Tags are views into the text; nothing is copied.
// A file that lost a line has its codes and values swapped from there on. The reader notices that at the first value
// that is no group code, or at a record type that is a number, marks the record as damaged and takes up again at the
// next record; the header, which is one record, loses only the variable that was hit.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dxf {

// Thrown inside the reader and caught there: it either costs one record or refuses the file.
struct FormatError {
    int line = 0;
    std::wstring reason;
};

struct Tag {
    int code = 0;
    int line = 0;  // of the value
    std::string_view value;

    std::string_view word() const;  // the value without outer blanks
    double real() const;            // both throw FormatError
    std::int64_t integer() const;
    std::uint64_t handle() const;  // 0 when it is none
};

// Where the lines of a file went astray.
struct Damage {
    enum Loss { kRecord, kVariable, kNothing };

    FormatError error;
    Loss loss = kRecord;
    std::string_view variable;  // of the header, with its "$"; empty when the lines went astray before the first one
};

struct Record {
    std::string_view type;
    int line = 0;
    std::vector<Tag> tags;  // without the leading type
    std::vector<Damage> damage;

    const Tag* find(int code) const;
    // Its tags do not make the record that the file had.
    bool isLost() const;
};

class TagReader {
public:
    explicit TagReader(std::string_view text);

    // False at the end of the text. A record that the end cuts short is not returned; one followed only by the group
    // code of the next record's type is whole.
    // Throws FormatError when the text goes astray before its first record.
    bool read(Record& record);

    // Record types that may stand where a lost group code 0 leaves them. Without these, such a record is lost.
    void recogniseTypes(bool (*isType)(std::string_view type)) { isType_ = isType; }

    int line() const { return line_; }
    // The text before this is done with: the reader never moves back past it.
    const char* oldestNeeded() const { return lastValue_.rest.data(); }
    // Where the text went astray before its first record, which then came later.
    const std::optional<FormatError>& lostStart() const { return lostStart_; }

private:
    struct Position {
        std::string_view rest;
        int line = 0;
    };

    Position position() const { return {rest_, line_}; }
    void moveTo(Position position);
    std::optional<std::string_view> nextLine();
    std::optional<Tag> nextTag();
    void append(Record& record, const Tag& tag);
    // Both return whether they found where to go on, and stand there.
    bool skipToRecord();
    bool skipToVariableOrRecord();
    bool skipTo(bool (*isStart)(std::string_view code, std::string_view value));
    void dropVariable(Record& record, const FormatError& error);
    bool restoreTypeCode(const FormatError& error);

    std::string_view rest_;
    int line_ = 0;
    Position lastValue_;  // where the value of the last tag read begins
    bool hasRecords_ = false;
    std::optional<FormatError> lostStart_;
    std::optional<Damage> restored_;  // of the record that comes next
    bool (*isType_)(std::string_view type) = nullptr;
    std::optional<Tag> nextType_;
    bool cutAtTypeCode_ = false;  // the text ends after a group code 0 that has no value
    std::deque<std::string> joinedTexts_;
};

}  // namespace dxf
