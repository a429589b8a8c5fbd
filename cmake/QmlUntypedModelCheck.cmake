# Fails when a QML view reaches the model untyped: a `var` property named model, features or
# appModel, or a binding qmllint cannot compile because it reads one of those names as a
# QVariant. Views take typed feature states instead, which qmllint and the QML compiler check.
#
#   cmake -DQMLLINT=<qmllint> -DIMPORT_DIR=<build>/qml -DFILE_LIST=<file of paths, one a line>
#         -DOUTPUT=<report file> -P QmlUntypedModelCheck.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required QMLLINT IMPORT_DIR FILE_LIST OUTPUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "QmlUntypedModelCheck: -D${required}=... is missing")
    endif()
endforeach()

file(STRINGS "${FILE_LIST}" files)
if(files STREQUAL "")
    message(FATAL_ERROR "QmlUntypedModelCheck: ${FILE_LIST} names no QML file")
endif()

set(names "(model|features|appModel)")
set(found "")

# The declarations themselves.
foreach(file IN LISTS files)
    file(STRINGS "${file}" declarations REGEX "property[ \t]+var[ \t]+${names}([ \t:]|$)")
    foreach(declaration IN LISTS declarations)
        string(STRIP "${declaration}" declaration)
        string(APPEND found "${file}: untyped declaration: ${declaration}\n")
    endforeach()
endforeach()

# The bindings qmllint's compiler pass gives up on because they read such a name as a QVariant.
execute_process(
    COMMAND "${QMLLINT}" -I "${IMPORT_DIR}" --compiler warning ${files}
    OUTPUT_FILE "${OUTPUT}"
    ERROR_FILE "${OUTPUT}.err"
    RESULT_VARIABLE lint_result)
file(READ "${OUTPUT}.err" lint_errors)
file(APPEND "${OUTPUT}" "${lint_errors}")
file(REMOVE "${OUTPUT}.err")
if(NOT EXISTS "${OUTPUT}")
    message(FATAL_ERROR "QmlUntypedModelCheck: ${QMLLINT} wrote nothing (${lint_result})")
endif()
file(STRINGS "${OUTPUT}" untyped REGEX "QVariant of .*::${names} with type QVariant")
foreach(line IN LISTS untyped)
    string(APPEND found "${line}\n")
endforeach()

if(NOT found STREQUAL "")
    message(FATAL_ERROR "QML reaches the model untyped:\n${found}")
endif()
list(LENGTH files count)
message(STATUS "${count} QML files reach the model through typed state only")
