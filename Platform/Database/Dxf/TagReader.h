// The lowest level of reading: the text of a file as tags (a line with a group code, a line with its value), gathered
// into records, each of which starts at a tag with code 0. Tags are views into the text; nothing is copied.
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

struct Record {
    std::string_view type;
    int line = 0;
    std::vector<Tag> tags;  // without the leading type

    const Tag* find(int code) const;
};

class TagReader {
public:
    explicit TagReader(std::string_view text);

    // False at the end of the text. A record that the end cuts short is not returned; one followed only by the group
    // code of the next record's type is whole.
    // Throws FormatError at a line that should be a group code and is not.
    bool read(Record& record);

    int line() const { return line_; }

private:
    std::optional<std::string_view> nextLine();
    std::optional<Tag> nextTag();
    void append(Record& record, const Tag& tag);

    std::string_view rest_;
    int line_ = 0;
    std::optional<Tag> nextType_;
    bool cutAtTypeCode_ = false;  // the text ends after a group code 0 that has no value
    std::deque<std::string> joinedTexts_;
};

}  // namespace dxf
