// Entry point of every QML test runner, compiled once for all of them. Each ctest entry names
// its files with -input, where Qt Quick Test finds them; a program holding setups (the objects
// that hand a test's QML what it cannot make itself) is first told which one to run:
//
//   CorvanePanelUITests-Quick cards -input …/FocusCardTest.qml
//   CorvanePanelUITests-Quick -input …/tst_NotchDrawings.qml      (no setup)
#include "QuickTestRegistration.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct RegisteredSetup {
    std::string name;
    CorvaneQuickTestMain::Entry entry;
};

// A function-local list, so registrations from other files' static initialisers find it built.
std::vector<RegisteredSetup> &registry()
{
    static std::vector<RegisteredSetup> setups;
    return setups;
}

int listSetups(const char *program, const char *wanted)
{
    std::fprintf(stderr, "%s: no setup called %s\nSetups:\n", program, wanted);
    for (const RegisteredSetup &setup : registry())
        std::fprintf(stderr, "  %s\n", setup.name.c_str());
    return 2;
}

} // namespace

bool CorvaneQuickTestMain::registerSetup(const char *name, Entry entry)
{
    registry().push_back({name, entry});
    return true;
}

int main(int argc, char **argv)
{
    // Qt Quick Test's own arguments all begin with a dash.
    if (argc < 2 || argv[1][0] == '-')
        return quick_test_main(argc, argv, "corvane", nullptr);
    const char *wanted = argv[1];
    const RegisteredSetup *found = nullptr;
    for (const RegisteredSetup &setup : registry()) {
        if (setup.name != wanted)
            continue;
        if (found) {
            std::fprintf(stderr, "%s: more than one setup is called %s\n", argv[0], wanted);
            return 2;
        }
        found = &setup;
    }
    if (!found)
        return listSetups(argv[0], wanted);
    // The run sees the program's name and the arguments after the setup's, as if alone.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return found->entry(int(arguments.size()) - 1, arguments.data());
}
