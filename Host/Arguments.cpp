#include "Host/Arguments.h"

#include "Platform/Os/Encoding.h"

std::optional<Arguments> ParseArguments(std::span<const char* const> words) {
    Arguments arguments;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const bool hasValue = i + 1 < words.size();
        if (word == "--script" && hasValue) {
            arguments.script = FromUtf8(words[++i]);
        } else if (word == "--home" && hasValue) {
            arguments.home = words[++i];
        } else if (word == "--show") {
            arguments.show = true;
        } else if (word.starts_with('-')) {
            return std::nullopt;
        } else {
            arguments.drawings.push_back(FromUtf8(word));
        }
    }
    return arguments;
}
