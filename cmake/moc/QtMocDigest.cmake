# Writes a copy of Qt's header tree under OUTPUT that keeps only what moc learns from it: the
# includes between headers, the classes that carry Q_OBJECT or Q_GADGET, the declared metatypes
# and interfaces with their identifiers, and moc's own include requests outside classes. QML's registration
# headers, whose macros moc must expand, are copied whole. moc reads these small files in the
# place of Qt's, which gives the same generated code at a fraction of the reading.
#   cmake -DQT_INCLUDE_ROOT=… -DOUTPUT=… -P QtMocDigest.cmake

cmake_minimum_required(VERSION 3.25)

set(whole QtQmlIntegration/qqmlintegration.h QtQml/qqmlregistration.h)
file(GLOB headers RELATIVE "${QT_INCLUDE_ROOT}" "${QT_INCLUDE_ROOT}/Qt*/*")
file(REMOVE_RECURSE "${OUTPUT}")
foreach(header IN LISTS headers)
    if(IS_DIRECTORY "${QT_INCLUDE_ROOT}/${header}")
        continue()
    endif()
    if(header IN_LIST whole)
        file(COPY_FILE "${QT_INCLUDE_ROOT}/${header}" "${OUTPUT}/${header}")
        continue()
    endif()
    file(STRINGS "${QT_INCLUDE_ROOT}/${header}" lines REGEX
        "^[ \t]*#[ \t]*include|^(class|struct) |Q_OBJECT|Q_GADGET|^Q_DECLARE_METATYPE\\(|^Q_DECLARE_INTERFACE\\(|^QT_DECL_METATYPE_EXTERN|^#[ \t]*define [A-Za-z_]+_iid |^Q_MOC_INCLUDE\\(")
    set(digest "#pragma once\n")
    set(class "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#[ \t]*include")
            string(APPEND digest "${line}\n")
        elseif(line MATCHES "^(class|struct) +(Q_[A-Z0-9_]+_EXPORT +|Q_DECL_[A-Z_]+ +)*([A-Za-z_][A-Za-z0-9_]*)( +final)? *(:|{|$)")
            set(class "${CMAKE_MATCH_3}")
        elseif(line MATCHES "^Q_DECLARE_(METATYPE|INTERFACE)\\(.*\\)$" OR line MATCHES "^#[ \t]*define ")
            string(APPEND digest "${line}\n")
        elseif(line MATCHES "^QT_DECL_METATYPE_EXTERN(_TAGGED)?\\(([^,]+),")
            string(APPEND digest "Q_DECLARE_METATYPE(${CMAKE_MATCH_2})\n")
        elseif(line MATCHES "^(Q_MOC_INCLUDE\\(.*\\))")
            string(APPEND digest "${CMAKE_MATCH_1}\n")
        elseif(class AND line MATCHES "^[ \t]*(Q_OBJECT|Q_GADGET)[ \t]*$")
            string(APPEND digest "class ${class} { ${CMAKE_MATCH_1} };\n")
            set(class "")
        endif()
    endforeach()
    file(WRITE "${OUTPUT}/${header}" "${digest}")
endforeach()
