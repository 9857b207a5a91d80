// Finds the normative documents that the texts of a drawing cite, and looks them up in a list of those in force.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace mopc {

using Words = std::vector<std::wstring>;
// From a designation to the name of the document.
using DocumentTable = std::unordered_map<std::wstring, std::wstring>;

struct Citation {
    std::wstring designation;
    bool found = false;
    std::wstring name{};
};

// The words of all texts, in block definitions too. The word " " stands before each text.
Words CollectDrawingWords();

// A prefix is the one to three words that open a designation. One that ends with "-" is glued to its number; one that
// begins with "*" is matched backwards from its last word.
std::vector<Citation> CheckCitations(Words words, const Words& prefixes, const DocumentTable& documents);

}  // namespace mopc
