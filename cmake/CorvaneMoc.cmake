# How AUTOMOC runs, set once every target exists: included at the end of the top-level list
# file.
#
# moc runs through cmake/moc/moc.sh.in, which hands it a digest of Qt's headers. The QML
# plugins that Qt writes for us use Qt's own macros in their class bodies, so they keep the
# plain moc.

option(CORVANE_FAST_MOC "Run moc on a digest of Qt's headers" ON)

# _corvane_targets(<out-var> <folder>): every target made in the folder and below it.
function(_corvane_targets out directory)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _corvane_targets(below "${subdirectory}")
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# _corvane_skip_empty_moc_unit(<target>)
# AUTOMOC compiles the moc output of a target's headers in one unit of its own, and the output
# for a .cpp file in that file (AUTOMOC refuses a .cpp with a Qt macro that does not include its
# "<name>.moc"). When no header of the target uses a moc macro, that unit is empty, yet building
# it still costs a compiler start: it is left out. The headers looked at are the ones AUTOMOC
# looks at, those listed and those named after a listed .cpp; one that cannot be read yet
# (made during the build) keeps the unit.
function(_corvane_skip_empty_moc_unit target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(macros ${target} AUTOMOC_MACRO_NAMES)
    list(APPEND macros Q_OBJECT Q_GADGET Q_NAMESPACE Q_PLUGIN_METADATA)
    list(REMOVE_DUPLICATES macros)
    list(JOIN macros "|" pattern)
    set(headers "")
    foreach(source IN LISTS sources)
        if(source MATCHES "\\$<")
            return()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
        if(source MATCHES "\\.(h|hh|hpp|hxx)$")
            if(NOT EXISTS "${source}")
                return()
            endif()
            list(APPEND headers "${source}")
        elseif(source MATCHES "\\.(cpp|cc|cxx)$")
            string(REGEX REPLACE "\\.[^.]+$" "" base "${source}")
            foreach(candidate "${base}.h" "${base}.hpp" "${base}_p.h")
                if(EXISTS "${candidate}")
                    list(APPEND headers "${candidate}")
                endif()
            endforeach()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    foreach(header IN LISTS headers)
        file(STRINGS "${header}" uses REGEX "(^|[^A-Za-z0-9_])(${pattern})([^A-Za-z0-9_]|$)" LIMIT_COUNT 1)
        if(uses)
            return()
        endif()
    endforeach()
    _corvane_moc_unit(unit ${target})
    set_source_files_properties("${unit}" TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# _corvane_moc_unit(<out-var> <target>): the unit AUTOMOC compiles its headers' output in.
function(_corvane_moc_unit out target)
    get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
    if(NOT autogen_dir)
        get_target_property(binary_dir ${target} BINARY_DIR)
        set(autogen_dir "${binary_dir}/${target}_autogen")
    endif()
    set(${out} "${autogen_dir}/mocs_compilation.cpp" PARENT_SCOPE)
endfunction()

# _corvane_autogen_follows_sources(<target>)
# AUTOMOC runs again when a file it read changes, not when its target gains a file. A file found
# by a glob on the next configure run (a new tst_X.cpp, a new header with Q_OBJECT) then gets no
# moc output, and the build fails with "tst_X.moc: file not found" until the AUTOMOC stamp is
# deleted by hand; unless the new file happens to change a combined unit AUTOMOC read. The
# target's source list is kept beside its AUTOMOC settings, and when it changed the stamp is
# deleted here, so the same build runs AUTOMOC again.
function(_corvane_autogen_follows_sources target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
    if(NOT autogen_dir)
        set(autogen_dir "${binary_dir}/${target}_autogen")
    endif()
    set(list_file "${binary_dir}/CMakeFiles/${target}_autogen.dir/sources.txt")
    list(JOIN sources "\n" listed)
    if(EXISTS "${list_file}")
        file(READ "${list_file}" before)
        if(before STREQUAL listed)
            return()
        endif()
        file(REMOVE "${autogen_dir}/timestamp")
    endif()
    file(WRITE "${list_file}" "${listed}")
endfunction()

_corvane_targets(corvane_targets "${CMAKE_SOURCE_DIR}")
set(corvane_moc_targets "")
foreach(target IN LISTS corvane_targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        continue()
    endif()
    # No target has Qt Designer forms: scanning every source for them is wasted.
    set_target_properties(${target} PROPERTIES AUTOUIC OFF)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
        continue()
    endif()
    if(target MATCHES "_(resources_[0-9]+|qmlcache)$")
        # Qt's compiled resources and QML: nothing in them for moc.
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
        continue()
    endif()
    _corvane_skip_empty_moc_unit(${target})
    _corvane_moc_unit(moc_unit ${target})
    corvane_generated_units(${target} "${moc_unit}")
    _corvane_autogen_follows_sources(${target})
    if(NOT target MATCHES "Plugin(_init)?$")
        list(APPEND corvane_moc_targets ${target})
    endif()
endforeach()

if(CORVANE_FAST_MOC)
    get_target_property(CORVANE_QT_MOC Qt6::moc LOCATION)
    set(CORVANE_QT_INCLUDE_ROOT "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}")
    set(CORVANE_MOC_DIGEST "${CMAKE_BINARY_DIR}/moc/qt")
    set(script "${CMAKE_CURRENT_LIST_DIR}/moc/QtMocDigest.cmake")
    # Made again when Qt or the way it is summed up changes.
    file(MD5 "${script}" script_hash)
    set(stamp "${Qt6_VERSION} ${CORVANE_QT_INCLUDE_ROOT} ${script_hash}")
    set(stamp_file "${CMAKE_BINARY_DIR}/moc/qt.stamp")
    set(made "")
    if(EXISTS "${stamp_file}")
        file(READ "${stamp_file}" made)
    endif()
    if(NOT made STREQUAL stamp)
        execute_process(COMMAND "${CMAKE_COMMAND}" "-DQT_INCLUDE_ROOT=${CORVANE_QT_INCLUDE_ROOT}"
            "-DOUTPUT=${CORVANE_MOC_DIGEST}" -P "${script}" RESULT_VARIABLE failed)
        if(failed)
            set(CORVANE_QT_MOC "")
        else()
            file(WRITE "${stamp_file}" "${stamp}")
        endif()
    endif()
    if(CORVANE_QT_MOC AND IS_DIRECTORY "${CORVANE_QT_INCLUDE_ROOT}")
        configure_file("${CMAKE_CURRENT_LIST_DIR}/moc/moc.sh.in" "${CMAKE_BINARY_DIR}/moc/moc.sh" @ONLY
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        set_target_properties(${corvane_moc_targets} PROPERTIES AUTOMOC_EXECUTABLE "${CMAKE_BINARY_DIR}/moc/moc.sh")
    else()
        message(STATUS "moc reads Qt's own headers: they could not be summed up for it")
    endif()
endif()
