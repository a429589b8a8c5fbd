# Writes FeatureList.cpp, the registration list as the composition root reads it: one
# FeatureRegistration per line of Features.list, in its order.
#
#   cmake -DLIST=Features.list -DOUTPUT=FeatureList.cpp -P FeatureListGenerator.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required LIST OUTPUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "FeatureListGenerator: -D${required}=... is missing")
    endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/../CorvaneState/StateTable.cmake")

set(includes "")
set(lines "")
file(STRINGS "${LIST}" list_lines)
foreach(line IN LISTS list_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT line MATCHES "^([A-Z][A-Za-z0-9]*)[ \t]+([a-z][A-Za-z0-9]*)[ \t]+([^ \t]+)$")
        message(FATAL_ERROR "${LIST}: '${line}' is not '<class> <name> <header>'")
    endif()
    string(APPEND includes "#include \"${CMAKE_MATCH_3}\"\n")
    string(APPEND lines "        FeatureRegistration::of<${CMAKE_MATCH_1}>(\"${CMAKE_MATCH_2}\"_L1),\n")
endforeach()

string(CONCAT source
    "// Generated from Features.list by FeatureListGenerator.cmake: edit the list, not this file.\n"
    "#include \"CorvaneFeatures/Kit/FeatureList.h\"\n\n"
    "${includes}\n"
    "using namespace Qt::StringLiterals;\n\n"
    "std::span<const FeatureRegistration> FeatureList::registrations()\n"
    "{\n"
    "    static const FeatureRegistration list[] = {\n"
    "${lines}"
    "    };\n"
    "    return list;\n"
    "}\n")
state_write_if_changed("${OUTPUT}" "${source}")
