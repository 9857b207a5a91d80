/*
 * Sets LC_ALL, LC_MESSAGES and LANG for each row of a table and checks the language
 * os::UserLanguage takes from them.
 */
#include <gtest/gtest.h>

#include "Platform/Os/Shell.h"
#include "Tests/Support/Environment.h"

namespace {

TEST(Shell, TheUsersLanguageIsTheFirstLocaleVariableThatIsSet) {
    struct Case {
        std::string all, messages, lang;
        std::wstring language;
    };
    // An empty variable passes the choice on, but C or POSIX ends it with "en", even with ru_RU
    // next.
    const Case cases[] = {
        {"", "", "ja_JP.UTF-8", L"ja"},  {"", "ru_RU", "ja_JP", L"ru"},
        {"de@euro", "ru_RU", "", L"de"}, {"", "", "", L"en"},
        {"C", "ru_RU", "", L"en"},       {"", "POSIX.UTF-8", "ru_RU", L"en"},
    };
    for (const Case& c : cases) {
        const Environment environment({{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}});
        EXPECT_EQ(os::UserLanguage(), c.language) << c.all << " " << c.messages << " " << c.lang;
    }
}

}  // namespace
