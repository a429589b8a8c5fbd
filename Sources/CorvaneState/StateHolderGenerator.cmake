# Turns a state holder's property table into its class: a QObject with one Q_PROPERTY and one
# change signal per property (moc does not expand macros, so the code is written out), inline
# getters, setters that store every write but notify only when StateEquality says the value
# changed, and in-place edits that always notify. The class is a QML type (registered by the
# library's QML module) and every property reaches QML readable and bindable by three rules
# (QmlValue converts; C++ getters and setters keep the table's types):
#   optionals:    a `std::optional<T> name` reads as T's QML type (T's default when absent) beside a
#                 `bool hasName` on the same change signal; a writable holder clears it when QML
#                 writes false to the flag (a written value makes it present). A table may not
#                 declare a `hasName` of its own beside an optional `name`: the generator refuses it.
#   enumerations: an @enum reads and writes as its raw text, the stored value; unknown text is refused.
#   lists:        sequences of their elements; a `model` list also gets a list model; sets are arrays.
# (Whole numbers reach QML as double, UUIDs as text, a text map as an object.)
#
#   cmake -DCLASS_NAME=Name -DTABLE=Name.properties -DOUTPUT_DIR=dir -P StateHolderGenerator.cmake
#
# writes dir/Name.h and dir/Name.cpp, touching them only when their text changes. Optional:
# HEADER_PATH, how the source includes its header (default Name/Name.h); UNCREATABLE, the
# reason QML may not create one (empty: QML may); OPAQUE_TYPES, types QML's tools do not know,
# shown to QML as a variant holding the value. A table without properties is refused as a mistake.
#
# Table syntax, one entry per line; blank lines and lines starting with '#' are skipped:
#   @doc <text>          the class's documentation line (may repeat)
#   @include <header>    a header that the property types need ("x.h" or <x>), in this order
#   @scalar <type>       a type passed and returned by value (bool, qint64 and double always are)
#   @enum <type>         an enumeration with raw text (passed by value, shown to QML as text)
#   name | C++ type | initial value | flags | documentation
# The initial value is a C++ expression used as a brace initialiser (u"..."_s literals work);
# empty means the type's default value. Flags: `cpp-only` for a value that must not reach QML
# or the meta-object (credentials): C++ accessors and a change signal, but no Q_PROPERTY;
# `model` for a long or often-edited QList<T> that views show as a list: a read-only
# <name>Model property, a ValueListModel kept equal to the list.
# READ_ONLY (a feature's state, whose controller is its only writer): no property has a QML
# writer, so a view cannot assign one; C++ keeps its setters, and `assign(name, value)` writes a
# value in its QML form by name, for fixtures that build a state to hand to a view (an optional
# takes its value, or an invalid or null variant for none; its flag is no name assign() knows).

cmake_minimum_required(VERSION 3.25)

foreach(required CLASS_NAME TABLE OUTPUT_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "StateHolderGenerator: -D${required}=... is missing")
    endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/StateTable.cmake")

set(scalars bool qint64 double)
read_state_table("${TABLE}" table)
set(class_docs "${table_docs}")
set(includes "${table_includes}")
set(enums "${table_enums}")
set(names "${table_names}")
set(private_decls "")
set(qml_functions "")
set(model_initialisers "")
set(property_decls "")
set(accessors "")
set(signal_decls "")
set(members "")
set(initialisers "")
set(setters "")
set(line_number 0)
if(NOT DEFINED HEADER_PATH)
    set(HEADER_PATH "${CLASS_NAME}/${CLASS_NAME}.h")
endif()

set(assign_cases "")
set(uncreatable_line "")
if(NOT "${UNCREATABLE}" STREQUAL "")
    set(uncreatable_line "    QML_UNCREATABLE(\"${UNCREATABLE}\")\n")
endif()

