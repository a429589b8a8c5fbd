# Writes AppModelState, the observable half of the model, from three tables: the model's own
# tracked properties (AppModel.properties) and the two state holders' tables, whose every
# property the model exposes under the same name as a forwarder to its holder.
#
#   cmake -DMODEL_TABLE=AppModel.properties -DHOLDER_A_TABLE=... -DHOLDER_B_TABLE=...
#         -DOUTPUT_DIR=dir -P AppModelGenerator.cmake
#
# writes dir/AppModelState.h and dir/AppModelState.cpp, touching them only when their text changes.
#
# The model's table has the holders' syntax (see StateHolderGenerator.cmake):
#   name | C++ type | initial value | flags | documentation
# with these flags, separated by spaces, run after every store in this order:
#   key=<row>           the stored value is written under the row of SettingKeys so named
#   hook                the protected virtual <name>Stored(previous) runs
#   layout              layoutDidChange() runs (the windows' signal layoutChanged)
# and two that change the test or the exposure:
#   always              the type has no equality: every write notifies
#   cpp-only            no Q_PROPERTY (credentials): C++ accessors and a change signal only
# @enum <type> declares an enumeration with raw text, as in the holders' tables.
#
# QML sees every property as the holders show theirs (see StateHolderGenerator.cmake and
# QmlValue): optionals as `undefined` when absent, enumerations as their raw text, sets and
# lists of enumerations as arrays, text maps as objects; a holder's `model` list brings its
# <name>Model along. C++ accessors keep the tables' types.
# A property with an effect runs it on every write, equal ones too, and on every in-place
# edit; its change signal, when there is one, comes after the effects.
#
# For the holders' tables only the property lines, @scalar, @enum and the cpp-only and model
# flags matter; other directives and flags are theirs and are skipped.

cmake_minimum_required(VERSION 3.25)

foreach(required MODEL_TABLE HOLDER_A_TABLE HOLDER_B_TABLE OUTPUT_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "AppModelGenerator: -D${required}=... is missing")
    endif()
endforeach()

# The table reader and the QML rules shared with the state holders' generator.
include("${CMAKE_CURRENT_LIST_DIR}/../../CorvaneStateA/StateTable.cmake")

# Appends to property_decls, private_decls and qml_functions the QML side of a property whose
# reads and writes go through `reader` (an expression) and `write` (a setter taking the value).
macro(declare_qml_property reader write)
    state_qml_type("${type}" "${table_enums}")
    if(qml_type STREQUAL type)
        string(APPEND property_decls
            "    Q_PROPERTY(${type} ${name} READ ${name} WRITE ${setter} NOTIFY ${signal} FINAL)\n")
        string(APPEND qml_functions "static_assert(std::is_same_v<QmlValue::QmlType<${type}>, ${type}>);\n\n")
    else()
        set(_qml_reader "qml${first}${rest}")
        set(_qml_writer "setQml${first}${rest}")
        string(APPEND property_decls
            "    Q_PROPERTY(${qml_type} ${name} READ ${_qml_reader} WRITE ${_qml_writer} NOTIFY ${signal} FINAL)\n")
        string(APPEND private_decls
            "    [[nodiscard]] ${qml_type} ${_qml_reader}() const;\n"
            "    void ${_qml_writer}(const ${qml_type} &value);\n")
        string(APPEND qml_functions
            "static_assert(std::is_same_v<QmlValue::QmlType<${type}>, ${qml_type}>);\n\n"
            "${qml_type} AppModelState::${_qml_reader}() const\n"
            "{\n"
            "    return QmlValue::toQml(${reader});\n"
            "}\n\n"
            "void AppModelState::${_qml_writer}(const ${qml_type} &value)\n"
            "{\n"
            "    ${type} converted = ${reader};\n"
            "    if (QmlValue::fromQml(QVariant::fromValue(value), converted))\n"
            "        ${write}(converted);\n"
            "    else\n"
            "        StateQmlWrite::refuse(\"${name}\", QVariant::fromValue(value));\n"
            "}\n\n")
    endif()
endmacro()


