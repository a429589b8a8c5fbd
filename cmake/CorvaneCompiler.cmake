# Compiler settings shared by every target: warnings, ccache, precompiled Qt headers.

# Compilers and linkers allocate a few hundred megabytes each in small pieces. Asking glibc to
# back its heap with transparent huge pages (where the kernel grants them on request) spares
# them about a tenth of their time in page faults and TLB misses; a glibc that does not know
# the setting ignores it. Set through env, which starts in a millisecond where `cmake -E env`
# takes fifty, once per compile.
set(CORVANE_MALLOC_TUNABLES "GLIBC_TUNABLES=glibc.malloc.hugetlb=1")
find_program(CORVANE_ENV_PROGRAM env REQUIRED)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CORVANE_ENV_PROGRAM}" ${CORVANE_MALLOC_TUNABLES})
    find_program(CCACHE_PROGRAM ccache)
    if(CCACHE_PROGRAM)
        # Precompiled headers need these sloppiness settings or ccache never hits.
        list(APPEND CMAKE_CXX_COMPILER_LAUNCHER
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${CCACHE_PROGRAM})
    endif()
endif()
if(NOT CMAKE_CXX_LINKER_LAUNCHER)
    set(CMAKE_CXX_LINKER_LAUNCHER "${CORVANE_ENV_PROGRAM}" ${CORVANE_MALLOC_TUNABLES})
endif()

