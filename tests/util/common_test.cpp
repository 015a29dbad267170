// Tamsel::Common.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "util/common.h"

namespace Tamsel {
namespace {

// Checks a set of independent static helpers: parity, URL escaping, MD5, file counting, squared
// distance, layers and opening links. Most are pure functions compared with fixed values. The
// others need surroundings: file counting works in a temporary directory made for each test,
// layers need a live engine to create objects in, and link opening is judged by the log lines it
// leaves behind.
TEST(CommonTest, Parity) {
    // In C++ -3 % 2 is -1, so a test for a remainder equal to 1 would call this number even.
    EXPECT_TRUE(Common::IsOdd(-3));
    EXPECT_TRUE(Common::IsOdd(1));
    EXPECT_FALSE(Common::IsOdd(0));
    EXPECT_TRUE(Common::IsEven(0));
    EXPECT_TRUE(Common::IsEven(-2));
    EXPECT_FALSE(Common::IsEven(-1));
    EXPECT_TRUE(Common::IsOdd(INT32_MAX));
    // The smallest int has no positive counterpart, so taking its absolute value first would
    // overflow.
    EXPECT_TRUE(Common::IsEven(INT32_MIN));
}

// Letters, digits and - _ . ~ pass through, and other bytes become % and two hex digits. A space
// turns into %20, not +, so a real plus sign must become %2B to stay distinct.
TEST(CommonTest, EscapeURL) {
    EXPECT_EQ(Common::EscapeURL("hello world"), "hello%20world");
    EXPECT_EQ(Common::EscapeURL("a+b"), "a%2Bb");
    EXPECT_EQ(Common::EscapeURL("a + b"), "a%20%2B%20b");
    EXPECT_EQ(Common::EscapeURL("AZaz09-_.~"), "AZaz09-_.~");
    EXPECT_EQ(Common::EscapeURL("x=1&y=/?#"), "x%3D1%26y%3D%2F%3F%23");
    EXPECT_EQ(Common::EscapeURL("line\nbreak"), "line%0Abreak");
    EXPECT_EQ(Common::EscapeURL("caf\xC3\xA9"), "caf%C3%A9");  // UTF-8 bytes, upper-case hex
    EXPECT_EQ(Common::EscapeURL(""), "");
}

TEST(CommonTest, MD5OfTheRfc1321TestSuite) {
    // RFC 1321, appendix A.5, in upper case; the empty string is the game's special case.
    EXPECT_EQ(Common::CreateMD5("a"), "0CC175B9C0F1B6A831C399E269772661");
    EXPECT_EQ(Common::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Common::CreateMD5("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
    EXPECT_EQ(Common::CreateMD5("abcdefghijklmnopqrstuvwxyz"), "C3FCD3D76192E4007DFB496CCA67E13B");
    // 62 characters leave no room in a 64-byte block for the padding byte and the 8-byte length,
    // so a second block is hashed.
    EXPECT_EQ(Common::CreateMD5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "D174AB98D277D9F5A5611C2C9F419D9F");
    // 80 characters, so the message itself runs over into a second block.
    EXPECT_EQ(Common::CreateMD5("1234567890123456789012345678901234567890123456789012345678901234"
                                "5678901234567890"),
              "57EDF4A22BE3C955AC49DA2E2107B67A");
}

// Plain MD5 has a digest for empty input too. CreateMD5 returns an empty string instead, so a
// caller cannot count on 32 characters.
TEST(CommonTest, MD5OfEmptyIsEmpty) {
    EXPECT_EQ(Common::CreateMD5(""), "");
}

// Padding needs 9 bytes: 55 + 9 fills a block exactly, while 56 + 9 = 65 spills into another. With
// 64 bytes the extra block holds nothing but padding.
TEST(CommonTest, MD5PaddingBoundaries) {
    // 55, 56 and 64 bytes straddle the padding block boundary. Known digests of runs of 'a'.
    EXPECT_EQ(Common::CreateMD5(std::string(56, 'a')), "3B0C8AC703F828B04C6C197006D17218");
    EXPECT_EQ(Common::CreateMD5(std::string(64, 'a')), "014842D480B571495A4A0363793F7367");
}

TEST(CommonTest, MD5HashesNonAsciiAsQuestionMarks) {
    // "é" (2 UTF-8 bytes) and "€" (3) and an emoji (4) are each one '?'.
    EXPECT_EQ(Common::CreateMD5("caf\xC3\xA9"), Common::CreateMD5("caf?"));
    EXPECT_EQ(Common::CreateMD5("\xE2\x82\xAC"), Common::CreateMD5("?"));
    EXPECT_EQ(Common::CreateMD5("\xF0\x9F\x98\x80!"), Common::CreateMD5("?!"));
    // Bytes that do not form a valid sequence count one by one, giving two question marks.
    EXPECT_EQ(Common::CreateMD5("\xFF\xFE"), Common::CreateMD5("??"));  // stray bytes
    EXPECT_EQ(Common::CreateMD5("?"), "D1457B72C3FB323A2671125AEF3EAB5D");
}

class FileCountTest : public ::testing::Test {
protected:
    // The random number in the directory name keeps test runs in the same temporary folder apart.
    // Creating `sub.json` makes its parent as well, so the files can be written straight after.
    void SetUp() override {
        std::random_device rd;
        dir =
            std::filesystem::temp_directory_path() / ("quillory_filecount_" + std::to_string(rd()));
        std::filesystem::create_directories(dir / "sub.json");
        for (const char* name : {"a.json", "b.json", "c.txt", "d.JSON", "e", "f.jsonl", ".json"}) {
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before anything counts it.
            std::ofstream(dir / name) << "x";
        }
        std::ofstream(dir / "sub.json" / "inner.json") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// The name .json counts although std::filesystem gives a name with just a leading dot an empty
// extension. The text from the dot onwards is what matters here, and it needs only to contain the
// pattern, so "json" without a dot finds the same four files.
TEST_F(FileCountTest, CountsFilesWhoseExtensionContains) {
    // a.json, b.json, f.jsonl and .json; not the directory sub.json or its contents, and the
    // match is case-sensitive.
    EXPECT_EQ(Common::GetFileCount(dir.string(), ".json"), 4);
    EXPECT_EQ(Common::GetFileCount(dir.string(), "json"), 4);
    EXPECT_EQ(Common::GetFileCount(dir.string(), ".JSON"), 1);
    EXPECT_EQ(Common::GetFileCount(dir.string(), "txt"), 1);
    EXPECT_EQ(Common::GetFileCount(dir.string(), ".png"), 0);
}

// A path that cannot be listed counts as 0 and does not throw, whether it is absent or names a
// file.
TEST_F(FileCountTest, MissingDirectoryIsZero) {
    EXPECT_EQ(Common::GetFileCount((dir / "missing").string(), ".json"), 0);
    EXPECT_EQ(Common::GetFileCount((dir / "a.json").string(), ".json"), 0);  // a file, not a dir
}

// No root is taken: 3 and 4 give 9 + 16 = 25, and 1, 1 and 2 give 6. Code that compares the result
// with a range must square the range first.
TEST(CommonTest, DistancesAreSquared) {
    EXPECT_FLOAT_EQ(Common::Distance(engine::Vec3{0, 0, 0}, engine::Vec3{3, 4, 0}), 25.0f);
    EXPECT_FLOAT_EQ(Common::Distance(engine::Vec3{1, 1, 1}, engine::Vec3{0, 0, -1}), 6.0f);
    EXPECT_FLOAT_EQ(Common::Distance(engine::Vec2{0, 0}, engine::Vec2{-3, 4}), 25.0f);
}

TEST(CommonTest, SetLayerRecursivelyReachesEveryObjectBelowAndNoOther) {
    // Has to exist before the first Create and outlive the objects used below.
    engine::Engine engine;
    engine::GameObject* outside = engine::GameObject::Create("Outside");
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child", root);
    engine::GameObject* grandchild = engine::GameObject::Create("Grandchild", child);
    engine::GameObject* sibling = engine::GameObject::Create("Sibling", root);
    // An inactive child must get the layer too, so the walk may not skip objects that are switched
    // off.
    sibling->SetActive(false);

    Tamsel::Common::SetLayerRecursively(root, 5);
    for (engine::GameObject* obj : {root, child, grandchild, sibling}) {
        EXPECT_EQ(obj->layer(), 5) << obj->name();
    }
    EXPECT_EQ(outside->layer(), 0);
    Tamsel::Common::SetLayerRecursively(nullptr, 3);  // nothing to set, and no crash
}

TEST(CommonTest, OpenUrlLogsTheRequest) {
    engine::Debug::SetEcho(false);
    Common::OpenUrl("https://example.com/a?b=c");
    EXPECT_TRUE(engine::Debug::Contains("Common:: OpenUrl https://example.com/a?b=c"));
    engine::Debug::SetEcho(true);
}

// A link with a name and password is refused, and the refusal shows neither.
TEST(CommonTest, APasswordInALinkIsNeverOpenedNorLogged) {
    engine::Debug::SetEcho(false);
    for (const char* url : {"https://player:hunter2@example.com/a", "http://:hunter2@example.com",
                            "https://example.com:hunter2@evil.example/"}) {
        engine::Debug::ClearCaptured();
        Common::OpenUrl(url);
        EXPECT_FALSE(engine::Application::IsSafeURL(url)) << url;
        EXPECT_TRUE(engine::Debug::Contains("Refused to open")) << url;
        for (const std::string& line : engine::Debug::CapturedTexts()) {
            EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        }
    }
    engine::Debug::SetEcho(true);
}

TEST(CommonTest, OnlySafeLinksReachTheOpener) {
    engine::Debug::SetEcho(false);
    const struct {
        std::string url;
        bool safe;
    } cases[] = {
        {"https://example.com/a?b=c", true},
        {"HTTP://example.com", true},
        {"mailto:feedback@quillory.example?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https:example.com", false},
        {"https://", false},
        {"http://@", false},
        {"https://:8080/", false},
        {"https://[::1]/", true},
        {"example.com", false},
        {"", false},
        {std::string("https://example.com/\0file:///etc/passwd", 38), false},
        {"https://example.com/\n", false},
        {"https://example.com/\x7f", false},
        {"https://example.com/" + std::string(2048 - 20, 'a'), true},
        {"https://example.com/" + std::string(2 * 1024 * 1024, 'a'), false},
    };
    for (const auto& c : cases) {
        engine::Debug::ClearCaptured();
        Common::OpenUrl(c.url);
        EXPECT_EQ(engine::Application::IsSafeURL(c.url), c.safe) << c.url.substr(0, 60);
        EXPECT_EQ(engine::Debug::Contains("Refused to open"), !c.safe) << c.url.substr(0, 60);
        EXPECT_EQ(engine::Debug::Contains("Common:: OpenUrl"), c.safe) << c.url.substr(0, 60);
        if (!c.safe) {
            ASSERT_EQ(engine::Debug::Captured().size(), 1u) << "one line, whatever the link";
            EXPECT_LT(engine::Debug::Captured()[0].text.size(), 250u) << "never the raw link";
        }
    }
    engine::Debug::SetEcho(true);
}

}  // namespace
}  // namespace Tamsel
