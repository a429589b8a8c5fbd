# The project's test functions. Every test runs headless: Qt's offscreen platform, a fixed
# locale and time zone, and no user settings of the machine it runs on.

# Everything a test executable links in common, so they all share one precompiled header.
add_library(corvane_test_common INTERFACE)
target_link_libraries(corvane_test_common INTERFACE
    corvane_warnings CorvaneTestKit
    Qt6::Core Qt6::Gui Qt6::Network Qt6::DBus Qt6::Qml Qt6::Quick Qt6::Test
    QCoro6::Core QCoro6::Network)

# One precompiled header per test folder: the tests of a folder share every compile flag
# (Qt Test's build-folder definition and the data folder among them), so they can reuse it.
function(corvane_test_folder_pch pch_target)
    if(TARGET ${pch_target})
        return()
    endif()
    add_library(${pch_target} OBJECT "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
    target_link_libraries(${pch_target} PRIVATE corvane_test_common)
    target_compile_definitions(${pch_target} PRIVATE CORVANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    target_precompile_headers(${pch_target} PRIVATE ${CORVANE_PCH_HEADERS}
        <QtTest/QTest> <QtTest/QSignalSpy> <QtNetwork/QNetworkAccessManager> <QtNetwork/QNetworkReply>)
endfunction()

set(CORVANE_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    LC_ALL=C.UTF-8
    TZ=UTC
    QT_FORCE_STDERR_LOGGING=1
    QT_LOGGING_RULES=com.corvane.native.*.debug=false
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

# corvane_add_tests([LIBS ...] [DBUS tst_A tst_B ...] [TIMEOUT seconds])
# Registers one Qt Test per tst_*.cpp in the calling folder; each file is its own executable,
# named after the file, linking LIBS. Tests listed under DBUS run inside a private session bus.
function(corvane_add_tests)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;DBUS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    file(GLOB test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    corvane_test_folder_pch(${folder}_pch)
    foreach(source IN LISTS test_sources)
        get_filename_component(name "${source}" NAME_WE)
        set(target "${folder}_${name}")
        add_executable(${target} "${source}")
        set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS} corvane_test_common)
        target_precompile_headers(${target} REUSE_FROM ${folder}_pch)
        # A test includes its own moc output, which leaves the target's moc unit nearly empty:
        # loading the large precompiled header for it would cost more than compiling it.
        set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        target_compile_definitions(${target} PRIVATE
            CORVANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
        if(name IN_LIST ARG_DBUS)
            add_test(NAME "${folder}.${name}"
                COMMAND dbus-run-session -- $<TARGET_FILE:${target}>)
        else()
            add_test(NAME "${folder}.${name}" COMMAND ${target})
        endif()
        set_tests_properties("${folder}.${name}" PROPERTIES
            ENVIRONMENT "${CORVANE_TEST_ENVIRONMENT}"
            TIMEOUT ${ARG_TIMEOUT}
            LABELS "${folder}")
    endforeach()
endfunction()

# corvane_add_qml_tests(NAME name [IMPORT_PATHS ...] [LIBS ...])
# Runs every tst_*.qml in the calling folder with Qt Quick Test, rendered offscreen.
function(corvane_add_qml_tests)
    cmake_parse_arguments(ARG "" "NAME" "IMPORT_PATHS;LIBS" ${ARGN})
    set(target "${ARG_NAME}")
    add_executable(${target} "${CMAKE_SOURCE_DIR}/cmake/QuickTestMain.cpp")
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} corvane_test_common Qt6::QuickTest)
    target_compile_definitions(${target} PRIVATE
        QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    set(args)
    foreach(path IN LISTS ARG_IMPORT_PATHS)
        list(APPEND args -import "${path}")
    endforeach()
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    add_test(NAME "${folder}.${target}" COMMAND ${target} ${args})
    set_tests_properties("${folder}.${target}" PROPERTIES
        ENVIRONMENT "${CORVANE_TEST_ENVIRONMENT}"
        TIMEOUT 120
        LABELS "${folder}")
endfunction()
