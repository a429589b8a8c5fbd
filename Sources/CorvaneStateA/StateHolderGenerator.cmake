# Turns a state holder's property table into its class: a QObject with one Q_PROPERTY and one
# change signal per property (moc does not expand macros, so the code is written out), inline
# getters, setters that store every write but notify only when StateEquality says the value
# changed, and in-place edits that always notify.
#
#   cmake -DCLASS_NAME=Name -DTABLE=Name.properties -DOUTPUT_DIR=dir -P StateHolderGenerator.cmake
#
# writes dir/Name.h and dir/Name.cpp, touching them only when their text changes.
#
# Table syntax, one entry per line; blank lines and lines starting with '#' are skipped:
#   @doc <text>          the class's documentation line (may repeat)
#   @include <header>    a header that the property types need ("x.h" or <x>), in this order
#   @scalar <type>       a type passed and returned by value (bool, qint64 and double always are)
#   name | C++ type | initial value | flags | documentation
# The initial value is a C++ expression used as a brace initialiser (u"..."_s literals work);
# empty means the type's default value. Flags: `cpp-only` for a value that must not reach QML
# or the meta-object (credentials): C++ accessors and a change signal, but no Q_PROPERTY.

cmake_minimum_required(VERSION 3.25)

foreach(required CLASS_NAME TABLE OUTPUT_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "StateHolderGenerator: -D${required}=... is missing")
    endif()
endforeach()

# ';', '[' and ']' are list syntax to CMake: they travel through the parsing as control
# characters and are put back in each column.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
file(READ "${TABLE}" content)
string(REPLACE ";" "${semicolon}" content "${content}")
string(REPLACE "[" "${open_bracket}" content "${content}")
string(REPLACE "]" "${close_bracket}" content "${content}")
string(REPLACE "\n" ";" lines "${content}")

set(class_docs "")
set(includes "")
set(scalars bool qint64 double)
set(names "")
set(property_decls "")
set(accessors "")
set(signal_decls "")
set(members "")
set(initialisers "")
set(setters "")
set(line_number 0)

foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    set(where "${TABLE}:${line_number}")

    if(line MATCHES "^@([a-z]+)[ \t]+(.+)$")
        set(directive "${CMAKE_MATCH_1}")
        set(argument "${CMAKE_MATCH_2}")
        string(REPLACE "${semicolon}" ";" argument "${argument}")
        string(REPLACE "${open_bracket}" "[" argument "${argument}")
        string(REPLACE "${close_bracket}" "]" argument "${argument}")
        if(directive STREQUAL "doc")
            string(APPEND class_docs "/// ${argument}\n")
        elseif(directive STREQUAL "include" AND argument MATCHES "^<")
            string(APPEND includes "#include ${argument}\n")
        elseif(directive STREQUAL "include")
            string(APPEND includes "#include \"${argument}\"\n")
        elseif(directive STREQUAL "scalar")
            list(APPEND scalars "${argument}")
        else()
            message(FATAL_ERROR "${where}: unknown directive @${directive}")
        endif()
        continue()
    endif()

    string(REPLACE "|" ";" columns "${line}")
    list(LENGTH columns column_count)
    if(column_count LESS 2 OR column_count GREATER 5)
        message(FATAL_ERROR "${where}: expected 'name | type | initial | flags | doc'")
    endif()
    while(column_count LESS 5)
        list(APPEND columns "")
        math(EXPR column_count "${column_count} + 1")
    endwhile()
    list(GET columns 0 name)
    list(GET columns 1 type)
    list(GET columns 2 initial)
    list(GET columns 3 flags)
    list(GET columns 4 doc)
    foreach(column name type initial flags doc)
        string(STRIP "${${column}}" ${column})
        string(REPLACE "${semicolon}" ";" ${column} "${${column}}")
        string(REPLACE "${open_bracket}" "[" ${column} "${${column}}")
        string(REPLACE "${close_bracket}" "]" ${column} "${${column}}")
    endforeach()

    if(NOT name MATCHES "^[a-z][A-Za-z0-9]*$")
        message(FATAL_ERROR "${where}: '${name}' is not a property name")
    endif()
    if(name IN_LIST names)
        message(FATAL_ERROR "${where}: '${name}' is declared twice")
    endif()
    list(APPEND names "${name}")
    if(type STREQUAL "")
        message(FATAL_ERROR "${where}: '${name}' has no type")
    endif()
    set(exposed TRUE)
    if(flags STREQUAL "cpp-only")
        set(exposed FALSE)
    elseif(NOT flags STREQUAL "")
        message(FATAL_ERROR "${where}: unknown flags '${flags}'")
    endif()

    string(SUBSTRING "${name}" 0 1 first)
    string(TOUPPER "${first}" first)
    string(SUBSTRING "${name}" 1 -1 rest)
    set(setter "set${first}${rest}")
    set(editor "edit${first}${rest}")
    set(signal "${name}Changed")
    set(member "m_${name}")
    if(type IN_LIST scalars)
        set(returned "${type} ")
        set(parameter "${type} value")
    else()
        set(returned "const ${type} &")
        set(parameter "const ${type} &value")
    endif()

    if(exposed)
        string(APPEND property_decls
            "    Q_PROPERTY(${type} ${name} READ ${name} WRITE ${setter} NOTIFY ${signal} FINAL)\n")
    endif()
    if(NOT doc STREQUAL "")
        string(APPEND accessors "    /// ${doc}\n")
    endif()
    if(NOT exposed)
        string(APPEND accessors "    /// C++ only: not a Q_PROPERTY, so neither QML nor the meta-object can read it.\n")
    endif()
    string(APPEND accessors
        "    [[nodiscard]] ${returned}${name}() const { return ${member}; }\n"
        "    void ${setter}(${parameter});\n"
        "    template <typename Edit>\n"
        "    void ${editor}(Edit &&edit) { std::forward<Edit>(edit)(${member}); Q_EMIT ${signal}(); }\n\n")
    string(APPEND signal_decls "    void ${signal}();\n")
    string(APPEND members "    ${type} ${member};\n")
    string(APPEND initialisers "    , ${member}{${initial}}\n")
    string(APPEND setters
        "void ${CLASS_NAME}::${setter}(${parameter})\n"
        "{\n"
        "    if (StateEquality::replace(${member}, value))\n"
        "        Q_EMIT ${signal}();\n"
        "}\n\n")