set(scalars bool qint64 double quint32)
read_state_table("${MODEL_TABLE}" model)
set(model_scalars ${scalars})
set(scalars bool qint64 double)
read_state_table("${HOLDER_A_TABLE}" holderA)
set(holderA_scalars ${scalars})
set(scalars bool qint64 double)
read_state_table("${HOLDER_B_TABLE}" holderB)
set(holderB_scalars ${scalars})

set(property_decls "")
set(accessors "")
set(signal_decls "")
set(members "")
set(initialisers "")
set(setters "")
set(private_decls "")
set(qml_functions "")
set(hooks "")
set(initers "")
set(tracked_list "")

# The model's own tracked properties.
set(scalars ${model_scalars})
set(table_enums ${model_enums})
foreach(entry IN LISTS model_entries)
    split_state_entry("${entry}")
    if(name IN_LIST holderA_names OR name IN_LIST holderB_names)
        message(FATAL_ERROR "${MODEL_TABLE}: '${name}' is a holder property; the model only forwards it")
    endif()
    set(exposed TRUE)
    set(always FALSE)
    set(key "")
    set(hook FALSE)
    set(layout FALSE)
    string(REPLACE " " ";" flag_list "${flags}")
    foreach(flag IN LISTS flag_list)
        if(flag STREQUAL "")
        elseif(flag STREQUAL "cpp-only")
            set(exposed FALSE)
        elseif(flag STREQUAL "always")
            set(always TRUE)
        elseif(flag STREQUAL "hook")
            set(hook TRUE)
        elseif(flag STREQUAL "layout")
            set(layout TRUE)
        elseif(flag MATCHES "^key=(.+)$")
            set(key "${CMAKE_MATCH_1}")
        else()
            message(FATAL_ERROR "${MODEL_TABLE}: '${name}' has the unknown flag '${flag}'")
        endif()
    endforeach()

    string(APPEND tracked_list "        QStringLiteral(\"${name}\"),\n")
    if(exposed)
        declare_qml_property("${member}" "${setter}")
    endif()
    if(NOT doc STREQUAL "")
        string(APPEND accessors "    /// ${doc}\n")
    endif()
    if(NOT exposed)
        string(APPEND accessors "    /// C++ only: not a Q_PROPERTY, so neither QML nor the meta-object can read it.\n")
    endif()

    # The effects, as statements; `previous` is the value before the store.
    set(effects "")
    if(NOT key STREQUAL "")
        string(APPEND effects "storeSetting(SettingKeys::${key}.name, SettingKeys::${key}.stored(${member})); ")
    endif()
    if(hook)
        string(APPEND effects "${name}Stored(previous); ")
        string(APPEND hooks "    /// Runs after every store of ${name} and every in-place edit, before the change signal.\n"
                            "    virtual void ${name}Stored(${returned}previous) = 0;\n")
    endif()
    if(layout)
        string(APPEND effects "layoutDidChange(); ")
    endif()
    set(keep_previous "")
    if(hook)
        set(keep_previous "const ${type} previous = ${member}; ")
    endif()

    string(APPEND accessors
        "    [[nodiscard]] ${returned}${name}() const { return ${member}; }\n"
        "    void ${setter}(${parameter});\n"
        "    template <typename Edit>\n"
        "    void ${editor}(Edit &&edit) { ${keep_previous}std::forward<Edit>(edit)(${member}); ${effects}Q_EMIT ${signal}(); }\n\n")
    string(APPEND signal_decls "    void ${signal}();\n")
    string(APPEND initers "    void init${first}${rest}(${parameter}) { ${member} = value; }\n")
    string(APPEND members "    ${type} ${member};\n")
    string(APPEND initialisers "    , ${member}{${initial}}\n")
    if(always)
        set(store "    ${member} = value;\n    const bool changed = true;\n")
    else()
        set(store "    const bool changed = ModelEquality::replace(${member}, value);\n")
    endif()
    if(effects STREQUAL "")
        if(always)
            string(APPEND setters
                "void AppModelState::${setter}(${parameter})\n{\n    ${member} = value;\n    Q_EMIT ${signal}();\n}\n\n")
        else()
            string(APPEND setters
                "void AppModelState::${setter}(${parameter})\n{\n"
                "    if (ModelEquality::replace(${member}, value))\n        Q_EMIT ${signal}();\n}\n\n")
        endif()
    else()
        string(REPLACE "; " ";\n    " effect_lines "${effects}")
        string(STRIP "${effect_lines}" effect_lines)
        set(previous_line "")
        if(hook)
            set(previous_line "    const ${type} previous = ${member};\n")
        endif()
        string(APPEND setters
            "void AppModelState::${setter}(${parameter})\n{\n"
            "${previous_line}${store}"
            "    ${effect_lines}\n"
            "    if (changed)\n        Q_EMIT ${signal}();\n}\n\n")
    endif()
