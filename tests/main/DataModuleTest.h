#pragma once
// Base of the main program's database tests: a fresh database per test and
// engine, the data module connected to it, and a window registry.
#include "main/data/TDATALAR.h"
#include "main/shell/Wiring.h"
#include "main/ui/WindowRegistry.h"
#include "support/TestDatabase.h"

#include <memory>

namespace ostrivo::test {

// The data module connected to the database of `settings`, and a window registry.
struct ConnectedDataModule {
    explicit ConnectedDataModule(const db::ConnectionSettings &settings)
        : data(std::make_unique<TDATALAR>()), windows(std::make_unique<WindowRegistry>())
    {
        wireNavigation(*data, *windows);
        data->setConnectionSettings(settings);
        opened = data->database().openApplication();
    }
    ~ConnectedDataModule() { windows.reset(); }  // windows hold on to the data module

    std::unique_ptr<TDATALAR> data;
    std::unique_ptr<WindowRegistry> windows;
    db::Status opened;
};

class DataModuleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ConnectedDataModule module(testDb->settings());
        ASSERT_TRUE(module.opened.ok()) << module.opened.message().toStdString();
        data = std::move(module.data);
        windows = std::move(module.windows);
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
