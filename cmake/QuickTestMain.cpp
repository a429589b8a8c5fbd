// Entry point of every QML test runner, compiled once for all of them: each runner's ctest entry
// names its folder with -input, where Qt Quick Test finds the tst_*.qml files.
#include <QtQuickTest/quicktest.h>

int main(int argc, char **argv)
{
    return quick_test_main(argc, argv, "corvane", nullptr);
}