endforeach()

# The holders' properties, forwarded.
set(relays "")
set(forwarded_list "")
foreach(holder A B)
    set(holder_class "CorvaneState${holder}")
    set(holder_member "m_state${holder}")
    set(scalars ${holder${holder}_scalars})
    set(table_enums ${holder${holder}_enums})
    string(APPEND accessors "    // Forwarded to ${holder_class}: reads and writes go to the holder, which compares and\n"
                            "    // notifies; the model adds nothing. An edit copies, edits and writes the copy back.\n\n")
    foreach(entry IN LISTS holder${holder}_entries)
        split_state_entry("${entry}")
        string(APPEND forwarded_list "        QStringLiteral(\"${name}\"),\n")
        set(exposed TRUE)
        if(flags MATCHES "(^| )cpp-only( |$)")
            set(exposed FALSE)
        endif()
        if(exposed)
            declare_qml_property("${holder_member}->${name}()" "${holder_member}->${setter}")
        endif()
        if(flags MATCHES "(^| )model( |$)")
            string(APPEND property_decls
                "    Q_PROPERTY(ValueListModel *${name}Model READ ${name}Model CONSTANT FINAL)\n")
            string(APPEND accessors
                "    /// ${name} as a list model whose rows change in place (the holder's).\n"
                "    [[nodiscard]] ValueListModel *${name}Model() const { return ${holder_member}->${name}Model(); }\n")
        endif()
        if(NOT doc STREQUAL "")
            string(APPEND accessors "    /// ${doc}\n")
        endif()
        if(NOT exposed)
            string(APPEND accessors "    /// C++ only: not a Q_PROPERTY, so neither QML nor the meta-object can read it.\n")
        endif()
        string(APPEND accessors
            "    [[nodiscard]] ${returned}${name}() const { return ${holder_member}->${name}(); }\n"
            "    void ${setter}(${parameter}) { ${holder_member}->${setter}(value); }\n"
            "    template <typename Edit>\n"
            "    void ${editor}(Edit &&edit)\n"
            "    {\n"
            "        ${type} copy = ${holder_member}->${name}();\n"
            "        std::forward<Edit>(edit)(copy);\n"
            "        ${holder_member}->${setter}(copy);\n"
            "    }\n\n")
        string(APPEND signal_decls "    void ${signal}();\n")
        string(APPEND relays${holder}
            "    connect(${holder_member}.get(), &${holder_class}::${signal}, this, &AppModelState::${signal});\n")
    endforeach()
endforeach()

string(REGEX REPLACE ",\n$" "\n" tracked_list "${tracked_list}")
string(REGEX REPLACE ",\n$" "\n" forwarded_list "${forwarded_list}")
get_filename_component(table_name "${MODEL_TABLE}" NAME)
set(banner "// Generated from ${table_name} and the state holders' tables by AppModelGenerator.cmake:\n// edit the tables, not this file.\n")

