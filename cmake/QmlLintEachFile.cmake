# Lints every QML file of one module on its own: qmllint given several files carries what it
# learnt from one into the next, and a file linted after one that uses a type with an inner
# Component loses its unqualified-access warnings. Each file therefore gets its own qmllint;
# JOBS workers share the files and lint them side by side.
#
# Any warning at qmllint's default levels fails, unqualified access included. The compiler's
# level (the bindings the QML compiler cannot compile) is a ratchet: its warnings are counted
# per category and the test fails when a count differs from the one in COUNTS, the checked-in
# counts file. Above it, a binding was added that the compiler cannot compile; below it, the
# file must be lowered with the change that brought the count down, or it goes stale and
# lets that many come back unnoticed.
#
#   cmake -DQMLLINT=<qmllint> -DIMPORT_DIR=<build>/qml -DMODULE=<uri> -DFILE_LIST=<file of paths>
#         -DCOUNTS=<counts file> -DWORK_DIR=<dir> -DSOURCE_DIR=<source root> [-DJOBS=3]
#         -P QmlLintEachFile.cmake
#
# COUNTS holds one line per module and category, `<uri>;<category>;<count>`; a missing line
# counts as 0.

cmake_minimum_required(VERSION 3.25)

# A worker: lints the files of WORKER_LIST (lines `<index>|<path>`), one qmllint each, and
# writes each report to WORK_DIR/<index>.json.
if(DEFINED WORKER_LIST)
    file(STRINGS "${WORKER_LIST}" entries)
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 index)
        list(GET fields 1 file)
        execute_process(COMMAND "${QMLLINT}" -I "${IMPORT_DIR}" --compiler warning
            --json "${WORK_DIR}/${index}.json" "${file}" OUTPUT_QUIET ERROR_QUIET)
    endforeach()
    return()
endif()

foreach(required QMLLINT IMPORT_DIR MODULE FILE_LIST COUNTS WORK_DIR SOURCE_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "QmlLintEachFile: -D${required}=... is missing")
    endif()
endforeach()
if(NOT DEFINED JOBS)
    set(JOBS 3)
endif()

file(STRINGS "${FILE_LIST}" files)
if(files STREQUAL "")
    message(FATAL_ERROR "QmlLintEachFile: ${FILE_LIST} names no QML file")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The files dealt round to JOBS workers, largest first so that no worker is left with the
# slowest files at the end; the commands of one execute_process run side by side.
list(LENGTH files count)
set(sized "")
set(index 0)
foreach(file IN LISTS files)
    file(SIZE "${file}" size)
    math(EXPR key "100000000 - ${size}")
    string(LENGTH "${key}" digits)
    string(SUBSTRING "000000000${key}" ${digits} 9 key)
    list(APPEND sized "${key}|${index}|${file}")
    math(EXPR index "${index} + 1")
endforeach()
list(SORT sized)
set(worker 0)
while(worker LESS JOBS)
    file(WRITE "${WORK_DIR}/worker-${worker}.txt" "")
    math(EXPR worker "${worker} + 1")
endwhile()
set(worker 0)
foreach(entry IN LISTS sized)
    string(REGEX MATCH "^[0-9]+\\|(.+)$" entry "${entry}")
    file(APPEND "${WORK_DIR}/worker-${worker}.txt" "${CMAKE_MATCH_1}\n")
    math(EXPR worker "(${worker} + 1) % ${JOBS}")
endforeach()
set(commands "")
set(worker 0)
while(worker LESS JOBS)
    list(APPEND commands COMMAND "${CMAKE_COMMAND}" "-DQMLLINT=${QMLLINT}" "-DIMPORT_DIR=${IMPORT_DIR}"
        "-DWORK_DIR=${WORK_DIR}" "-DWORKER_LIST=${WORK_DIR}/worker-${worker}.txt" -P "${CMAKE_CURRENT_LIST_FILE}")
    math(EXPR worker "${worker} + 1")
endwhile()
execute_process(${commands} OUTPUT_QUIET ERROR_QUIET)

# The category of a compiler warning, by its message.
function(compiler_category message out)
    if(message MATCHES "QVariant")
        set(category "variant reads")
    elseif(message MATCHES "Cannot access value for name")
        set(category "names outside their component")
    elseif(message MATCHES "^Could not compile .*: Instruction \".*\" not implemented")
        set(category "instructions Qt 6.4 does not implement")
    elseif(message MATCHES "can be shadowed")
        set(category "members a derived type can shadow")
    elseif(message MATCHES "without type annotation")
        set(category "functions without type annotations")
    elseif(message MATCHES "^Could not compile " OR message MATCHES "^Cannot resolve the argument type")
        set(category "other types the compiler cannot resolve")
    else()
        set(category "")
    endif()
    set(${out} "${category}" PARENT_SCOPE)
endfunction()

