/*
 * Checks the lookup between layer numbers and names in both directions, in one test whose steps
 * build on each other because the table is static.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerNames.h"

namespace {

using eng::LayerNames;

TEST(LayerNamesTest, NamesFindTheirLayersAndNothingElseDoes) {
    LayerNames::Set(30, "Scratch");
    LayerNames::Set(31, "Other");
    // Numbers outside the table are ignored without harm: neither lookup finds these two
    // afterwards.
    LayerNames::Set(40, "OutOfRange");
    LayerNames::Set(-1, "Negative");
    EXPECT_EQ(LayerNames::NameToLayer("Scratch"), 30);
    EXPECT_EQ(LayerNames::LayerToName(31), "Other");
    for (const char* missing : {"OutOfRange", "Negative", "scratch", ""})
        EXPECT_EQ(LayerNames::NameToLayer(missing), -1) << missing;
    EXPECT_EQ(LayerNames::LayerToName(40), "");
    EXPECT_EQ(LayerNames::LayerToName(-3), "");

    LayerNames::Set(31, "Scratch");  // a name on two layers: the lower layer answers
    EXPECT_EQ(LayerNames::NameToLayer("Scratch"), 30);
    LayerNames::Set(30, "");
    EXPECT_EQ(LayerNames::NameToLayer("Scratch"), 31) << "clearing a name frees it";
    // This also leaves the static table without the test's names.
    LayerNames::Set(31, "");
    EXPECT_EQ(LayerNames::NameToLayer("Scratch"), -1);
}

}  // namespace
