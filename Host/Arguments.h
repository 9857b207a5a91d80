// The program's command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kUsage =
    "quorin [--home ПАПКА] [ЧЕРТЕЖ...]                          рабочее окно\n"
    "quorin --script ФАЙЛ [--home ПАПКА] [--show] [ЧЕРТЕЖ...]   выполнить сценарий; окно только с --show\n";

struct Arguments {
    std::optional<std::wstring> script;
    std::optional<std::string> home;  // a native path
    bool show = false;
    std::vector<std::wstring> drawings;
};

// Without the program's name. Nothing for an unknown option or one that lacks its value.
std::optional<Arguments> ParseArguments(std::span<const char* const> words);