add_library(corvane_warnings INTERFACE)
target_compile_options(corvane_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(corvane_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)

# lld links several times faster than the default linker; used unless the linker flags already
# name a linker. clang is handed the lld of its own release by path, as clang-16 alone does not
# find ld.lld-16; GCC uses lld where an ld.lld is on the PATH, else its default linker.
if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=|--ld-path=")
    include(CheckLinkerFlag)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        string(REGEX MATCH "^[0-9]+" clang_major "${CMAKE_CXX_COMPILER_VERSION}")
        find_program(CORVANE_LLD NAMES ld.lld-${clang_major} ld.lld)
        if(CORVANE_LLD)
            check_linker_flag(CXX "--ld-path=${CORVANE_LLD}" CORVANE_HAVE_LLD)
            set(corvane_lld_option "--ld-path=${CORVANE_LLD}")
        endif()
    else()
        check_linker_flag(CXX -fuse-ld=lld CORVANE_HAVE_LLD)
        set(corvane_lld_option -fuse-ld=lld)
    endif()
    if(CORVANE_HAVE_LLD)
        add_link_options(${corvane_lld_option})
    endif()
endif()

# Some libraries' pkg-config flags bring -pthread; giving it to every target keeps the compile
# options alike, so all libraries can share one precompiled header.
add_compile_options(-pthread)

# A sanitizer build for finding memory and undefined-behaviour faults:
#   cmake -DCORVANE_SANITIZE="address;undefined" …   (AddressSanitizer also finds leaks)
# Leaks inside outside libraries are suppressed through cmake/lsan.supp; ours never are.
set(CORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with: address, undefined, leak")
if(CORVANE_SANITIZE)
    list(JOIN CORVANE_SANITIZE "," corvane_sanitizers)
    add_compile_options(-fsanitize=${corvane_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=${corvane_sanitizers})
endif()

# Under ThreadSanitizer every program links ThreadSanitizerClone.cpp, without which the runtime
# aborts in each process that starts a QProcess (see that file). Added once all targets exist.
function(_corvane_link_thread_sanitizer_clone directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES corvane_thread_sanitizer_clone)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _corvane_link_thread_sanitizer_clone("${subdirectory}")
    endforeach()
endfunction()
if("thread" IN_LIST CORVANE_SANITIZE)
    add_library(corvane_thread_sanitizer_clone OBJECT
        "${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizerClone/ThreadSanitizerClone.cpp")
    set_target_properties(corvane_thread_sanitizer_clone PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}"
        CALL _corvane_link_thread_sanitizer_clone "${CMAKE_SOURCE_DIR}")
endif()

# libFuzzer executables for the parsers of outside input (Tests/Fuzz): -DCORVANE_FUZZ=ON, clang
# only. Every target is built with the fuzzer's coverage, not only the parsers' libraries, so
# that all of them still share one precompiled header (clang refuses a header built with other
# sanitizer options). Programs other than the fuzzers link the sanitizer runtime's empty
# coverage hooks; the fuzzers link libFuzzer itself.
option(CORVANE_FUZZ "Build the fuzz harnesses with libFuzzer (clang)" OFF)
if(CORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "CORVANE_FUZZ needs clang (libFuzzer)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

# No line tables in the default build, for code whose backtraces nobody reads: Qt's generated
# glue (moc output, QML type registrations, compiled QML and its loaders), where writing them
# took about a tenth of the compile time, and the tests. A Debug build keeps them.
set(CORVANE_NO_LINE_TABLES $<$<CONFIG:RelWithDebInfo>:-g0>)

# corvane_generated_units(<target> <source>...): generated units of a target go without them.
function(corvane_generated_units target)
    set_property(SOURCE ${ARGN} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
        ${CORVANE_NO_LINE_TABLES})
endfunction()

# One precompiled header for the libraries, built once and reused by every library: they
# differ only in macros and include folders that the header does not depend on.
set(CORVANE_PCH_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QMap>
    <QtCore/QVariant> <QtCore/QDateTime> <QtCore/QJsonObject> <QtCore/QJsonArray>
    <QtCore/QJsonDocument> <QtCore/QTimer> <QtCore/QUuid> <QtCore/QUrl>
    <QCoro/QCoroTask> <optional> <variant> <functional> <memory> <tuple> <coroutine>)
add_library(corvane_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/empty.cpp")
target_link_libraries(corvane_pch PRIVATE corvane_warnings Qt6::Core QCoro6::Core)
target_precompile_headers(corvane_pch PRIVATE ${CORVANE_PCH_HEADERS})
set_target_properties(corvane_pch PROPERTIES AUTOMOC OFF)

# The libraries that draw with Qt Quick spend about a second of each unit in its headers: they
# share a second header with those added.
set(CORVANE_QUICK_PCH_HEADERS ${CORVANE_PCH_HEADERS}
    <QtGui/QColor> <QtGui/QImage> <QtQml/QQmlEngine> <QtQml/QQmlComponent> <QtQuick/QQuickItem>
    <QtQuick/QQuickWindow>)
add_library(corvane_quick_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/empty.cpp")
target_link_libraries(corvane_quick_pch PRIVATE corvane_warnings Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick QCoro6::Core)
target_precompile_headers(corvane_quick_pch PRIVATE ${CORVANE_QUICK_PCH_HEADERS})
set_target_properties(corvane_quick_pch PROPERTIES AUTOMOC OFF)

# Headers are included by their library's name ("CorvaneModels/Layout/NotchLayout.h"), so one
# path can never resolve into two libraries.
set(CORVANE_INCLUDE_ROOT "${CMAKE_SOURCE_DIR}/Sources")

# corvane_library(NAME [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library made of every source under the calling folder.
function(corvane_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    # An Engine folder holds engine libraries, built apart by corvane_engine().
    list(FILTER sources EXCLUDE REGEX "/Engine/[^/]*$")
    set(implementation ${sources})
    list(FILTER implementation INCLUDE REGEX "\\.cpp$")
    if(NOT implementation)
        # Header-only so far: still usable by its dependants.
        add_library(${name} INTERFACE ${sources})
        target_include_directories(${name} INTERFACE "${CORVANE_INCLUDE_ROOT}")
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CORVANE_INCLUDE_ROOT}")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE corvane_warnings ${ARG_PRIVATE_LIBS})
    if("Qt6::Quick" IN_LIST ARG_PUBLIC_LIBS OR "Qt6::Quick" IN_LIST ARG_PRIVATE_LIBS)
        target_precompile_headers(${name} REUSE_FROM corvane_quick_pch)
    else()
        target_precompile_headers(${name} REUSE_FROM corvane_pch)
    endif()
endfunction()