foreach(entry IN LISTS table_entries)
    split_state_entry("${entry}")
    set(where "${TABLE}: ${name}")
    set(exposed TRUE)
    set(modelled FALSE)
    if(flags STREQUAL "cpp-only")
        set(exposed FALSE)
    elseif(flags STREQUAL "model")
        set(modelled TRUE)
        if(NOT type MATCHES "^QList<(.+)>$")
            message(FATAL_ERROR "${where}: only a QList can have a model")
        endif()
        set(element "${CMAKE_MATCH_1}")
    elseif(NOT flags STREQUAL "")
        message(FATAL_ERROR "${where}: unknown flags '${flags}'")
    endif()

    state_qml_type("${type}" "${enums}")
    set(optional FALSE)
    if(type MATCHES "^std::optional<(.+)>$")
        set(optional TRUE)
        set(inner "${CMAKE_MATCH_1}")
        set(flag "has${first}${rest}")
        if(flag IN_LIST names)
            message(FATAL_ERROR "${where}: '${flag}' is the presence flag of the optional '${name}'")
        endif()
    endif()

    set(write_opaque "")
    set(write_plain "")
    set(write_converted "")
    if(NOT READ_ONLY)
        set(write_opaque " WRITE setQml${first}${rest}")
        set(write_plain " WRITE ${setter}")
        set(write_converted " WRITE setQml${first}${rest}")
    endif()
    if(exposed AND type IN_LIST OPAQUE_TYPES)
        string(APPEND assign_cases
            "    if (name == QLatin1StringView(\"${name}\")) {\n"
            "        setQml${first}${rest}(value);\n"
            "        return true;\n"
            "    }\n")
    elseif(exposed AND qml_type STREQUAL type)
        string(APPEND assign_cases
            "    if (name == QLatin1StringView(\"${name}\")) {\n"
            "        if (!value.canConvert<${type}>())\n"
            "            return false;\n"
            "        ${setter}(value.value<${type}>());\n"
            "        return true;\n"
            "    }\n")
    elseif(exposed)
        string(APPEND assign_cases
            "    if (name == QLatin1StringView(\"${name}\")) {\n"
            "        ${type} converted = ${member};\n"
            "        if (!QmlValue::fromQml(value, converted))\n"
            "            return false;\n"
            "        ${setter}(converted);\n"
            "        return true;\n"
            "    }\n")
    endif()

    if(exposed AND optional)
        # The value in its QML form, or that form's default when absent, and whether it is present.
        set(qml_reader "qml${first}${rest}")
        set(qml_writer "setQml${first}${rest}")
        set(flag_writer "setQmlHas${first}${rest}")
        set(write_value "")
        set(write_flag "")
        if(NOT READ_ONLY)
            set(write_value " WRITE ${qml_writer}")
            set(write_flag " WRITE ${flag_writer}")
        endif()
        string(APPEND property_decls
            "    Q_PROPERTY(${qml_type} ${name} READ ${qml_reader}${write_value} NOTIFY ${signal} FINAL)\n"
            "    Q_PROPERTY(bool ${flag} READ ${flag}${write_flag} NOTIFY ${signal} FINAL)\n")
        string(APPEND private_decls "    [[nodiscard]] ${qml_type} ${qml_reader}() const;\n")
        string(APPEND qml_functions
            "static_assert(std::is_same_v<QmlValue::QmlType<${inner}>, ${qml_type}>);\n\n"
            "${qml_type} ${CLASS_NAME}::${qml_reader}() const\n"
            "{\n"
            "    // One default for every read: a type whose default is a fresh identity stays the same.\n"
            "    static const ${qml_type} absent{};\n"
            "    return ${member} ? QmlValue::toQml(*${member}) : absent;\n"
            "}\n\n")
        if(NOT READ_ONLY)
            string(APPEND private_decls
                "    void ${qml_writer}(const ${qml_type} &value);\n"
                "    void ${flag_writer}(bool present);\n")
            string(APPEND qml_functions
                "void ${CLASS_NAME}::${qml_writer}(const ${qml_type} &value)\n"
                "{\n"
                "    ${inner} converted{};\n"
                "    if (QmlValue::fromQml(QVariant::fromValue(value), converted))\n"
                "        ${setter}(std::move(converted));\n"
                "    else\n"
                "        StateQmlWrite::refuse(\"${name}\", QVariant::fromValue(value));\n"
                "}\n\n"
                "void ${CLASS_NAME}::${flag_writer}(bool present)\n"
                "{\n"
                "    if (!present)\n"
                "        ${setter}(std::nullopt);\n"
                "    else if (!${member})\n"
                "        ${setter}(${inner}{});\n"
                "}\n\n")
        endif()
    elseif(exposed AND type IN_LIST OPAQUE_TYPES)
        # A type QML's tools do not know travels as a variant holding the value itself.
        set(qml_reader "qml${first}${rest}")
        set(qml_writer "setQml${first}${rest}")
        string(APPEND property_decls
            "    // A variant: QML has no value type for ${type}; views hand it to C++ as it is.\n"
            "    Q_PROPERTY(QVariant ${name} READ ${qml_reader}${write_opaque} NOTIFY ${signal} FINAL)\n")
        string(APPEND private_decls
            "    [[nodiscard]] QVariant ${qml_reader}() const;\n"
            "    void ${qml_writer}(const QVariant &value);\n")
        string(APPEND qml_functions
            "QVariant ${CLASS_NAME}::${qml_reader}() const\n"
            "{\n"
            "    return QVariant::fromValue(${member});\n"
            "}\n\n"
            "void ${CLASS_NAME}::${qml_writer}(const QVariant &value)\n"
            "{\n"
            "    if (value.canConvert<${type}>())\n"
            "        ${setter}(value.value<${type}>());\n"
            "    else\n"
            "        StateQmlWrite::refuse(\"${name}\", value);\n"
            "}\n\n")
    elseif(exposed AND qml_type STREQUAL type)
        string(APPEND property_decls
            "    Q_PROPERTY(${type} ${name} READ ${name}${write_plain} NOTIFY ${signal} FINAL)\n")
        string(APPEND qml_functions
            "static_assert(std::is_same_v<QmlValue::QmlType<${type}>, ${type}>);\n\n")
    elseif(exposed)
        set(qml_reader "qml${first}${rest}")
        set(qml_writer "setQml${first}${rest}")
        if(qml_type STREQUAL "QVariantMap")
            string(APPEND property_decls
                "    // A JavaScript object: its keys (outside texts) are data, not a fixed set of fields.\n")
        endif()
        string(APPEND property_decls
            "    Q_PROPERTY(${qml_type} ${name} READ ${qml_reader}${write_converted} NOTIFY ${signal} FINAL)\n")
        string(APPEND private_decls
            "    [[nodiscard]] ${qml_type} ${qml_reader}() const;\n"
            "    void ${qml_writer}(const ${qml_type} &value);\n")
        string(APPEND qml_functions
            "static_assert(std::is_same_v<QmlValue::QmlType<${type}>, ${qml_type}>);\n\n"
            "${qml_type} ${CLASS_NAME}::${qml_reader}() const\n"
            "{\n"
            "    return QmlValue::toQml(${member});\n"
            "}\n\n"
            "void ${CLASS_NAME}::${qml_writer}(const ${qml_type} &value)\n"
            "{\n"
            "    ${type} converted = ${member};\n"
            "    if (QmlValue::fromQml(QVariant::fromValue(value), converted))\n"
            "        ${setter}(converted);\n"
            "    else\n"
            "        StateQmlWrite::refuse(\"${name}\", QVariant::fromValue(value));\n"
            "}\n\n")
    endif()
    set(sync "")
    set(sync_line "")
    if(modelled)
        set(model_member "m_${name}Model")
        set(sync "${model_member}->sync(${member}); ")
        set(sync_line "        ${model_member}->sync(${member});\n")
        string(APPEND property_decls
            "    Q_PROPERTY(ValueListModel *${name}Model READ ${name}Model CONSTANT FINAL)\n")
        string(APPEND accessors
            "    /// ${name} as a list model whose rows change in place.\n"
            "    [[nodiscard]] ValueListModel *${name}Model() const { return ${model_member}; }\n")
        string(APPEND members "    ValueListModelOf<${element}> *${model_member};\n")
        string(APPEND model_initialisers
            "    ${model_member} = new ValueListModelOf<${element}>(this);\n"
            "    ${model_member}->sync(${member});\n")
    endif()
    if(NOT doc STREQUAL "")
        string(APPEND accessors "    /// ${doc}\n")
    endif()
    if(NOT exposed)
        string(APPEND accessors "    /// C++ only: not a Q_PROPERTY, so neither QML nor the meta-object can read it.\n")
    endif()
    set(presence "")
    if(optional)
        set(presence "    [[nodiscard]] bool has${first}${rest}() const { return ${member}.has_value(); }\n")
    endif()
    string(APPEND accessors
        "    [[nodiscard]] ${returned}${name}() const { return ${member}; }\n"
        "${presence}"
        "    void ${setter}(${parameter});\n"
        "    template <typename Edit>\n"
        "    void ${editor}(Edit &&edit) { std::forward<Edit>(edit)(${member}); ${sync}Q_EMIT ${signal}(); }\n\n")
    string(APPEND signal_decls "    void ${signal}();\n")
    string(APPEND members "    ${type} ${member};\n")
    string(APPEND initialisers "    , ${member}{${initial}}\n")
    string(APPEND setters
        "void ${CLASS_NAME}::${setter}(${parameter})\n"
        "{\n"
        "    if (StateEquality::replace(${member}, value)) {\n"
        "${sync_line}"
        "        Q_EMIT ${signal}();\n"
        "    }\n"
        "}\n\n")
