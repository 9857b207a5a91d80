/*
 * Answers questions about the desktop and the process, and opens files, pages and reports. What is
 * shown goes through handlers that the host installs, each with a fallback when it is missing.
 * DesktopBrowser picks a command from the environment, and StartDesktopBrowser puts the page into
 * it and runs it through StartDetached.
 */
#include "Platform/Os/Shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

namespace os {
namespace {

ShellHandler shellHandler;
FatalReportHandler fatalReportHandler;
ShellHandler browserHandler;

// Splits at white space only; quotes have no meaning here.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The first of the variables that is set, as the C library looks at them for messages.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty is passed over, so an empty LC_ALL lets LANG decide.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

// A name with a slash is tested as it stands; any other is looked for in the folders of PATH, and
// empty entries there are skipped.
bool IsProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

// What a program prints, for a short question to the desktop.
std::string OutputOf(const char* commandLine) {
    std::string output;
    // popen runs the line through the shell, so redirections work in it. If the pipe cannot be
    // opened, the output is empty.
    if (FILE* pipe = popen(commandLine, "r")) {
        char buffer[256];
        while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

// Runs a program in a session of its own, so that it outlives the workbench and leaves no child behind.
bool StartDetached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers borrow from `arguments`, which must not change before execvp has read them.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        setsid();
        // The middle process ends at once, so the program is orphaned and adopted by the system,
        // while the waitpid below collects the middle one. _exit, unlike exit, does not flush the
        // stdio buffers copied by fork, which would print pending output twice.
        if (fork() != 0) _exit(0);
        const int nothing = open("/dev/null", O_RDWR);
        for (const int stream : {0, 1, 2}) dup2(nothing, stream);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait; without the repeat the child would stay a zombie.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::map<std::wstring, std::function<void()>, LessNoCase>& DesktopPrograms() {
    static std::map<std::wstring, std::function<void()>, LessNoCase> programs;
    return programs;
}

}  // namespace

std::wstring UserLanguage() {
    const std::string locale = LocaleName();
    // "ja_JP.UTF-8", "ru_RU", "de@euro": the language comes first.
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    // Cutting at the dot above means that "C.UTF-8" ends up here too.
    if (language.empty() || language == "C" || language == "POSIX") return L"en";
    return FromUtf8(language);
}

bool ShellOpen(std::wstring_view path) {
    // Registered programs come first and need no file on disk, since only the file name is
    // compared.
    if (const auto program = DesktopPrograms().find(FileName(path)); program != DesktopPrograms().end()) {
        program->second();
        return true;
    }
    return GetFileInfo(path) && (!shellHandler || shellHandler(NativePath(path)));
}

void AddDesktopProgram(std::wstring_view fileName, std::function<void()> run) {
    DesktopPrograms()[std::wstring(fileName)] = std::move(run);
}

void SetShellHandler(ShellHandler handler) {
    shellHandler = std::move(handler);
}

void SetFatalReportHandler(FatalReportHandler handler) {
    fatalReportHandler = std::move(handler);
}

void ShowFatalReport(std::wstring_view report) {
    if (fatalReportHandler) {
        // A fault while the box is up must not come back here and wait on a second one.
        const FatalReportHandler handler = std::exchange(fatalReportHandler, nullptr);
        handler(report);
        return;
    }
    std::puts(ToUtf8(report).c_str());
    // A process that ends abnormally does not flush its buffers, so the report is pushed out now.
    std::fflush(stdout);
}

bool OpenInBrowser(std::wstring_view page) {
    return FileExists(page) && (!browserHandler || browserHandler(NativePath(page)));
}

void SetBrowserHandler(ShellHandler handler) {
    browserHandler = std::move(handler);
}

std::vector<std::string> DesktopBrowser() {
    // $BROWSER lists commands to try, separated by colons.
    const char* listed = std::getenv("BROWSER");
    std::istringstream commands(listed ? listed : "");
    for (std::string command; std::getline(commands, command, ':');)
        if (auto words = Words(command); !words.empty() && IsProgram(words[0])) return words;
    // The opener alone is not enough: xdg-mime must also name a program for HTML. Words makes an
    // answer of white space count as none.
    if (IsProgram("xdg-open") && IsProgram("xdg-mime") &&
        !Words(OutputOf("xdg-mime query default text/html 2>/dev/null")).empty())
        return {"xdg-open"};
    if (IsProgram("x-www-browser")) return {"x-www-browser"};
    return {};
}

bool StartDesktopBrowser(const std::string& nativePath) {
    std::vector<std::string> command = DesktopBrowser();
    if (command.empty()) return false;
    bool placed = false;
    // The command is already split into words, so a path with spaces stays one argument:
    // "--page=%s" becomes "--page=/tmp/my page.html". Without a placeholder the path goes last.
    for (std::string& word : command)
        if (const size_t at = word.find("%s"); at != std::string::npos) {
            word.replace(at, 2, nativePath);
            placed = true;
        }
    if (!placed) command.push_back(nativePath);
    return StartDetached(command);
}

std::wstring ComputerName() {
    char name[256] = {};
    // The last byte is kept out of reach and stays zero, so a name cut short is still terminated.
    gethostname(name, sizeof name - 1);
    // "pc-7.home.lan" gives "PC-7".
    return ToUpper(Before(FromUtf8(name), L"."));
}

std::wstring ExecutableName() {
    return FileStem(FromUtf8(program_invocation_short_name));
}

int ProcessId() {
    return getpid();
}

int ThreadId() {
    return gettid();
}

}  // namespace os
