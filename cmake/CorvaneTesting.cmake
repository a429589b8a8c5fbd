# The project's test functions. Every test runs headless: Qt's offscreen platform, a fixed
# locale and time zone, and no user settings of the machine it runs on.

# Everything a test program links in common, so they all share one precompiled header.
add_library(corvane_test_common INTERFACE)
target_link_libraries(corvane_test_common INTERFACE
    corvane_warnings CorvaneTestKit
    Qt6::Core Qt6::Gui Qt6::Network Qt6::DBus Qt6::Qml Qt6::Quick Qt6::Test
    QCoro6::Core QCoro6::Network QCoro6::DBus)

# The shared main() that runs one registered test class, compiled once for all test programs.
add_library(corvane_test_main STATIC
    "${CMAKE_CURRENT_LIST_DIR}/TestMain/TestMain.cpp" "${CMAKE_CURRENT_LIST_DIR}/TestMain/TestRegistration.h")
target_include_directories(corvane_test_main PUBLIC "${CMAKE_CURRENT_LIST_DIR}/TestMain")
target_link_libraries(corvane_test_main PUBLIC Qt6::Test PRIVATE corvane_warnings)
set(CORVANE_TEST_REGISTRATION_HEADER "${CMAKE_CURRENT_LIST_DIR}/TestMain/TestRegistration.h")
# Scales every test's waits with the build's slowdown (the sanitizers'), in every test source.
set(CORVANE_TEST_WAITS_HEADER "${CMAKE_SOURCE_DIR}/Tests/TestKit/ScaledWaits.h")

# One precompiled header for the test programs, built once: it holds Qt's and Qt Test's headers
# and ends with the header that turns QTEST_MAIN into a registration. The macros that differ
# between folders (the data folder, Qt Test's build folder) stay out of it, which clang accepts;
# GCC refuses a precompiled header when a macro was defined since, so under GCC each test folder
# builds its own. A folder whose tests nearly all include one heavy header of its own libraries
# (the central model) gets its own, with that header added.
set(CORVANE_SHARED_TEST_PCH OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CORVANE_SHARED_TEST_PCH ON)
endif()

