#pragma once
// Base of the main program's database tests: a fresh database per test and
// engine, the data module connected to it, and a window registry.
#include "main/data/TDATALAR.h"
#include "main/shell/WindowRegistry.h"
#include "support/TestDatabase.h"

#include <memory>

namespace ostrivo::test {

class DataModuleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data = std::make_unique<TDATALAR>();
        data->setConnectionSettings(testDb->settings());
        ASSERT_TRUE(data->database().openApplication().ok());
        windows = std::make_unique<WindowRegistry>();
    }
    void TearDown() override
    {
        windows.reset();  // windows hold on to the data module
        data.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<TDATALAR> data;
    std::unique_ptr<WindowRegistry> windows;
};

} // namespace ostrivo::test
