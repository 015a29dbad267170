// SystemInfo: the hash against published vectors (block-boundary lengths included) and the
// identifier derivation against its sources.
#include "engine/system_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/system_info_sha256.h"
#include "engine_io/temp_dir.h"

namespace {

struct HashCase {
    std::string input;
    const char* digest;
};

TEST(Sha256Test, MatchesKnownDigests) {
    // Padding adds one marker byte and an 8-byte length: 55 + 1 + 8 = 64 fills one block exactly,
    // while 56 spills into a second. At 64 bytes the data fills its block and the padding takes
    // one of its own. A million bytes is 15625 full blocks, which exercises the state carried from
    // block to block.
    const HashCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // 55 and 56 bytes: the length just fits / no longer fits in the last block.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        // Names a failing case by its length, as the inputs run up to a million characters.
        SCOPED_TRACE("length " + std::to_string(c.input.size()));
        EXPECT_EQ(engine::Sha256Hex(c.input), c.digest);
    }
}

class DeviceIdentifierTest : public ::testing::Test {
protected:
    // Files go straight into the temp folder, so there are no parent folders to create. The
    // returned path can be handed on as a candidate source.
    std::filesystem::path WriteFile(const std::string& name, const std::string& contents) {
        const auto path = dir.Path() / name;
        std::ofstream(path) << contents;
        return path;
    }

    TempDir dir;
};

constexpr const char* kMachineId = "0123456789abcdef0123456789abcdef";
// The expected identifiers are literals rather than calls to Sha256Hex, so a change in either the
// hash or what is fed to it fails the tests.
constexpr const char* kHashOfMachineId =
    "4b2b73b3fea7962eaaf0c3a13de84f0bf67d6f37fbaefcc8502bab59648fb768";
constexpr const char* kHashOfHost =
    "310ec7b8b5393ab4d0b22fd732b0b73c107e7859fac3372f542b76823e68bfaf";

TEST_F(DeviceIdentifierTest, HashesTheFirstValidMachineIdNeverTheRawId) {
    // Candidates are tried in order, and the first two drop out for different reasons: one file is
    // absent, the other holds text that is not an id. The host name is passed too but must not be
    // used, because the third candidate is valid.
    const auto missing = dir.Path() / "missing";
    const auto garbage = WriteFile("garbage", "uninitialized\n");
    const auto good = WriteFile("machine-id", std::string(kMachineId) + "\n");
    const std::string id =
        engine::SystemInfo::DeviceIdentifierFrom({missing, garbage, good}, "somehost");
    EXPECT_EQ(id, kHashOfMachineId);
    // The raw id has 32 characters and would fit inside a 64-character result, so its absence is
    // checked separately.
    EXPECT_EQ(id.find(kMachineId), std::string::npos);
}

TEST_F(DeviceIdentifierTest, FallsBackToTheHostName) {
    // A file that exists but holds no valid id counts as no source, which leaves the host name as
    // the input.
    const auto empty = WriteFile("empty", "");
    EXPECT_EQ(engine::SystemInfo::DeviceIdentifierFrom({empty}, "somehost"), kHashOfHost);
}

TEST(SystemInfoTest, LiveValuesAreUsable) {
    const std::string id = engine::SystemInfo::DeviceUniqueIdentifier();
    // SHA-256 gives 32 bytes, written as two hex digits each. The actual value depends on the
    // machine, so only its length and its stability between calls are checked.
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id, engine::SystemInfo::DeviceUniqueIdentifier());
    EXPECT_FALSE(engine::SystemInfo::DeviceModel().empty());
    EXPECT_FALSE(engine::SystemInfo::OperatingSystem().empty());
    EXPECT_EQ(engine::SystemInfo::Version(), QUILLORY_VERSION);
}

}  // namespace