# corvane_test_folder_pch(<target> <libraries> <headers> [OWN_MAIN])
# OWN_MAIN makes the header for programs with a main() of their own: without the registration
# header, whose QTEST_MAIN would not give them one.
function(corvane_test_folder_pch pch_target libraries headers)
    if(TARGET ${pch_target})
        return()
    endif()
    set(registration "${CORVANE_TEST_REGISTRATION_HEADER}")
    if("OWN_MAIN" IN_LIST ARGN)
        set(registration "")
    endif()
    add_library(${pch_target} OBJECT "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
    set_target_properties(${pch_target} PROPERTIES AUTOMOC OFF)
    if(CORVANE_SHARED_TEST_PCH)
        # Qt Test's own definitions name each test program's folders, so the header takes only
        # Qt Test's include folder and its library macro; the programs add the definitions.
        target_link_libraries(${pch_target} PRIVATE ${libraries} corvane_warnings
            Qt6::Core Qt6::Gui Qt6::Network Qt6::DBus Qt6::Qml Qt6::Quick QCoro6::Core QCoro6::Network QCoro6::DBus)
        target_include_directories(${pch_target} PRIVATE
            $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>
            $<TARGET_PROPERTY:CorvaneTestKit,INTERFACE_INCLUDE_DIRECTORIES>
            $<TARGET_PROPERTY:corvane_test_main,INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${pch_target} PRIVATE QT_TESTLIB_LIB)
    else()
        target_link_libraries(${pch_target} PRIVATE ${libraries} corvane_test_common corvane_test_main)
        target_compile_definitions(${pch_target} PRIVATE CORVANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    endif()
    target_precompile_headers(${pch_target} PRIVATE ${CORVANE_PCH_HEADERS}
        <QtTest/QTest> <QtTest/QSignalSpy> <QtNetwork/QNetworkAccessManager> <QtNetwork/QNetworkReply>
        <QtGui/QGuiApplication> <QtGui/QImage> <QtQml/QQmlEngine> <QtQml/QQmlComponent> <QtQml/QQmlContext>
        <QtQuick/QQuickItem> <QtQuick/QQuickWindow>
        ${headers} ${registration} "${CORVANE_TEST_WAITS_HEADER}")
endfunction()

# The central model and its fake factory take most of the parsing of a test that builds the
# model (six to eight seconds a unit): such programs share one precompiled header with both.
set(CORVANE_MODEL_TEST_PCH_HEADERS
    "${CORVANE_INCLUDE_ROOT}/CorvaneCore/State/AbstractAppModel.h"
    "${CMAKE_SOURCE_DIR}/Tests/CorvaneCoreTests/FakeAppModelFactory.h")
# The fake factory's library itself is not linked: it brings Qt Test's definitions, which name
# the folder of the program that made the header; only its folders are used.
set(CORVANE_MODEL_TEST_PCH_LIBRARIES CorvaneCore)
set(CORVANE_MODEL_TEST_PCH_FOLDERS $<TARGET_PROPERTY:CorvaneCoreTestSupport,INTERFACE_INCLUDE_DIRECTORIES>)

# _corvane_uses_model(<out-var> <folders> <source>...): whether the sources, or the headers they
# include from their own folders or the given ones, include the model's header or the tests'
# model helpers.
function(_corvane_uses_model out folders)
    set(pending ${ARGN})
    set(seen "")
    while(pending)
        list(POP_FRONT pending file)
        list(APPEND seen "${file}")
        if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
            continue()
        endif()
        get_filename_component(folder "${file}" DIRECTORY)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            if(line MATCHES "\"(CorvaneCore/State/(Abstract)?AppModel|ModelUnderTest|FakeAppModelFactory)\\.h\"")
                set(${out} TRUE PARENT_SCOPE)
                return()
            elseif(line MATCHES "\"((\\.\\./)?[^\"/]+\\.h)\"")
                foreach(base IN LISTS folder folders)
                    get_filename_component(header "${base}/${CMAKE_MATCH_1}" ABSOLUTE)
                    if(EXISTS "${header}")
                        if(NOT header IN_LIST seen AND NOT header IN_LIST pending)
                            list(APPEND pending "${header}")
                        endif()
                        break()
                    endif()
                endforeach()
            endif()
        endforeach()
    endwhile()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# _corvane_test_pch_for(<out-var> <own-main> <folders> <source>...): the shared precompiled
# header for a test program of these sources (including from these folders), made on first use;
# empty when headers are not shared.
function(_corvane_test_pch_for out own_main folders)
    if(NOT CORVANE_SHARED_TEST_PCH OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    set(model FALSE)
    if(TARGET CorvaneCoreTestSupport)
        _corvane_uses_model(model "${folders}" ${ARGN})
    endif()
    set(name corvane_test)
    set(headers "")
    set(libraries "")
    if(model)
        string(APPEND name _model)
        set(headers ${CORVANE_MODEL_TEST_PCH_HEADERS})
        set(libraries ${CORVANE_MODEL_TEST_PCH_LIBRARIES})
    endif()
    set(options "")
    if(own_main)
        string(APPEND name _own_main)
        set(options OWN_MAIN)
    endif()
    if(NOT TARGET ${name}_pch)
        corvane_test_folder_pch(${name}_pch "${libraries}" "${headers}" ${options})
        if(model)
            target_include_directories(${name}_pch PRIVATE ${CORVANE_MODEL_TEST_PCH_FOLDERS})
        endif()
    endif()
    set(${out} ${name}_pch PARENT_SCOPE)
endfunction()

# corvane_use_test_pch(<target>...): a test helper library or runner made outside
# corvane_add_tests links the tests' libraries and, under clang, reuses their shared
# precompiled header.
function(corvane_use_test_pch)
    _corvane_scale_timeouts_at_end()
    if(CORVANE_SHARED_TEST_PCH)
        corvane_test_folder_pch(corvane_test_pch "" "")
    endif()
    foreach(target IN LISTS ARGN)
        target_link_libraries(${target} PRIVATE corvane_test_common)
        if(CORVANE_SHARED_TEST_PCH AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
            target_precompile_headers(${target} REUSE_FROM corvane_test_pch)
        else()
            target_compile_options(${target} PRIVATE -include "${CORVANE_TEST_WAITS_HEADER}")
        endif()
    endforeach()
endfunction()

# corvane_own_main_tests(<target>...): a test program with a main() of its own (Qt Test's, not
# the shared one's registration) links the tests' libraries and waits as every test source does:
# limits scaled with the build's slowdown, animations on the steady clock.
function(corvane_own_main_tests)
    _corvane_scale_timeouts_at_end()
    foreach(target IN LISTS ARGN)
        target_link_libraries(${target} PRIVATE corvane_test_common)
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        list(TRANSFORM sources PREPEND "${source_dir}/" REGEX "^[^/$]")
        get_target_property(folders ${target} INCLUDE_DIRECTORIES)
        list(FILTER folders EXCLUDE REGEX "\\$<")
        _corvane_test_pch_for(pch_target TRUE "${folders}" ${sources})
        if(pch_target)
            target_precompile_headers(${target} REUSE_FROM ${pch_target})
        else()
            target_compile_options(${target} PRIVATE -include "${CORVANE_TEST_WAITS_HEADER}")
        endif()
    endforeach()
endfunction()

# Fails the configuration on a test program (tst_*) below `directory` that waits with Qt Test's
# own limits: one made by hand without corvane_use_test_pch or corvane_own_main_tests ran out of
# time under the sanitizers while the others did not.
function(corvane_check_test_waits directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "EXECUTABLE" OR NOT target MATCHES "^tst_")
            continue()
        endif()
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(options ${target} COMPILE_OPTIONS)
        # A Quick Test program's only code is the shared Quick Test main, which has them.
        get_target_property(libraries ${target} LINK_LIBRARIES)
        if(NOT reused AND NOT "${CORVANE_TEST_WAITS_HEADER}" IN_LIST options
                AND NOT "corvane_quick_test_main" IN_LIST libraries)
            message(SEND_ERROR "${target} (${directory}): its waits are not scaled under the "
                "sanitizers; make it with corvane_own_main_tests(${target}) or corvane_use_test_pch(${target})")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        corvane_check_test_waits("${subdirectory}")
    endforeach()
endfunction()

# Under the sanitizers (CORVANE_SANITIZE): reports name functions and lines only through the
# symbolizer of the compiler's own release (Debian's unversioned llvm-symbolizer may be another
# release's, which cannot read this one's debug information). A leak is suppressed by the
# library that allocated it, which its stack shows only when unwound fully: the fast unwinder
# follows frame pointers, which the system's libraries do not keep.
set(corvane_sanitizer_options "")
set(corvane_sanitizer_environment "")
if(CORVANE_SANITIZE)
    # Qt Test's own limit per test function, five minutes, scaled as the tests' limits are.
    set(corvane_sanitizer_environment QTEST_FUNCTION_TIMEOUT=1500000)
    string(REGEX MATCH "^[0-9]+" corvane_clang_major "${CMAKE_CXX_COMPILER_VERSION}")
    find_program(CORVANE_LLVM_SYMBOLIZER llvm-symbolizer
        PATHS /usr/lib/llvm-${corvane_clang_major}/bin NO_DEFAULT_PATH)
    find_program(CORVANE_LLVM_SYMBOLIZER llvm-symbolizer-${corvane_clang_major})
    if(CORVANE_LLVM_SYMBOLIZER)
        set(corvane_sanitizer_options ":external_symbolizer_path=${CORVANE_LLVM_SYMBOLIZER}")
    else()
        message(WARNING "llvm-symbolizer-${corvane_clang_major} was not found (Debian package "
                        "llvm-${corvane_clang_major}): sanitizer reports will be unsymbolised")
    endif()
endif()

# ThreadSanitizer ignores what Qt, GLib and the other libraries not built with it do through
# its interceptors (their allocations, copies and locks): their own work between their own
# threads is invisible to it and would otherwise read as races on every hand-over.
set(corvane_tsan_options suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp:halt_on_error=0:second_deadlock_stack=1:ignore_noninstrumented_modules=1${corvane_sanitizer_options})

set(corvane_asan_options detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0${corvane_sanitizer_options})

# The test programs and the servers they start gain from huge pages as the compilers do
# (see CorvaneCompiler.cmake).
set(CORVANE_TEST_ENVIRONMENT
    ${CORVANE_MALLOC_TUNABLES}
    QT_QPA_PLATFORM=offscreen
    LC_ALL=C.UTF-8
    TZ=UTC
    QT_FORCE_STDERR_LOGGING=1
    QT_LOGGING_RULES=com.corvane.native.*.debug=false
    ASAN_OPTIONS=${corvane_asan_options}
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1${corvane_sanitizer_options}
    TSAN_OPTIONS=${corvane_tsan_options}
    ${corvane_sanitizer_environment})

# corvane_tests_draw_through_mesa(<test>...): tests whose processes draw on an X server through
# Mesa's software OpenGL unwind by frame pointers when allocating under AddressSanitizer. Mesa
# compiles each shader and registers its unwind tables; libgcc's unwinder then allocates while
# it holds the lock that a full unwind inside the allocator takes again, and the process hangs
# on its first frames. Leaks in these processes are still reported; Mesa's driver is loaded from
# the start so that it stays until the leak check: unloaded as the X connection closes, it would
# take along the globals that hold its own allocations, which then look leaked.
if("address" IN_LIST CORVANE_SANITIZE)
    find_file(CORVANE_MESA_SOFTWARE_DRIVER swrast_dri.so
        PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri NO_DEFAULT_PATH)
endif()

# corvane_tests_unwind_fast(<test>...): tests that spend their time in an outside library
# allocating millions of small blocks (text recognition) record each allocation's stack by frame
# pointers: a full unwind per allocation makes them run for many minutes. A leaked block's first
# frame still names the library that allocated it, which is all a suppression matches; where
# lsan.supp names a frame deeper in an outside library's stack, lsan-fast-unwind.supp adds one
# that such a stack still shows. LeakSanitizer reads one file: the two are joined here.
if("address" IN_LIST CORVANE_SANITIZE)
    file(READ "${CMAKE_CURRENT_LIST_DIR}/lsan.supp" corvane_lsan_suppressions)
    file(READ "${CMAKE_CURRENT_LIST_DIR}/lsan-fast-unwind.supp" corvane_lsan_fast_suppressions)
    set(CORVANE_LSAN_FAST_SUPPRESSIONS "${CMAKE_BINARY_DIR}/lsan-fast-unwind.supp")
    file(CONFIGURE OUTPUT "${CORVANE_LSAN_FAST_SUPPRESSIONS}"
        CONTENT "${corvane_lsan_suppressions}${corvane_lsan_fast_suppressions}" @ONLY)
    set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_LIST_DIR}/lsan.supp" "${CMAKE_CURRENT_LIST_DIR}/lsan-fast-unwind.supp")
endif()

# Names a test of the current folder must still have; checked in every build, as only the
# sanitizer build uses the names and a test that moved would otherwise break only that build.
function(corvane_require_tests)
    foreach(test IN LISTS ARGN)
        if(NOT TEST "${test}")
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: no test named ${test} (moved or renamed?)")
        endif()
    endforeach()
endfunction()

function(corvane_tests_unwind_fast)
    corvane_require_tests(${ARGN})
    if(NOT "address" IN_LIST CORVANE_SANITIZE)
        return()
    endif()
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT
        "ASAN_OPTIONS=${corvane_asan_options}:fast_unwind_on_malloc=1"
        "LSAN_OPTIONS=suppressions=${CORVANE_LSAN_FAST_SUPPRESSIONS}:print_suppressions=0")
endfunction()

function(corvane_tests_draw_through_mesa)
    corvane_require_tests(${ARGN})
    if(NOT "address" IN_LIST CORVANE_SANITIZE)
        return()
    endif()
    corvane_tests_unwind_fast(${ARGN})
    if(CORVANE_MESA_SOFTWARE_DRIVER)
        set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=${CORVANE_MESA_SOFTWARE_DRIVER}")
    endif()
endfunction()

# Under the sanitizers every test gets five times its time limit: AddressSanitizer and the full
# unwinding its leak suppressions need make a test three to four times slower, more on a busy
# machine. Applied once per test folder, at the end of it, to whatever limits the folder set.
function(_corvane_scale_timeouts_at_end)
    if(NOT CORVANE_SANITIZE)
        return()
    endif()
    get_property(deferred DIRECTORY PROPERTY CORVANE_TIMEOUTS_SCALED SET)
    if(NOT deferred)
        set_property(DIRECTORY PROPERTY CORVANE_TIMEOUTS_SCALED TRUE)
        cmake_language(DEFER CALL _corvane_scale_timeouts)
    endif()
endfunction()

function(_corvane_scale_timeouts)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property("${test}" TIMEOUT timeout)
        if(NOT timeout)
            set(timeout 1500) # ctest's own default
        endif()
        math(EXPR timeout "${timeout} * 5")
        set_tests_properties("${test}" PROPERTIES TIMEOUT ${timeout})
    endforeach()
endfunction()

# _corvane_reached_libraries(<out-var> <library>...): the Corvane libraries these link, directly
# or through others, themselves included (aliases resolved).
function(_corvane_reached_libraries out)
    set(pending ${ARGN})
    set(reached "")
    while(pending)
        list(POP_FRONT pending library)
        if(NOT library MATCHES "^Corvane" OR NOT TARGET ${library})
            continue()
        endif()
        get_target_property(aliased ${library} ALIASED_TARGET)
        if(aliased)
            set(library ${aliased})
        endif()
        if(library IN_LIST reached)
            continue()
        endif()
        list(APPEND reached ${library})
        get_target_property(linked ${library} INTERFACE_LINK_LIBRARIES)
        if(linked)
            list(APPEND pending ${linked})
        endif()
    endwhile()
    set(${out} "${reached}" PARENT_SCOPE)
endfunction()

# _corvane_test_includes(<source> <libraries-var> <area-var>)
# The Corvane libraries a test includes ("CorvaneModels/…", "CorvaneServices/Desktop/…"), through
# the test folder's own headers too: a service area's library where there is one, else the
# library. <area-var> is the first service area the test itself includes, or empty.
function(_corvane_test_includes source libraries_var area_var)
    get_filename_component(folder "${source}" DIRECTORY)
    set(pending "${source}")
    set(seen "")
    set(libraries "")
    set(first_area "")
    while(pending)
        list(POP_FRONT pending file)
        list(APPEND seen "${file}")
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            if(line MATCHES "\"(Corvane[A-Za-z0-9]*)/([A-Za-z0-9_+]+)/")
                if(TARGET ${CMAKE_MATCH_1}::${CMAKE_MATCH_2})
                    list(APPEND libraries ${CMAKE_MATCH_1}::${CMAKE_MATCH_2})
                    if(first_area STREQUAL "" AND file STREQUAL source)
                        set(first_area "${CMAKE_MATCH_2}")
                    endif()
                elseif(TARGET ${CMAKE_MATCH_1})
                    list(APPEND libraries ${CMAKE_MATCH_1})
                endif()
            elseif(line MATCHES "\"([^\"/]+\\.h)\"")
                set(header "${folder}/${CMAKE_MATCH_1}")
                if(EXISTS "${header}" AND NOT header IN_LIST seen AND NOT header IN_LIST pending)
                    list(APPEND pending "${header}")
                endif()
            endif()
        endforeach()
    endwhile()
    # A changed include changes what the test links.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${seen})
    list(REMOVE_DUPLICATES libraries)
    set(${libraries_var} "${libraries}" PARENT_SCOPE)
    set(${area_var} "${first_area}" PARENT_SCOPE)
endfunction()

# corvane_test_group(): the calling folder and the folders below it put their tests into the
# group's few programs, named after the calling folder (<Group>, <Group>-Model, <Group>-Quick,
# <Group>-QuickModel), rather than a few programs per folder. Each view folder's programs link
# the whole feature library, so a change in one feature relinked all of them; now it relinks four.
# A folder with test data of its own (data/) keeps its own Qt Test programs, as the data folder
# is compiled into them. Each test is still its own ctest entry in its own folder.
function(corvane_test_group)
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(CORVANE_TEST_GROUP "${folder}" PARENT_SCOPE)
    set(CORVANE_TEST_GROUP_BINARY_DIR "${CMAKE_CURRENT_BINARY_DIR}" PARENT_SCOPE)
endfunction()

# _corvane_test_program_base(<out-var> <folder>): the name the calling folder's programs start with:
# its test group's, or its own.
function(_corvane_test_program_base out folder)
    if(CORVANE_TEST_GROUP AND NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/data")
        set(${out} "${CORVANE_TEST_GROUP}" PARENT_SCOPE)
    else()
        set(${out} "${folder}" PARENT_SCOPE)
    endif()
endfunction()

# _corvane_place_test_program(<program>): a group's program is put in the group's folder, whichever
# of its folders made it.
function(_corvane_place_test_program program)
    if(CORVANE_TEST_GROUP AND program MATCHES "^${CORVANE_TEST_GROUP}(-|$)")
        set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CORVANE_TEST_GROUP_BINARY_DIR}")
    endif()
endfunction()

# _corvane_add_test_program(<program> <folder-pch> <libraries> <source>...): a program of registered
# Qt Test classes, run one class at a time by the shared main().
function(_corvane_add_test_program program folder_pch libraries)
    add_executable(${program} ${ARGN})
    _corvane_place_test_program(${program})
    target_link_libraries(${program} PRIVATE ${libraries} corvane_test_common corvane_test_main)
    target_compile_definitions(${program} PRIVATE
        CORVANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_compile_options(${program} PRIVATE
            -include "${CORVANE_TEST_REGISTRATION_HEADER}" -include "${CORVANE_TEST_WAITS_HEADER}")
    else()
        set(pch_target ${folder_pch})
        if(NOT pch_target)
            _corvane_test_pch_for(pch_target FALSE "" ${ARGN})
        endif()
        target_precompile_headers(${program} REUSE_FROM ${pch_target})
    endif()
    # The tests include their own moc output, which leaves the program's moc unit nearly
    # empty: loading the large precompiled header for it would cost more than compiling it.
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${program}_autogen/mocs_compilation.cpp"
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# corvane_add_tests([LIBS ...] [MODEL_LIBS ...] [DBUS tst_A tst_B ...] [TIMEOUT seconds] [PCH_HEADERS ...])
# Registers one Qt Test per tst_*.cpp in the calling folder, each its own ctest entry named
# <Folder>.tst_X that runs its class alone, in its own process. The classes are compiled into a
# few programs: <Folder>-Model for the tests that build the central model, <Folder> for the
# others that use no service area, and <Folder>-<Area> for those whose first included service
# header is in <Area>. Where LIBS hold every service already (CorvaneFeatures and what links it),
# the others make one program, <Folder>; where they hold the whole model (CorvaneCore), all the
# folder's tests do. Each program links LIBS and the Corvane libraries and service areas its
# tests include; only the model's program links MODEL_LIBS, so a view's test links its views and
# features, not the whole model. In a test group (corvane_test_group) the programs are the group's,
# shared with the other folders of the group. Tests listed under DBUS run inside a private
# session bus. PCH_HEADERS join the folder's precompiled header (headers of LIBS only). Like the
# libraries, the tests are compiled two dozen at a time in combined units, so a folder's tests keep
# their file-local helpers' names apart.
function(corvane_add_tests)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;MODEL_LIBS;DBUS;PCH_HEADERS" ${ARGN})
    _corvane_scale_timeouts_at_end()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    set(folder_pch "")
    set(pch_headers ${ARG_PCH_HEADERS})
    list(TRANSFORM pch_headers PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/<]")
    if(CORVANE_SHARED_TEST_PCH AND pch_headers STREQUAL CORVANE_MODEL_TEST_PCH_HEADERS)
        # The model's own header set: the programs choose theirs below, all shared.
    elseif(ARG_PCH_HEADERS)
        set(folder_pch ${folder}_pch)
        corvane_test_folder_pch(${folder_pch} "${ARG_LIBS}" "${ARG_PCH_HEADERS}")
    elseif(NOT CORVANE_SHARED_TEST_PCH)
        set(folder_pch ${folder}_pch)
        corvane_test_folder_pch(${folder_pch} "" "")
    endif()

    # Programs split by service area link less only where the folder's libraries do not hold
    # every service already (the features do): there each area's program would link all of them
    # again. A folder whose libraries hold the whole model makes one program.
    _corvane_reached_libraries(reached ${ARG_LIBS})
    set(whole_application FALSE)
    set(every_service FALSE)
    if(CorvaneCore IN_LIST reached)
        set(whole_application TRUE)
    endif()
    if(CorvaneServices IN_LIST reached)
        set(every_service TRUE)
    endif()

    _corvane_test_program_base(base "${folder}")
    set(programs "")
    foreach(source IN LISTS test_sources)
        get_filename_component(name "${source}" NAME_WE)
        _corvane_test_includes("${source}" libraries area)
        set(model FALSE)
        if(ARG_MODEL_LIBS)
            _corvane_uses_model(model "" "${source}")
        endif()
        if(model)
            list(APPEND libraries ${ARG_MODEL_LIBS})
        endif()
        if(whole_application AND base STREQUAL folder)
            set(program "${base}")
        elseif(model OR whole_application)
            set(program "${base}-Model")
        elseif(area AND NOT every_service)
            set(program "${base}-${area}")
        else()
            set(program "${base}")
        endif()
        # A program's tests are run by their file names, and each includes its "<name>.moc".
        get_property(taken GLOBAL PROPERTY CORVANE_TESTS_OF_${program})
        if(name IN_LIST taken)
            message(FATAL_ERROR "${source}: another folder of ${program} has a ${name}.cpp; "
                                "a test group's files need names of their own")
        endif()
        set_property(GLOBAL APPEND PROPERTY CORVANE_TESTS_OF_${program} ${name})
        list(APPEND programs ${program})
        list(APPEND ${program}_sources "${source}")
        list(APPEND ${program}_libraries ${libraries})
        list(APPEND ${program}_tests ${name})
    endforeach()
    list(REMOVE_DUPLICATES programs)
    foreach(name IN LISTS ARG_DBUS)
        if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp")
            message(WARNING "${folder}: ${name} is listed under DBUS but ${name}.cpp does not exist")
        endif()
    endforeach()

    foreach(program IN LISTS programs)
        list(REMOVE_DUPLICATES ${program}_libraries)
        if(TARGET ${program})
            # Another folder of the group made it, and its precompiled header serves all of
            # them (under GCC the folder's own would differ from it only by its data folder).
            if(ARG_PCH_HEADERS)
                message(FATAL_ERROR "${folder}: a folder with a precompiled header of its own cannot "
                                    "join the test group's program ${program}")
            endif()
            target_sources(${program} PRIVATE ${${program}_sources})
            target_link_libraries(${program} PRIVATE ${ARG_LIBS} ${${program}_libraries})
        else()
            _corvane_add_test_program(${program} "${folder_pch}" "${ARG_LIBS};${${program}_libraries}"
                ${${program}_sources})
        endif()
        foreach(name IN LISTS ${program}_tests)
            if(name IN_LIST ARG_DBUS)
                add_test(NAME "${folder}.${name}"
                    COMMAND dbus-run-session -- $<TARGET_FILE:${program}> ${name})
            else()
                add_test(NAME "${folder}.${name}" COMMAND ${program} ${name})
            endif()
            set_tests_properties("${folder}.${name}" PROPERTIES
                ENVIRONMENT "${CORVANE_TEST_ENVIRONMENT}"
                TIMEOUT ${ARG_TIMEOUT}
                LABELS "${folder}")
        endforeach()
    endforeach()
endfunction()

# _corvane_add_quick_test_program(<program> <libraries>): a program of the shared Quick Test main.
function(_corvane_add_quick_test_program program libraries)
    if(NOT TARGET corvane_quick_test_main)
        add_library(corvane_quick_test_main STATIC "${CMAKE_SOURCE_DIR}/cmake/QuickTestMain/QuickTestMain.cpp"
            "${CMAKE_SOURCE_DIR}/cmake/QuickTestMain/QuickTestRegistration.h")
        target_include_directories(corvane_quick_test_main PUBLIC "${CMAKE_SOURCE_DIR}/cmake/QuickTestMain")
        target_link_libraries(corvane_quick_test_main PUBLIC Qt6::QuickTest PRIVATE corvane_warnings)
        set_target_properties(corvane_quick_test_main PROPERTIES AUTOMOC OFF)
        corvane_use_test_pch(corvane_quick_test_main)
    endif()
    add_executable(${program} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
    _corvane_place_test_program(${program})
    target_link_libraries(${program} PRIVATE ${libraries} corvane_test_common corvane_quick_test_main)
endfunction()

# corvane_quick_test_program(<out-var> <libraries>): the calling folder's test group's Quick Test
# program for these libraries, made on first use: <Group>-QuickModel where they hold the whole
# model, else <Group>-Quick. The libraries join what it links.
function(corvane_quick_test_program out libraries)
    _corvane_reached_libraries(reached ${libraries})
    set(program "${CORVANE_TEST_GROUP}-Quick")
    if(CorvaneCore IN_LIST reached)
        set(program "${CORVANE_TEST_GROUP}-QuickModel")
    endif()
    if(TARGET ${program})
        target_link_libraries(${program} PRIVATE ${libraries})
    else()
        _corvane_add_quick_test_program(${program} "${libraries}")
        corvane_use_test_pch(${program})
        # The setups' sources come from many folders, whose file-local names may meet in one unit.
        set_target_properties(${program} PROPERTIES UNITY_BUILD OFF)
    endif()
    set(${out} "${program}" PARENT_SCOPE)
endfunction()

# corvane_quick_test_setup(<command-var> <setup.cpp> [<source>...] LIBS <library>... [INCLUDES <folder>...])
# A Quick Test setup (a source whose QUICK_TEST_MAIN_WITH_SETUP(<name>, <class>) follows
# QuickTestRegistration.h) in the calling folder's test group's Quick Test program, linking LIBS;
# <command-var> is set to what runs it, for add_test: `COMMAND ${<command-var>} -input <file>`.
function(corvane_quick_test_setup command_var setup_source)
    cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
    _corvane_scale_timeouts_at_end()
    if(NOT CORVANE_TEST_GROUP)
        message(FATAL_ERROR "corvane_quick_test_setup: ${CMAKE_CURRENT_SOURCE_DIR} is in no test group")
    endif()
    get_filename_component(setup_source "${setup_source}" ABSOLUTE)
    file(STRINGS "${setup_source}" declaration REGEX "^QUICK_TEST_MAIN_WITH_SETUP\\(")
    if(NOT declaration MATCHES "^QUICK_TEST_MAIN_WITH_SETUP\\(([A-Za-z0-9_]+),")
        message(FATAL_ERROR "${setup_source}: no QUICK_TEST_MAIN_WITH_SETUP(<name>, <class>) line")
    endif()
    set(setup "${CMAKE_MATCH_1}")
    corvane_quick_test_program(program "${ARG_LIBS}")
    set(sources "${setup_source}" ${ARG_UNPARSED_ARGUMENTS})
    list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/$]")
    target_sources(${program} PRIVATE ${sources})
    if(ARG_INCLUDES)
        target_include_directories(${program} PRIVATE ${ARG_INCLUDES})
    endif()
    set(${command_var} ${program} ${setup} PARENT_SCOPE)
endfunction()

# corvane_add_qml_tests(NAME name [IMPORT_PATHS ...] [LIBS ...] [PROGRAM_VAR <var>])
# Runs every tst_*.qml in the calling folder with Qt Quick Test, rendered offscreen, as the ctest
# entry <Folder>.<name>: in a test group by the group's Quick Test program, else by a program of
# its own; PROGRAM_VAR names a variable set to that program, for more runs of it.
# Qt Quick Test's waitForRendering waits for the window's next frame, and a window with nothing
# left to draw makes none: the wait then runs out its five seconds. The tests ask the window for
# a frame first (`item.Window.window.update()`), so the wait ends on the frame drawn next.
function(corvane_add_qml_tests)
    cmake_parse_arguments(ARG "" "NAME;PROGRAM_VAR" "IMPORT_PATHS;LIBS" ${ARGN})
    _corvane_scale_timeouts_at_end()
    set(target "${ARG_NAME}")
    if(CORVANE_TEST_GROUP)
        corvane_quick_test_program(program "${ARG_LIBS}")
    else()
        set(program "${target}")
        _corvane_add_quick_test_program(${program} "${ARG_LIBS}")
    endif()
    if(ARG_PROGRAM_VAR)
        set(${ARG_PROGRAM_VAR} "${program}" PARENT_SCOPE)
    endif()
    # Qt Quick Test also runs the files of every folder below the one it is given: a folder
    # with one file of its own is given that file, so the folders below are not run twice.
    file(GLOB own_files "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml")
    list(LENGTH own_files own_count)
    if(own_count EQUAL 1)
        set(args -input "${own_files}")
    else()
        set(args -input "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    foreach(path IN LISTS ARG_IMPORT_PATHS)
        list(APPEND args -import "${path}")
    endforeach()
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    add_test(NAME "${folder}.${target}" COMMAND ${program} ${args})
    # A folder's files take two or three seconds each: with that cost ctest starts the large
    # runs first where it has no timings yet, rather than last among the short tests.
    set(file_count 1)
    if(NOT own_count EQUAL 1)
        file(GLOB_RECURSE run_files "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml")
        list(LENGTH run_files file_count)
    endif()
    math(EXPR cost "${file_count} * 2")
    set_tests_properties("${folder}.${target}" PROPERTIES
        ENVIRONMENT "${CORVANE_TEST_ENVIRONMENT}"
        TIMEOUT 120
        COST ${cost}
        LABELS "${folder}")
endfunction()

