// The test programs' main: a run context for the tests that use the run's services without
// an engine. Every engine a test makes brings a fresh context of its own on top of it.
#include <gtest/gtest.h>

#include "engine/context.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Context context;
    return RUN_ALL_TESTS();
}
