// Part of every Qt Test source, through the test folder's precompiled header: QTEST_MAIN and
// its siblings register the test class with the shared main() of TestMain.cpp instead of
// defining main() themselves, so one program holds a folder's test classes and runs the one
// named by its first argument. What each macro sets up (the application object, initMain(),
// the source path for QFINDTESTDATA) is unchanged.
#pragma once

#include <QtTest/QTest>

namespace CorvaneTestMain {

/// Runs one test class as Qt Test's own main() would, with the program's remaining arguments.
using Entry = int (*)(int argc, char **argv);

/// Adds a test class under its class name and its source file's name (tst_X); returns true.
bool registerTest(const char *className, const char *sourceFile, Entry entry);

} // namespace CorvaneTestMain

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN

// The body of Qt's main(), in a function of the test's own file; `setup` creates the application.
// The names carry a counter so that several test files can share one compiled unit.
#define CORVANE_REGISTER_TEST(TestObject, setup) CORVANE_REGISTER_TEST_AS(TestObject, setup, __COUNTER__)
#define CORVANE_REGISTER_TEST_AS(TestObject, setup, id) CORVANE_REGISTER_TEST_ID(TestObject, setup, id)
#define CORVANE_REGISTER_TEST_ID(TestObject, setup, id)                                            \
    namespace {                                                                                    \
    int corvaneRunTest##id(int argc, char **argv)                                                  \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        setup                                                                                      \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    [[maybe_unused]] const bool corvaneTestRegistered##id =                                        \
        CorvaneTestMain::registerTest(#TestObject, __FILE__, corvaneRunTest##id);                  \
    }

#define QTEST_MAIN(TestObject) CORVANE_REGISTER_TEST(TestObject, QTEST_MAIN_SETUP())
#define QTEST_GUILESS_MAIN(TestObject) CORVANE_REGISTER_TEST(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define QTEST_APPLESS_MAIN(TestObject) CORVANE_REGISTER_TEST(TestObject, )
