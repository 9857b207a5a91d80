/*
 * Checks the logger mainly by reading back the file it writes: banners, stamps, filtering, size
 * limit, threads, failed assertions and loaded modules. The logger's settings and the clock are
 * shared by the whole process, so the fixture puts them back after each test. A test sets the
 * configuration first, logs through the single instance and then compares the text.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Logger/Logger.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Modules.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Tests/Support/TestHome.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

constexpr const char* kLog = "C:\\Quorin\\Журнал.log";

class LoggerTest : public testing::Test {
protected:
    // The order matters: destroy may still write its closing banner to the configured file, and
    // home_ is removed only after this body has run.
    ~LoggerTest() override {
        Logger::destroy();
        Logger::setConfig("", LogLevel::kOff);
        os::SetClock(std::nullopt);
    }

    // A file that cannot be read counts as empty text, so the comparison fails instead of the
    // read.
    static std::string Contents(const std::string& path = kLog) { return os::ReadFile(FromUtf8(path)).value_or(""); }

    TestHome home_;
};

TEST_F(LoggerTest, WritesStampedLinesBetweenBanners) {
    // The fixed clock makes the stamp predictable: 5 March 2024, 14:07:09 and 42 ms become
    // "05-03-2024 14:07:09.042".
    os::SetClock(os::LocalTime{2024, 3, 5, 14, 7, 9, 42});
    EXPECT_FALSE(Logger::instance().fatal("before any configuration"));
    ASSERT_TRUE(Logger::setConfig(kLog, LogLevel::kInfo, "App"));
    // Repeating the same path and level changes nothing: both banners below still say App, and
    // there is only one opening banner.
    ASSERT_TRUE(Logger::setConfig(kLog, LogLevel::kInfo, "Ignored"));
    EXPECT_FALSE(Logger::instance().debug("filtered"));
    EXPECT_TRUE(Logger::instance().info_func("BlockUtil::GetBlockName", "id %d", 7));
    EXPECT_TRUE(Logger::instance().error("сбой"));
    Logger::destroy();

    const std::string stamp =
        ToUtf8(Format(L"05-03-2024 14:07:09.042 <%5d> <<%5d>> ", os::ProcessId(), os::ThreadId()));
    const std::string stars(31, '*');
    EXPECT_EQ(Contents(), "\r\n" + stamp + stars + " App. Logging started **" + stars + "\r\n" +  //
                              stamp + "[INFO ] BlockUtil::GetBlockName id 7\r\n" +                //
                              stamp + "[ERROR] сбой\r\n" +                                        //
                              stamp + stars + " App. Logging finished *" + stars + "\r\n\r\n");
}

TEST_F(LoggerTest, RefusesBadConfigurationAndLevelNames) {
    Logger::setConfig(kLog, LogLevel::kWarn);
    EXPECT_FALSE(Logger::setConfig(nullptr, LogLevel::kInfo));
    EXPECT_FALSE(Logger::setConfig(kLog, static_cast<LogLevel::val>(6)));
    EXPECT_FALSE(Logger::setConfig(kLog, static_cast<LogLevel::val>(-1)));
    // Refused calls leave the earlier settings in force.
    EXPECT_EQ(Logger::getLogLevel(), LogLevel::kWarn);

    LogLevel::val level;
    EXPECT_TRUE(Logger::parseLogLevel("INFO", level));
    EXPECT_EQ(level, LogLevel::kInfo);
    // Level names are case-sensitive, and a failed parse overwrites the output with kOff instead
    // of leaving kInfo there.
    EXPECT_FALSE(Logger::parseLogLevel("info", level));
    EXPECT_EQ(level, LogLevel::kOff);
}

TEST_F(LoggerTest, AnotherFileGetsBannersButSwitchingOffDoesNot) {
    Logger::setConfig(kLog, LogLevel::kDebug);
    // The 600 characters are cut so that the line, stamp and level included, comes to 511.
    Logger::instance().debug("%s", std::string(600, 'x').c_str());
    EXPECT_EQ(SplitLines(FromUtf8(Contents())).back().size(), 511u);

    // A new path closes the first file with a banner, whereas kOff adds nothing, so the second
    // file still ends with its debug line.
    Logger::setConfig("C:\\second.log", LogLevel::kDebug);
    Logger::instance().debug("second");
    Logger::setConfig("C:\\second.log", LogLevel::kOff);
    EXPECT_FALSE(Logger::instance().fatal("off"));
    EXPECT_THAT(Contents(), HasSubstr("LoggerTests. Logging finished"));
    EXPECT_THAT(Contents("C:\\second.log"), EndsWith("[DEBUG] second\r\n"));
}

TEST_F(LoggerTest, MovesAnOverlongFileAside) {
    // The file starts exactly at the limit. The opening banner takes it over, so the next message
    // moves it to .old and begins a new file holding that message alone.
    const std::string full(Logger::maxLogFileSize(), 'x');
    ASSERT_TRUE(os::WriteFile(FromUtf8(kLog), full));
    Logger::setConfig(kLog, LogLevel::kInfo);
    EXPECT_TRUE(Logger::instance().info("first"));

    // The banner still fitted: the file was at the limit, not over it.
    EXPECT_THAT(Contents(std::string(kLog) + ".old").substr(full.size()), HasSubstr("Logging started"));
    EXPECT_EQ(SplitLines(FromUtf8(Contents())).size(), 1u);
}

TEST_F(LoggerTest, LinesOfThreadsStayWhole) {
    Logger::setConfig(kLog, LogLevel::kInfo);
    const auto writeMany = [] {
        for (int i = 0; i < 200; ++i) Logger::instance().info("whole");
    };
    std::thread other(writeMany);
    writeMany();
    other.join();
    const auto lines = SplitLines(FromUtf8(Contents()));
    // Two threads write 200 lines each. A line broken into by the other thread would lose its
    // ending and bring the count below 400.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& line) { return line.ends_with(L"] whole"); }), 400);
}

TEST_F(LoggerTest, FailedAssertionIsLoggedBeforeTheAbort) {
    Logger::setConfig(kLog, LogLevel::kFatal);
    // The assertion fails in a child process, but the log file is shared. This process has not
    // closed its logger, so the closing banner found below comes from the child.
    EXPECT_DEATH(qv::assertion_failed("n % 2", "Count", "a.cpp", 12), "");
    EXPECT_THAT(Contents(), HasSubstr("[FATAL] Assertion failed! \r\nExpression: n % 2 \r\nFunction: Count\r\n"
                                      "File: a.cpp\r\nLine: 12\r\nThe program will be terminated.\r\n"));
    EXPECT_THAT(Contents(), HasSubstr("Logging finished"));

    // A process with windows shows the report in its box instead of printing it.
    os::SetFatalReportHandler(
        [](std::wstring_view report) { std::fprintf(stderr, "box: %s", ToUtf8(report).c_str()); });
    // EXPECT_DEATH matches the child's stderr, which is why the handler prints there, and the
    // "box:" prefix shows that the handler was used.
    EXPECT_DEATH(qv::assertion_failed("ok", "Run", "b.cpp", 7), "box: Assertion failed!");
    // The fixture does not reset this handler, so the test has to.
    os::SetFatalReportHandler(nullptr);
}

TEST_F(LoggerTest, ModulesKeepTheirOwnStaticsAndShareTheLog) {
    Logger::setConfig(kLog, LogLevel::kInfo);
    const std::wstring built = FromUtf8(BuildPath("test-modules/CounterModule.grx"));
    // The copy is the same code under another path, so it must load as a module of its own with
    // its own counter.
    ASSERT_TRUE(os::CopyFile(built, L"C:\\Quorin\\App\\Second.grx"));
    const auto count = [](const os::Module& module) { return module.Export<int()>("count_qn")(); };

    os::Module first = os::Module::Load(built);
    // The name has no folder and differs in case, yet must find the copy in App.
    const os::Module second = os::Module::Load(L"SECOND.GRX");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second.Info().path, L"C:\\Quorin\\App\\Second.grx");
    EXPECT_EQ(count(first), 1);
    EXPECT_EQ(count(first), 2);
    EXPECT_EQ(count(second), 1);

    // Assigning an empty module releases the first one, so loading it again starts the count from
    // 1.
    first = {};
    EXPECT_EQ(count(os::Module::Load(built)), 1);
    // Two lines are the opening banner and the blank line before it; the other four come from the
    // four calls of count, one each.
    EXPECT_EQ(SplitLines(FromUtf8(Contents())).size(), 2u + 4u);
    EXPECT_FALSE(os::Module::Load(L"Missing.grx"));
}

}  // namespace
