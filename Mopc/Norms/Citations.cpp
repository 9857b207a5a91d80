#include "Mopc/Norms/Citations.h"

#include <algorithm>
#include <optional>

#include "Mopc/Core/DrawingWalk.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

std::wstring TextOf(const GcDbEntity& entity) {
    if (const auto* attribute = entity.as<GcDbAttribute>(); attribute && attribute->isInvisible()) return {};
    if (const auto* text = entity.as<GcDbText>()) return text->textString();
    return entity.isKindOf<GcDbMText>() ? CDrawEntity::GetExplodedText(entity, true) : std::wstring();
}

Words SplitOffPrefix(Words words, const std::wstring& prefix) {
    Words split;
    for (std::wstring& word : words) {
        if (word.starts_with(prefix)) {
            split.push_back(prefix);
            word.erase(0, prefix.size());
        }
        split.push_back(std::move(word));
    }
    return split;
}

// The kind of a document as the text has it, and the word that follows.
struct Opening {
    std::wstring designation;
    size_t next = 0;
};

std::optional<Opening> MatchPrefix(const Words& words, size_t at, const Words& prefixes) {
    const auto isPrefix = [&](const std::wstring& form) { return std::ranges::count(prefixes, form) > 0; };
    const std::wstring word = TrimLeft(words[at], L"(");
    for (const size_t more : {2u, 1u}) {
        if (at + more < words.size()) {
            std::wstring form = word;
            for (size_t i = 1; i <= more; ++i) form = TrimRight(form + L' ' + words[at + i], L"*");
            if (isPrefix(form)) return Opening{form, at + more + 1};
        }
        if (at >= more) {
            std::wstring form = word;
            for (size_t i = 1; i <= more; ++i) form = words[at - i] + L' ' + form;
            if (isPrefix(L'*' + form)) return Opening{form, at + 1};
        }
    }
    if (isPrefix(word)) return Opening{word, at + 1};
    return std::nullopt;
}

// Takes the punctuation of the sentence off `designation`; when found, it is the one of the list.
bool FindDocument(std::wstring& designation, bool cutYears, const DocumentTable& documents) {
    constexpr int kMostCuts = 3;
    for (const wchar_t* mark : {L".", L",", L";", L"*"}) designation = TrimRight(designation, mark);
    if (!documents.contains(designation) && designation.ends_with(L')')) designation.pop_back();
    if (documents.contains(designation)) return true;

    std::wstring cut = designation;
    for (int i = 0; cutYears && i < kMostCuts && Contains(cut, L"-"); ++i) {
        cut.erase(cut.rfind(L'-'));
        if (!documents.contains(cut)) continue;
        designation = cut;
        return true;
    }
    return false;
}

Citation LookUp(const Opening& opening, const Words& words, const DocumentTable& documents) {
    constexpr size_t kMostWords = 4;
    Citation missing;
    std::wstring designation = opening.designation;
    for (size_t i = opening.next; i < std::min(words.size(), opening.next + kMostWords); ++i) {
        designation += (designation.ends_with(L'-') ? L"" : L" ") + words[i];
        const bool isFirst = i == opening.next;
        if (isFirst) missing.designation = designation;
        if (FindDocument(designation, isFirst, documents)) return {designation, true, documents.at(designation)};
    }
    return missing;
}

}  // namespace

Words CollectDrawingWords() {
    Words words;
    for (const GcDbObjectId block : OwnBlockIds()) {
        for (const GcDbObjectId id : EntitiesWithAttributes(block)) {
            const std::wstring text = Replace(TextOf(*Peek<GcDbEntity>(id)), L"\n", L" ");
            if (text.empty()) continue;
            words.push_back(L" ");
            for (std::wstring& word : SystemUtil::SplitText(text, L' ')) words.push_back(std::move(word));
        }
    }
    return words;
}

std::vector<Citation> CheckCitations(Words words, const Words& prefixes, const DocumentTable& documents) {
    for (const std::wstring& prefix : prefixes)
        if (prefix.ends_with(L'-')) words = SplitOffPrefix(std::move(words), prefix);

    std::vector<Citation> citations;
    for (size_t at = 0; at < words.size(); ++at) {
        // This is a part of a newer document's title.
        if (at >= 2 && words[at - 2] == L"Актуализированная" && words[at - 1] == L"редакция") continue;
        const auto opening = MatchPrefix(words, at, prefixes);
        if (opening && opening->next < words.size() && !EqualsNoCase(words[opening->next], L"Приложение"))
            citations.push_back(LookUp(*opening, words, documents));
    }
    return citations;
}

}  // namespace mopc
