// The programs that draw parametric items: a template is filled in, written to a file, loaded and run.
#pragma once

#include <string>
#include <vector>

namespace folio {

struct TemplateValues {
    std::wstring folder;  // of the description
    std::wstring scale;
    std::vector<std::wstring> headers;  // of the table of dimensions
    std::vector<std::wstring> row;      // the chosen one; empty when the table has no rows
};

// Replaces "$main$", "$FolioPath$", "$Scale$", and the name of each column between dollar signs. That name is the
// header up to its first comma or blank.
std::vector<std::wstring> FillTemplate(std::vector<std::wstring> lines, const TemplateValues& values);

// Queues the loading of the program and the call of its main function. Does nothing without lines, or when the file
// cannot be written: the function of an earlier item may still be defined.
void RunLispProgram(const std::vector<std::wstring>& lines);

// A program runs after the command that wrote it, so its file stays until the next one.
void DeleteOldLispFiles();

}  // namespace folio