string(APPEND header
    "${banner}"
    "#pragma once\n\n"
    "#include <QtCore/QObject>\n"
    "#include <QtCore/QStringList>\n"
    "#include <QtCore/QVariant>\n\n"
    "#include \"CorvaneCore/State/ModelEquality.h\"\n"
    "#include \"CorvaneModels/Settings/SettingKeys.h\"\n"
    "#include \"CorvaneModels/Qml/QmlValue.h\"\n"
    "#include \"CorvaneStateA/Qml/ValueListModel.h\"\n"
    "#include \"CorvaneStateA/CorvaneStateA.h\"\n"
    "#include \"CorvaneStateB/CorvaneStateB.h\"\n"
    "${model_includes}\n"
    "#include <memory>\n"
    "#include <utility>\n\n"
    "${model_docs}"
    "///\n"
    "/// A property stored here notifies through its own signal only when a write changes its\n"
    "/// value (see ModelEquality); every write is stored, an in-place edit<Name>(callable)\n"
    "/// always notifies, and a property's effects run after every store, equal ones too.\n"
    "/// Every property of the two holders appears here under its own name, reading and writing\n"
    "/// the holder; its change signal is the holder's, relayed.\n"
    "class AppModelState : public QObject\n"
    "{\n"
    "    Q_OBJECT\n"
    "    Q_PROPERTY(CorvaneStateA *stateA READ stateA CONSTANT FINAL)\n"
    "    Q_PROPERTY(CorvaneStateB *stateB READ stateB CONSTANT FINAL)\n"
    "${property_decls}\n"
    "public:\n"
    "    ~AppModelState() override;\n\n"
    "    /// The names of the properties stored in the model itself, in table order.\n"
    "    [[nodiscard]] static QStringList trackedPropertyNames();\n"
    "    /// The names of the forwarded holder properties, the first holder's first.\n"
    "    [[nodiscard]] static QStringList forwardedPropertyNames();\n\n"
    "    [[nodiscard]] CorvaneStateA *stateA() const { return m_stateA.get(); }\n"
    "    [[nodiscard]] CorvaneStateB *stateB() const { return m_stateB.get(); }\n\n"
    "${accessors}"
    "Q_SIGNALS:\n"
    "${signal_decls}\n"
    "protected:\n"
    "    explicit AppModelState(QObject *parent = nullptr);\n\n"
    "    /// Takes a holder, once, and relays each of its change signals as the model's own.\n"
    "    void adoptStateA(std::unique_ptr<CorvaneStateA> holder);\n"
    "    void adoptStateB(std::unique_ptr<CorvaneStateB> holder);\n\n"
    "    /// Writes a property's value under its settings key.\n"
    "    virtual void storeSetting(const QString &key, const QVariant &value) = 0;\n"
    "    /// The panel's size or content may have changed.\n"
    "    virtual void layoutDidChange() = 0;\n"
    "${hooks}\n"
    "    // Creation stores the values it reads through these: no effects, no signals.\n"
    "${initers}\n"
    "private:\n"
    "${private_decls}\n"
    "    std::unique_ptr<CorvaneStateA> m_stateA;\n"
    "    std::unique_ptr<CorvaneStateB> m_stateB;\n"
    "${members}"
    "};\n")

string(APPEND source
    "${banner}"
    "#include \"CorvaneCore/State/AppModelState.h\"\n\n"
    "#include \"CorvaneStateA/Qml/StateQmlWrite.h\"\n\n"
    "#include <type_traits>\n\n"
    "using namespace Qt::StringLiterals;\n\n"
    "AppModelState::AppModelState(QObject *parent)\n"
    "    : QObject(parent)\n"
    "${initialisers}"
    "{\n"
    "}\n\n"
    "AppModelState::~AppModelState() = default;\n\n"
    "QStringList AppModelState::trackedPropertyNames()\n{\n    return {\n${tracked_list}    };\n}\n\n"
    "QStringList AppModelState::forwardedPropertyNames()\n{\n    return {\n${forwarded_list}    };\n}\n\n"
    "void AppModelState::adoptStateA(std::unique_ptr<CorvaneStateA> holder)\n{\n"
    "    Q_ASSERT(!m_stateA);\n    m_stateA = std::move(holder);\n${relaysA}}\n\n"
    "void AppModelState::adoptStateB(std::unique_ptr<CorvaneStateB> holder)\n{\n"
    "    Q_ASSERT(!m_stateB);\n    m_stateB = std::move(holder);\n${relaysB}}\n\n"
    "${setters}"
    "${qml_functions}")
string(REGEX REPLACE "\n\n$" "\n" source "${source}")

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
state_write_if_changed("${OUTPUT_DIR}/AppModelState.h" "${header}")
state_write_if_changed("${OUTPUT_DIR}/AppModelState.cpp" "${source}")