# The checked-in counts of this module.
set(known_categories "")
if(EXISTS "${COUNTS}")
    file(STRINGS "${COUNTS}" lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^;]+);([^;]+);([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL MODULE)
            set(category "${CMAKE_MATCH_2}")
            set(allowed ${CMAKE_MATCH_3})
            string(MAKE_C_IDENTIFIER "${category}" key)
            set(allowed_${key} ${allowed})
            list(APPEND known_categories "${category}")
        endif()
    endforeach()
endif()

set(failures "")
set(categories "")
set(by_file "")
set(index 0)
while(index LESS count)
    list(GET files ${index} file)
    set(report "${WORK_DIR}/${index}.json")
    math(EXPR index "${index} + 1")
    if(NOT EXISTS "${report}")
        string(APPEND failures "${file}: qmllint wrote no report\n")
        continue()
    endif()
    file(READ "${report}" json)
    string(JSON warnings ERROR_VARIABLE json_error GET "${json}" files 0 warnings)
    if(json_error)
        string(APPEND failures "${file}: unreadable qmllint report (${json_error})\n")
        continue()
    endif()
    string(JSON warning_count LENGTH "${warnings}")
    if(warning_count EQUAL 0)
        continue()
    endif()
    math(EXPR last "${warning_count} - 1")
    foreach(i RANGE ${last})
        string(JSON type GET "${warnings}" ${i} type)
        if(NOT type STREQUAL "warning")
            continue()
        endif()
        string(JSON message GET "${warnings}" ${i} message)
        # Debian's Qt5Compat.GraphicalEffects ships without its private types file; that
        # import is Qt's, not ours.
        if(message MATCHES "^QML types file does not exist: .*/Qt5Compat/"
                OR message MATCHES "^Warnings occurred while importing module \"Qt5Compat")
            continue()
        endif()
        compiler_category("${message}" category)
        if(category STREQUAL "")
            string(JSON line ERROR_VARIABLE no_line GET "${warnings}" ${i} line)
            string(JSON column ERROR_VARIABLE no_column GET "${warnings}" ${i} column)
            file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
            string(APPEND failures "${relative}:${line}:${column}: ${message}\n")
        else()
            # Which file, and why: the instruction's name or the member the compiler doubts.
            file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
            set(why "")
            if(message MATCHES "Instruction \"([A-Za-z_]+)\" not implemented")
                set(why " (${CMAKE_MATCH_1})")
            elseif(message MATCHES "Member ([A-Za-z_]+) of [^ ]+ of .* with type ([A-Za-z_]+) can be shadowed")
                set(why " (${CMAKE_MATCH_1} of ${CMAKE_MATCH_2})")
            endif()
            string(JSON line ERROR_VARIABLE no_line GET "${warnings}" ${i} line)
            string(APPEND by_file "${relative}:${line}: ${category}${why}\n")
            string(MAKE_C_IDENTIFIER "${category}" key)
            if(NOT DEFINED found_${key})
                set(found_${key} 0)
                list(APPEND categories "${category}")
            endif()
            math(EXPR found_${key} "${found_${key}} + 1")
        endif()
    endforeach()
endwhile()

set(grown "")
set(shrunk "")
set(current "")
set(all_categories ${categories} ${known_categories})
list(REMOVE_DUPLICATES all_categories)
list(SORT all_categories)
foreach(category IN LISTS all_categories)
    string(MAKE_C_IDENTIFIER "${category}" key)
    if(NOT DEFINED found_${key})
        set(found_${key} 0)
    endif()
    if(NOT DEFINED allowed_${key})
        set(allowed_${key} 0)
    endif()
    if(found_${key} GREATER 0)
        string(APPEND current "${MODULE};${category};${found_${key}}\n")
    endif()
    if(found_${key} GREATER allowed_${key})
        string(APPEND grown "  ${category}: ${found_${key}}, was ${allowed_${key}}\n")
    elseif(found_${key} LESS allowed_${key})
        string(APPEND shrunk "  ${category}: ${found_${key}}, was ${allowed_${key}}\n")
    endif()
endforeach()

file(WRITE "${WORK_DIR}/counts.txt" "${current}")
# Every binding counted, by file and line with its reason, for whoever brings a count down.
file(WRITE "${WORK_DIR}/by-file.txt" "${by_file}")
if(NOT failures STREQUAL "")
    message(SEND_ERROR "qmllint warnings, each file linted on its own:\n${failures}")
endif()
if(NOT grown STREQUAL "")
    message(SEND_ERROR "${MODULE}: more bindings the QML compiler cannot compile than in ${COUNTS}:\n${grown}"
        "Run qmllint --compiler warning on the files you changed and type what they read.")
endif()
if(NOT shrunk STREQUAL "")
    message(SEND_ERROR "${MODULE}: fewer bindings the QML compiler cannot compile than in ${COUNTS}:\n${shrunk}"
        "Lower the ratchet with this change: replace the lines of ${MODULE} in ${COUNTS} with those of "
        "${WORK_DIR}/counts.txt.")
endif()
if(failures STREQUAL "" AND grown STREQUAL "" AND shrunk STREQUAL "")
    message(STATUS "${MODULE}: ${count} QML files lint clean one by one; compiler counts as checked in")
endif()
