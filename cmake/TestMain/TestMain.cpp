// The main() of every test program: runs the one test class named by the first argument, so
// each class stays its own process and its own ctest entry.
//
//   CorvaneModelsTests tst_GridPacker [Qt Test arguments...]
#include "TestRegistration.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct RegisteredTest {
    std::string className;
    std::string fileName;
    CorvaneTestMain::Entry entry;
};

// A function-local list, so registrations from other files' static initialisers find it built.
std::vector<RegisteredTest> &registry()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}

std::string baseName(const char *path)
{
    std::string name(path);
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.find('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

int listTests(const char *program)
{
    std::fprintf(stderr, "Usage: %s <test> [Qt Test arguments]\nTests:\n", program);
    for (const RegisteredTest &test : registry())
        std::fprintf(stderr, "  %s (%s)\n", test.fileName.c_str(), test.className.c_str());
    return 2;
}

} // namespace

bool CorvaneTestMain::registerTest(const char *className, const char *sourceFile, Entry entry)
{
    registry().push_back({className, baseName(sourceFile), entry});
    return true;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return listTests(argv[0]);
    const char *wanted = argv[1];
    const RegisteredTest *found = nullptr;
    for (const RegisteredTest &test : registry()) {
        if (test.fileName != wanted && test.className != wanted)
            continue;
        if (found) {
            std::fprintf(stderr, "%s: more than one test is called %s\n", argv[0], wanted);
            return 2;
        }
        found = &test;
    }
    if (!found) {
        std::fprintf(stderr, "%s: no test called %s\n", argv[0], wanted);
        return listTests(argv[0]);
    }
    // The test sees the program's name and the arguments after its own, as if it were alone.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return found->entry(int(arguments.size()) - 1, arguments.data());
}
