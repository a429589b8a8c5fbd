// Included by every Quick Test setup's source in place of <QtQuickTest/quicktest.h>:
// QUICK_TEST_MAIN_WITH_SETUP registers the setup with the shared main() of QuickTestMain.cpp
// instead of defining main() itself, so one program holds a test group's setups and runs the one
// its first argument names. What the macro does for the run (the setup object, the source path)
// is unchanged.
#pragma once

#include <QtQuickTest/quicktest.h>

namespace CorvaneQuickTestMain {

/// Runs Qt Quick Test with one setup, as the setup's own main() would, with the program's
/// remaining arguments.
using Entry = int (*)(int argc, char **argv);

/// Adds a setup under its name; returns true.
bool registerSetup(const char *name, Entry entry);

} // namespace CorvaneQuickTestMain

#undef QUICK_TEST_MAIN_WITH_SETUP
#define QUICK_TEST_MAIN_WITH_SETUP(name, QuickTestSetupClass)                                    \
    namespace {                                                                                    \
    int corvaneRunQuickTest_##name(int argc, char **argv)                                          \
    {                                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        QuickTestSetupClass setup;                                                                 \
        return quick_test_main_with_setup(argc, argv, #name, nullptr, &setup);                     \
    }                                                                                              \
    [[maybe_unused]] const bool corvaneQuickTestRegistered_##name =                                \
        CorvaneQuickTestMain::registerSetup(#name, corvaneRunQuickTest_##name);                    \
    }
