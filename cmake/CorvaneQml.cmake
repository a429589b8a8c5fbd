# QML modules of the project. Every module is declared with corvane_qml_module() on the
# library that holds its types: qmltyperegistrar registers what the QML_* macros mark, at build
# time, so no code registers a type by hand.
#
# Modules are put in one tree, ${CORVANE_QML_DIR} (Corvane/Models, Corvane/State, ...), which
# qmllint reads, and embedded under the engine's default import path, so an executable that
# links a module's library imports it with no import path and no registration call.

set(CORVANE_QML_DIR "${CMAKE_BINARY_DIR}/qml")
set(CORVANE_QML_LINT_FILES "" CACHE INTERNAL "QML files qmllint checks")
set(CORVANE_QML_LINT_MODULES "" CACHE INTERNAL "QML modules qmllint checks")

# corvane_qml_module(TARGET URI uri [QML_FILES ...] [DEPENDENCIES uri ...] [IMPORTS uri ...])
# Makes TARGET (an existing static library) the backing library of the QML module `uri`.
# Its QML files, if any, are linted by the project's qmllint test. A module IMPORTS another when
# every file that imports it should see the other's types too.
function(corvane_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "QML_FILES;DEPENDENCIES;IMPORTS" ${ARGN})
    string(REPLACE "." "/" module_path "${ARG_URI}")
    string(REPLACE "." "_" plugin_name "${ARG_URI}")
    set(plugin "${target}Plugin")
    qt_add_qml_module(${target}
        URI "${ARG_URI}"
        VERSION 1.0
        OUTPUT_DIRECTORY "${CORVANE_QML_DIR}/${module_path}"
        RESOURCE_PREFIX /qt-project.org/imports
        PLUGIN_TARGET ${plugin}
        CLASS_NAME "${plugin_name}Plugin"
        QML_FILES ${ARG_QML_FILES}
        DEPENDENCIES ${ARG_DEPENDENCIES}
        IMPORTS ${ARG_IMPORTS})
    # The registration code includes each header by its file name.
    get_target_property(sources ${target} SOURCES)
    set(header_dirs "")
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$")
            get_filename_component(dir "${source}" DIRECTORY BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
            get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
            list(APPEND header_dirs "${dir}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES header_dirs)
    string(TOLOWER "${target}" lower)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${lower}_qmltyperegistrations.cpp"
        TARGET_DIRECTORY ${target} PROPERTIES INCLUDE_DIRECTORIES "${header_dirs}")
    corvane_generated_units(${target} "${CMAKE_CURRENT_BINARY_DIR}/${lower}_qmltyperegistrations.cpp")
    # The registrations run once, at start-up, yet optimising the hundreds of registration
    # templates they instantiate took most of the build's largest units (a minute for the
    # panel's): they are built unoptimised, which the precompiled header does not allow.
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${lower}_qmltyperegistrations.cpp"
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/${lower}_qmltyperegistrations.cpp"
        TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -O0)
    target_link_libraries(${plugin} PRIVATE corvane_warnings)
    # Qt's small generated units (the plugin, its import line, the compiled QML's loader) would
    # each read Qt's headers from scratch: they share the libraries' precompiled header, unless
    # built without optimisation like the tests, which that header does not allow.
    get_directory_property(options COMPILE_OPTIONS)
    if(NOT "-O0" IN_LIST options)
        foreach(generated ${plugin} ${plugin}_init ${target}_qmlcache)
            if(TARGET ${generated})
                target_precompile_headers(${generated} REUSE_FROM corvane_pch)
            endif()
        endforeach()
    endif()
    foreach(generated ${plugin} ${plugin}_init ${target}_qmlcache)
        if(TARGET ${generated})
            target_compile_options(${generated} PRIVATE ${CORVANE_NO_LINE_TABLES})
        endif()
    endforeach()

    # Qt links the static plugin's import line into whatever links the plugin: linking the
    # library is then enough to import the module.
    target_link_libraries(${target} INTERFACE ${plugin})

    set(lint ${CORVANE_QML_LINT_FILES})
    set(module_lint "")
    foreach(file IN LISTS ARG_QML_FILES)
        list(APPEND lint "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        list(APPEND module_lint "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endforeach()
    set(CORVANE_QML_LINT_FILES "${lint}" CACHE INTERNAL "QML files qmllint checks")
    # The same files by module, which the lint test checks one module at a time.
    if(module_lint)
        set(modules ${CORVANE_QML_LINT_MODULES} "${ARG_URI}")
        list(REMOVE_DUPLICATES modules)
        set(CORVANE_QML_LINT_MODULES "${modules}" CACHE INTERNAL "QML modules qmllint checks")
        set(CORVANE_QML_LINT_FILES_${ARG_URI} "${module_lint}" CACHE INTERNAL "QML files of ${ARG_URI}")
    endif()
endfunction()

# corvane_add_qmllint_test(NAME name MODULE label COUNTS file FILES ...)
# A test that lints each of FILES on its own against the project's QML modules (see
# QmlLintEachFile.cmake): any warning at qmllint's default levels fails it, and the compiler's
# warnings, counted per category, must equal the lines of `label` in COUNTS: a count may not
# grow, and one that falls is lowered in COUNTS with the change that lowers it.
function(corvane_add_qmllint_test)
    cmake_parse_arguments(ARG "" "NAME;MODULE;COUNTS" "FILES" ${ARGN})
    find_program(CORVANE_QMLLINT qmllint HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED)
    set(work "${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}")
    list(JOIN ARG_FILES "\n" lines)
    file(WRITE "${work}.files" "${lines}\n")
    add_test(NAME "${ARG_NAME}"
        COMMAND "${CMAKE_COMMAND}" "-DQMLLINT=${CORVANE_QMLLINT}" "-DIMPORT_DIR=${CORVANE_QML_DIR}"
                "-DMODULE=${ARG_MODULE}" "-DFILE_LIST=${work}.files" "-DCOUNTS=${ARG_COUNTS}"
                "-DWORK_DIR=${work}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" -DJOBS=3 -P "${PROJECT_SOURCE_DIR}/cmake/QmlLintEachFile.cmake")
    # Its qmllint runs take three processors. A test that needs three waits until three are free
    # at once, which on a small machine comes only when the rest has run, and a large module's
    # lint then runs alone at the end: its cost (about a seventh of a second a file) makes ctest
    # start it first in a build folder with no timings yet.
    list(LENGTH ARG_FILES count)
    math(EXPR cost "${count} * 15 / 100")
    set_tests_properties("${ARG_NAME}" PROPERTIES PROCESSORS 3 COST ${cost})
endfunction()
