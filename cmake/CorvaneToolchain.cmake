# clang 16 with lld is the project's compiler: GCC 12 miscompiles coroutines, which the code
# uses everywhere, and builds several times slower. Included before project(), it only fills
# in a default: a compiler chosen by the user (CC/CXX in the environment, CMAKE_CXX_COMPILER, a
# toolchain file or an existing build folder) is kept, and GCC stays usable that way.

if(DEFINED CMAKE_CXX_COMPILER OR DEFINED CMAKE_TOOLCHAIN_FILE
   OR DEFINED ENV{CXX} OR DEFINED ENV{CC})
    return()
endif()

find_program(CORVANE_DEFAULT_CXX NAMES clang++-16)
if(CORVANE_DEFAULT_CXX)
    set(CMAKE_CXX_COMPILER "${CORVANE_DEFAULT_CXX}" CACHE FILEPATH "C++ compiler")
else()
    message(WARNING "clang++-16 was not found (scripts/install-deps.sh installs it); "
                    "using the system's default C++ compiler")
endif()
