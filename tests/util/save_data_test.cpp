// SaveData over real prefs in a temporary folder: encoding of booleans, read-back results,
// and durability across a close and reopen (what a restart does).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/player_prefs.h"
#include "util/save_data.h"

namespace {

using Tamsel::Save::SaveData;

// Runs SaveData against a PlayerPrefs store in a randomly named temporary folder, so that tests do
// not meet each other's saved values. The store is opened through static calls: SetUp opens it
// before the test body, and TearDown closes it before the folder is deleted. Restart closes and
// reopens the same folder, so reads after it depend on what the close left there.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("quillory-savedata-" + std::to_string(std::random_device{}()));
        engine::PlayerPrefs::Open(dir);
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    void Restart() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dir);
    }
    std::filesystem::path dir;
};

TEST_F(SaveDataTest, BooleansAreOneAndZeroAndOnlyOneReadsTrue) {
    EXPECT_TRUE(SaveData::GetBool("MISSING", true));
    EXPECT_FALSE(SaveData::GetBool("MISSING", false));
    SaveData::SetInt("K", 2);
    EXPECT_FALSE(SaveData::GetBool("K", true)) << "2 is not true";
    EXPECT_TRUE(SaveData::SetBool("K", true));
    EXPECT_EQ(SaveData::GetInt("K", 0), 1);
    EXPECT_FALSE(SaveData::SetBool("K", false));
    // The default 5 differs from the stored 0, so a lost write cannot pass for a saved false.
    EXPECT_EQ(SaveData::GetInt("K", 5), 0);
}

TEST_F(SaveDataTest, SetsReturnTheValueReadBackAndSurviveARestart) {
    EXPECT_EQ(SaveData::SetInt("SAVED_LEVEL_CH1", 7), 7);
    EXPECT_FLOAT_EQ(SaveData::SetFloat("F", 0.25f), 0.25f);
    EXPECT_EQ(SaveData::SetString("S", "hello"), "hello");
    SaveData::SetBool("OPTION_MUSIC", false);
    Restart();
    EXPECT_EQ(SaveData::GetInt("SAVED_LEVEL_CH1", 0), 7);
    EXPECT_FLOAT_EQ(SaveData::GetFloat("F", 0), 0.25f);
    EXPECT_EQ(SaveData::GetString("S", ""), "hello");
    // Read with the opposite default, for the same reason.
    EXPECT_FALSE(SaveData::GetBool("OPTION_MUSIC", true));
}

}  // namespace
