#pragma once
// Runs a built program (the client, a tool) to its end as a child process, through the shell,
// with standard output and standard error caught in files of a folder; for the tests of the
// programs' command lines and exit codes.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace noxtest {

struct ProcessResult {
    int code = -1;  // the exit code (124 when stopped by the time bound); -1 when it did not exit
    std::string out, err;
};

// The argument in single quotes for the shell, quotes inside kept.
inline std::string ShellQuote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs program with args; its output goes through files in folder (which must exist). A
// program still running after two minutes is stopped (coreutils timeout), so a run that
// would not end fails its test instead of hanging the suite.
inline ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                                const std::filesystem::path& folder) {
    std::string command = "timeout -k 5 120 " + ShellQuote(program);
    for (const std::string& a : args) command += " " + ShellQuote(a);
    const auto out = folder / "stdout.txt", err = folder / "stderr.txt";
    command += " < /dev/null > " + ShellQuote(out.string()) + " 2> " + ShellQuote(err.string());
    const int status = std::system(command.c_str());
    ProcessResult r;
    r.code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadText(out);
    r.err = ReadText(err);
    return r;
}

inline std::string ClientPath() { return std::string(NOX_BINARY_DIR) + "/app/noxclient"; }
inline std::string PackToolPath() { return std::string(NOX_BINARY_DIR) + "/tools/nox-pack"; }
// The demo game as the build lays it out.
inline std::string DemoPackagePath() { return std::string(NOX_BINARY_DIR) + "/package"; }

}  // namespace noxtest
