// The program as a user meets it: --help, --version, a bad command line, and the content
// found from where the program itself lies (installed layout) and nowhere else.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine_io/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// What a run left behind. The exit code stays -1 when the pipe could not be opened or when the
// shell did not end by a normal exit, so it can't be mistaken for the codes 0, 1 and 2 the tests
// expect.
struct Outcome {
    std::string out;
    std::string err;
    int exitCode = -1;
};

// A file that can't be opened reads as an empty string, not as an error.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `program args` with `input` on standard input, keeping both output streams apart.
Outcome RunProgram(const fs::path& program, const std::string& args,
                   const std::string& input = "") {
    // Holds the input and the error text for this one run and must live until the error file has
    // been read at the end.
    TempDir io;
    const fs::path in = io.Path() / "in", err = io.Path() / "err";
    // The unnamed stream closes here, so the shell finds the whole input when it opens the file.
    std::ofstream(in) << input;
    // A pipe opened for reading carries standard output alone, so the error stream goes to a file.
    // `args` is left unquoted for the shell to split: "-x --help" arrives as two arguments, and
    // callers have to quote the paths they pass.
    const std::string cmd =
        "'" + program.string() + "' " + args + " < '" + in.string() + "' 2> '" + err.string() + "'";
    Outcome o;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (pipe == nullptr) {
        return o;
    }
    char buf[4096];
    size_t n = 0;
    // Reads until the end of the output before the pipe is closed; closing earlier would cut the
    // text short and could stop a program that is still writing.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
        o.out.append(buf, n);
    }
    // Waits for the command to end, so the error file is complete when it is read below.
    const int status = ::pclose(pipe);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.err = ReadAll(err);
    return o;
}