endforeach()

if(names STREQUAL "")
    message(FATAL_ERROR "${TABLE}: no properties")
endif()
get_filename_component(table_name "${TABLE}" NAME)
set(banner "// Generated from ${table_name} by StateHolderGenerator.cmake: edit the table, not this file.\n")

string(APPEND header
    "${banner}"
    "#pragma once\n\n"
    "#include <QtCore/QObject>\n\n"
    "#include \"CorvaneStateA/StateEquality.h\"\n"
    "${includes}\n"
    "#include <utility>\n\n"
    "${class_docs}"
    "///\n"
    "/// Each property notifies through its own signal, and only when a write changes its value\n"
    "/// (see StateEquality); every write is stored. edit<Name>(callable) runs the callable on the\n"
    "/// stored value in place and always notifies.\n"
    "class ${CLASS_NAME} final : public QObject\n"
    "{\n"
    "    Q_OBJECT\n"
    "${property_decls}\n"
    "public:\n"
    "    explicit ${CLASS_NAME}(QObject *parent = nullptr);\n\n"
    "${accessors}"
    "Q_SIGNALS:\n"
    "${signal_decls}\n"
    "private:\n"
    "${members}"
    "};\n")

string(APPEND source
    "${banner}"
    "#include \"${CLASS_NAME}/${CLASS_NAME}.h\"\n\n"
    "using namespace Qt::StringLiterals;\n\n"
    "${CLASS_NAME}::${CLASS_NAME}(QObject *parent)\n"
    "    : QObject(parent)\n"
    "${initialisers}"
    "{\n"
    "}\n\n"
    "${setters}")
string(REGEX REPLACE "\n\n$" "\n" source "${source}")

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
foreach(kind h cpp)
    if(kind STREQUAL "h")
        set(text "${header}")
    else()
        set(text "${source}")
    endif()
    set(target "${OUTPUT_DIR}/${CLASS_NAME}.${kind}")
    file(WRITE "${target}.new" "${text}")
    # Unchanged text keeps its time stamp, so a comment edit in the table rebuilds nothing.
    file(COPY_FILE "${target}.new" "${target}" ONLY_IF_DIFFERENT)
    file(REMOVE "${target}.new")
endforeach()
