// Entry point of every QML test runner: Qt Quick Test finds tst_*.qml in QUICK_TEST_SOURCE_DIR.
#include <QtQuickTest/quicktest.h>

QUICK_TEST_MAIN(corvane)