TEST(Program, ProfileRecordsEveryFrameAndPrintsPercentilesAtExit) {
    TempDir dir;
    const fs::path file = dir.Path() / "profile.tsv";
    const Outcome o = RunProgram(QUILLORY_BINARY,
                                 "--headless --data-dir '" + (dir.Path() / "data").string() +
                                     "' --profile '" + file.string() + "' --script -",
                                 "frames 5\nquit\n");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    std::ifstream in(file);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    // Five frames give six lines, and the last of them, lines[5], carries frame number 5: frames
    // are counted from 1.
    ASSERT_EQ(lines.size(), 6u) << "a header and one line a frame";
    EXPECT_EQ(lines[0], "frame\tupdate_ms\tdraw_ms\ttriangles\tdraw_calls");
    EXPECT_EQ(lines[5].rfind("5\t", 0), 0u) << lines[5];
    EXPECT_NE(o.err.find("profile: 5 frames"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("frame CPU ms   p50"), std::string::npos) << o.err;
    // The path given is an existing folder, so the profile can't be opened. That ends with 2, the
    // same code as a bad command line.
    EXPECT_EQ(
        RunProgram(QUILLORY_BINARY, "--headless --profile '" + dir.Path().string() + "'").exitCode,
        2)
        << "a folder is no profile file";
}

TEST(Program, HelpExplainsEveryOptionOnStandardOutput) {
    // The third form shows that help also works after another option.
    for (const char* flag : {"--help", "-h", "--headless --help"}) {
        const Outcome o = RunProgram(QUILLORY_BINARY, flag);
        EXPECT_EQ(o.exitCode, 0) << flag;
        // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
        // with" check.
        EXPECT_EQ(o.out.rfind("usage: quillory", 0), 0u) << o.out;
        for (const char* option :
             {"--data-dir DIR", "--content DIR", "--settings FILE", "--seed N", "--window WxH",
              "--safe-area T,R,B,L", "--profile FILE", "--headless", "--script FILE|-",
              "--screenshot-dir DIR", "--lang CODE", "--version"}) {
            // Named in the synopsis and again on its own explained line.
            EXPECT_NE(o.out.find(std::string("\n  ") + option), std::string::npos) << option;
        }
        // Help that was asked for is a result, not an error, so the error stream stays empty.
        EXPECT_EQ(o.err, "");
    }
}

TEST(Program, VersionPrintsTheBuildVersion) {
    const Outcome o = RunProgram(QUILLORY_BINARY, "--version");
    EXPECT_EQ(o.exitCode, 0);
    // Compares the whole output, so an extra line or a missing line break fails too.
    EXPECT_EQ(o.out, std::string("quillory ") + QUILLORY_VERSION + "\n");
}

TEST(Program, BadCommandLineShowsTheUsageAndExitsWithTwo) {
    // In order: an unknown option, a stray word, an option without its value, a window size that
    // is refused, an unknown option ahead of --help, a language without its value and an unknown
    // language. The fifth shows that a later --help doesn't rescue a bad line.
    for (const char* args :
         {"--frobnicate", "play", "--seed", "--window 10x10", "-x --help", "--lang", "--lang xx"}) {
        const Outcome o = RunProgram(QUILLORY_BINARY, args);
        EXPECT_EQ(o.exitCode, 2) << args;
        EXPECT_EQ(o.out, "") << args;
        EXPECT_NE(o.err.find("usage: quillory"), std::string::npos) << args << ": " << o.err;
        EXPECT_NE(o.err.find("--help"), std::string::npos) << args;
    }
}

// --lang shows the run in that language (a region or script finds its table) and leaves the
// stored choice alone; an unknown code names the shipped ones.
TEST(Program, LangShowsTheRunInThatLanguageWithoutStoringIt) {
    TempDir data;
    // The runs below share one data folder, so a language stored by an earlier one would show up
    // in the last.
    const std::string dataDir = " --data-dir '" + data.Path().string() + "'";
    const auto language = [&dataDir](const std::string& flags) {
        const Outcome o = RunProgram(QUILLORY_BINARY, "--headless --script -" + dataDir + flags,
                                     "frames 2\nstate\nquit\n");
        // The key with its quotes and colon is 11 characters long, so the value starts at `at +
        // 11`. Nine characters are enough for the longest value expected, "zh-Hans" with its
        // quotes. A failed run gives "exit N" instead, which matches no language and shows the
        // code in the report.
        const size_t at = o.out.find("\"language\":");
        return o.exitCode == 0 && at != std::string::npos ? o.out.substr(at + 11, 9)
                                                          : "exit " + std::to_string(o.exitCode);
    };
    // The closing quote is part of the comparison, so a longer code that merely begins with "de"
    // would not pass.
    EXPECT_EQ(language(" --lang de").substr(0, 4), "\"de\"");
    EXPECT_EQ(language(" --lang zh-TW").substr(0, 9), "\"zh-Hans\"");
    // Capitals make no difference, and the bare language finds its regional table.
    EXPECT_EQ(language(" --lang PT").substr(0, 7), "\"pt-BR\"");
    // Has to come after the runs with --lang, as it looks for traces of them in the same folder.
    EXPECT_EQ(language("").substr(0, 4), "\"en\"") << "no --lang was stored";

    const Outcome bad = RunProgram(QUILLORY_BINARY, "--headless --lang klingon");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--lang takes a shipped language: en es pt-BR"), std::string::npos)
        << bad.err;
}

// A copy of the program in a prefix of its own, the way `cmake --install` lays it out.
class InstalledLayout : public ::testing::Test {
protected:
    // Copies the binary, so that it really lies inside the prefix and looks for its content from
    // there. One call per test: copying onto an existing file throws.
    fs::path Install() {
        fs::create_directories(prefix.Path() / "bin");
        const fs::path program = prefix.Path() / "bin" / "quillory";
        fs::copy_file(QUILLORY_BINARY, program);
        return program;
    }
    // The link target is made absolute first, because a relative one would be resolved from the
    // folder that holds the link. It also throws here if the content folder is missing.
    void ShipContent() {
        fs::create_directories(prefix.Path() / "share" / "quillory");
        fs::create_directory_symlink(fs::canonical(QUILLORY_CONTENT_DIR),
                                     prefix.Path() / "share" / "quillory" / "content");
    }
    // Kept apart from `data`, so nothing the program saves can land in the layout under test.
    TempDir prefix;
    TempDir data;
};

TEST_F(InstalledLayout, FindsItsSharedContentWithoutFlags) {
    const fs::path program = Install();
    ShipContent();
    const Outcome o =
        RunProgram(program, "--headless --data-dir '" + data.Path().string() + "' --script -",
                   "wait 3\nstate\n");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find("\"scene\":\"MainScene\""), std::string::npos) << o.out;
}

TEST_F(InstalledLayout, WithoutContentItStopsWithAClearMessage) {
    const fs::path program = Install();
    // A checkout-like folder right beside the prefix must not be taken for content.
    fs::create_directory_symlink(fs::canonical(QUILLORY_CONTENT_DIR), prefix.Path() / "content");
    const Outcome o = RunProgram(
        program, "--headless --data-dir '" + data.Path().string() + "' --script -", "state\n");
    // A start without content ends with 1, unlike the 2 of a bad command line.
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("no content folder found (use --content DIR)"), std::string::npos)
        << o.err;
}

}  // namespace
