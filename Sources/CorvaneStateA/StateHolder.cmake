# corvane_state_holder(NAME TABLE <file> [ALLOW_EMPTY] [PUBLIC_LIBS ...])
# A static library holding the class NAME, generated at build time from its property table
# by StateHolderGenerator.cmake, plus every source in the calling folder. ALLOW_EMPTY accepts
# a table without properties (a holder whose properties all belong to features now).
include_guard(GLOBAL)

function(corvane_state_holder name)
    cmake_parse_arguments(ARG "ALLOW_EMPTY" "TABLE" "PUBLIC_LIBS" ${ARGN})
    set(generator "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/StateHolderGenerator.cmake")
    set(table "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_TABLE}")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/generated")
    add_custom_command(
        OUTPUT "${generated}/${name}/${name}.h" "${generated}/${name}/${name}.cpp"
        COMMAND "${CMAKE_COMMAND}" "-DCLASS_NAME=${name}" "-DTABLE=${table}"
                "-DOUTPUT_DIR=${generated}/${name}" "-DALLOW_EMPTY=${ARG_ALLOW_EMPTY}" -P "${generator}"
        DEPENDS "${table}" "${generator}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/StateTable.cmake"
        COMMENT "Generating ${name} from ${ARG_TABLE}"
        VERBATIM)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    # The generated header is a listed source, so AUTOMOC runs moc on it.
    add_library(${name} STATIC ${sources} "${table}"
        "${generated}/${name}/${name}.h" "${generated}/${name}/${name}.cpp")
    target_include_directories(${name} PUBLIC "${CORVANE_INCLUDE_ROOT}" "${generated}")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE corvane_warnings)
    target_precompile_headers(${name} PRIVATE ${CORVANE_PCH_HEADERS})
endfunction()
