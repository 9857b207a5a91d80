// Sets environment variables for the life of the object; an empty value unsets one.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class Environment {
public:
    explicit Environment(std::map<std::string, std::string> values) {
        // The old value is copied before the variable changes, because the pointer from getenv may
        // not survive the setenv below.
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // An unset variable is kept as nullopt, apart from one set to an empty string, so the
            // destructor can unset it again.
            saved_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
            value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};
