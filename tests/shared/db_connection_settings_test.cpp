/*
 * Checks that gtest's PrintToString shows both db::Engine values by name.
 */
#include "shared/db/ConnectionSettings.h"

#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

TEST(EngineNames, TestOutputPrintsEnginesByName)
{
    EXPECT_EQ(::testing::PrintToString(db::Engine::SQLite), "SQLite");
    EXPECT_EQ(::testing::PrintToString(db::Engine::PostgreSQL), "PostgreSQL");
}

} // namespace