endforeach()

if(names STREQUAL "")
    message(FATAL_ERROR "${TABLE}: no properties")
endif()
set(assign_decl "")
set(assign_source "")
if(READ_ONLY)
    string(CONCAT assign_decl
        "    /// Writes `value`, in the form QML reads, to the property `name`; false when there is no\n"
        "    /// such property or the value does not convert. For fixtures that build a state to hand\n"
        "    /// to a view: views cannot reach it, as it is no invokable.\n"
        "    bool assign(QLatin1StringView name, const QVariant &value);\n\n")
    string(APPEND assign_source
        "bool ${CLASS_NAME}::assign(QLatin1StringView name, const QVariant &value)\n"
        "{\n"
        "${assign_cases}"
        "    return false;\n"
        "}\n\n")
endif()
get_filename_component(table_name "${TABLE}" NAME)
set(banner "// Generated from ${table_name} by StateHolderGenerator.cmake: edit the table, not this file.\n")

string(APPEND header
    "${banner}"
    "#pragma once\n\n"
    "#include <QtCore/QObject>\n"
    "#include <QtQmlIntegration/qqmlintegration.h>\n\n"
    "#include \"CorvaneModels/Qml/QmlValue.h\"\n"
    "#include \"CorvaneState/Qml/ValueListModel.h\"\n"
    "#include \"CorvaneState/StateEquality.h\"\n"
    "${includes}\n"
    "#include <utility>\n\n"
    "${class_docs}"
    "///\n"
    "/// Each property notifies through its own signal, and only when a write changes its value\n"
    "/// (see StateEquality); every write is stored. edit<Name>(callable) runs the callable on the\n"
    "/// stored value in place and always notifies. QML reads an optional as its value (its type's\n"
    "/// default when absent) and has<Name>, enumerations as their raw text and sets as arrays\n"
    "/// (see StateHolderGenerator.cmake).\n"
    "class ${CLASS_NAME} : public QObject\n"
    "{\n"
    "    Q_OBJECT\n"
    "    QML_ELEMENT\n"
    "${uncreatable_line}"
    "${property_decls}\n"
    "public:\n"
    "    explicit ${CLASS_NAME}(QObject *parent = nullptr);\n\n"
    "${assign_decl}"
    "${accessors}"
    "Q_SIGNALS:\n"
    "${signal_decls}"
    "\n"
    "private:\n"
    "${private_decls}\n"
    "${members}"
    "};\n")

string(APPEND source
    "${banner}"
    "#include \"${HEADER_PATH}\"\n\n"
    "#include \"CorvaneState/Qml/StateQmlWrite.h\"\n\n"
    "#include <type_traits>\n\n"
    "using namespace Qt::StringLiterals;\n\n"
    "${CLASS_NAME}::${CLASS_NAME}(QObject *parent)\n"
    "    : QObject(parent)\n"
    "${initialisers}"
    "{\n"
    "${model_initialisers}"
    "}\n\n"
    "${setters}"
    "${assign_source}"
    "${qml_functions}")
string(REGEX REPLACE "\n\n$" "\n" source "${source}")
# The holder's meta-object is compiled here, beside the holder, rather than in the target's one
# moc unit that would otherwise parse every holder's header again.
string(APPEND source "\n#include \"moc_${CLASS_NAME}.cpp\"\n")

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
state_write_if_changed("${OUTPUT_DIR}/${CLASS_NAME}.h" "${header}")
state_write_if_changed("${OUTPUT_DIR}/${CLASS_NAME}.cpp" "${source}")
