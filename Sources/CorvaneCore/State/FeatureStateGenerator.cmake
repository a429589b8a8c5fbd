# Writes the typed feature states the views read, one class per `Features/<Name>.feature`
# file, and FeatureStates, the model's object that owns one of each and keeps it in step
# with the model.
#
#   cmake -DMODEL_TABLE=AppModel.properties -DHOLDER_A_TABLE=... -DHOLDER_B_TABLE=...
#         -DFEATURES="a.feature;b.feature" -DOUTPUT_DIR=dir -P FeatureStateGenerator.cmake
#
# A feature file lists, one per line, the model properties its views read, by name (the type,
# initial value and documentation come from the table that declares the property, so nothing
# is restated), and the model operations its views call:
#   @doc <text>              the class's documentation line (may repeat)
#   @include <header>        a header an action's parameter types need
#   @action name(parameters) a model operation the views call: the feature's invokable emits
#                            <name>Requested and FeatureStates calls the model's <name>
#   @query type name(parameters) = answer
#                            a model function whose result the views read (the playing position
#                            now): the feature's const invokable returns the model's answer, or,
#                            for a feature bound to no model, the C++ expression `answer` over the
#                            feature's own getters
#   <name>                   a property of the model's or a holder's table
# The feature is a state holder of its own (StateHolderGenerator.cmake): it stores its values,
# so a test can make one without the model (in C++ or QML) and hand it to a view, and watch
# its <name>Requested signals for the actions. FeatureStates copies each
# value from the model when it changes, and a write from a view back to the model.

cmake_minimum_required(VERSION 3.25)

foreach(required MODEL_TABLE HOLDER_A_TABLE HOLDER_B_TABLE FEATURES CONTROLLERS OUTPUT_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "FeatureStateGenerator: -D${required}=... is missing")
    endif()
endforeach()

set(state_dir "${CMAKE_CURRENT_LIST_DIR}/../../CorvaneStateA")
include("${state_dir}/StateTable.cmake")

# The three tables, each with its own scalars, enumerations and includes.
set(sources model holderA holderB)
set(model_file "${MODEL_TABLE}")
set(holderA_file "${HOLDER_A_TABLE}")
set(holderB_file "${HOLDER_B_TABLE}")
foreach(source IN LISTS sources)
    set(scalars bool qint64 double)
    if(source STREQUAL "model")
        list(APPEND scalars quint32)
    endif()
    read_state_table("${${source}_file}" ${source})
    set(${source}_scalars ${scalars})
endforeach()

# Generates one feature's class in the function's own scope, so the holder generator's
# variables do not leak into the next feature.
function(generate_feature CLASS_NAME TABLE ACTIONS QUERIES)
    set(QUERY_ANSWERER FeatureStates)
    set(QUERY_OWNER AppModel)
    set(HEADER_PATH "CorvaneCore/State/Features/${CLASS_NAME}.h")
    # Views never make one (they are handed the model's); tests make their own, in QML too.
    set(UNCREATABLE "")
    # Values QML's tools have no type for: views hand them to C++ helpers as they are.
    set(OPAQUE_TYPES MediaSnapshot QImage "QList<QColor>")
    set(OUTPUT_DIR "${OUTPUT_DIR}/CorvaneCore/State/Features")
    include("${state_dir}/StateHolderGenerator.cmake")
endfunction()

set(aggregate_includes "")
set(aggregate_properties "")
set(aggregate_accessors "")
set(aggregate_members "")
set(aggregate_bindings "")
set(aggregate_queries "")

foreach(feature_file IN LISTS FEATURES)
    get_filename_component(class_name "${feature_file}" NAME_WE)
    if(NOT class_name MATCHES "^[A-Z][A-Za-z0-9]*State$")
        message(FATAL_ERROR "${feature_file}: a feature's name ends in State (MediaState)")
    endif()
    string(REGEX REPLACE "State$" "" accessor "${class_name}")
    # The accessor is also the name of a card view's required property, so it may not be one
    # that every Item has already.
    if(accessor MATCHES "^(Focus|State|Data|Parent|Layer|Anchors|Visible|Enabled|Children)$")
        message(FATAL_ERROR "${feature_file}: ${class_name} would be handed over as an Item's own property; choose another name")
    endif()
    # A leading run of capitals is lowered as one word: M3UPlayer gives m3uPlayer.
    if(accessor MATCHES "^([A-Z0-9]+)([A-Z][a-z].*)$")
        string(TOLOWER "${CMAKE_MATCH_1}" accessor_first)
        set(accessor_rest "${CMAKE_MATCH_2}")
    else()
        string(SUBSTRING "${accessor}" 0 1 accessor_first)
        string(TOLOWER "${accessor_first}" accessor_first)
        string(SUBSTRING "${accessor}" 1 -1 accessor_rest)
    endif()
    set(accessor "${accessor_first}${accessor_rest}")
    set(feature_member "m_${accessor}")

    file(STRINGS "${feature_file}" lines)
    set(docs "")
    set(actions "")
    set(queries "")
    set(entries "")
    set(used_sources "")
    set(binding "    {\n        ${class_name} *feature = ${feature_member};\n")
    set(has_queries FALSE)
    set(line_number 0)
    foreach(line IN LISTS lines)
        math(EXPR line_number "${line_number} + 1")
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        if(line MATCHES "^@doc[ \t]+(.+)$")
            string(APPEND docs "@doc ${CMAKE_MATCH_1}\n")
            continue()
        endif()
        if(line MATCHES "^@include[ \t]+(.+)$")
            string(APPEND docs "@include ${CMAKE_MATCH_1}\n")
            continue()
        endif()
        if(line MATCHES "^@action[ \t]+([a-z][A-Za-z0-9]*)\\((.*)\\)$")
            set(action_name "${CMAKE_MATCH_1}")
            set(parameters "${CMAKE_MATCH_2}")
            list(APPEND actions "${action_name}(${parameters})")
            state_argument_names("${parameters}" arguments)
            string(APPEND binding
                "        connect(feature, &${class_name}::${action_name}Requested, &model,\n"
                "                [&model](${parameters}) { model.${action_name}(${arguments}); });\n")
            continue()
        endif()
        if(line MATCHES "^@query[ \t]+(.+[^A-Za-z0-9_])([a-z][A-Za-z0-9]*)\\((.*)\\)[ \t]*=[ \t]*(.+)$")
            string(STRIP "${CMAKE_MATCH_1}" query_type)
            set(query_name "${CMAKE_MATCH_2}")
            set(parameters "${CMAKE_MATCH_3}")
            set(answer "${CMAKE_MATCH_4}")
            list(APPEND queries "${query_type} ${query_name}(${parameters})")
            state_argument_names("${parameters}" arguments)
            string(APPEND aggregate_queries
                "${query_type} ${class_name}::${query_name}(${parameters}) const\n"
                "{\n"
                "    if (m_owner)\n"
                "        return m_owner->${query_name}(${arguments});\n"
                "    return ${answer};\n"
                "}\n\n")
            set(has_queries TRUE)
            continue()
        endif()
        if(NOT line MATCHES "^[a-z][A-Za-z0-9]*$")
            message(FATAL_ERROR "${feature_file}:${line_number}: expected a property name, @doc or @action")
        endif()
        set(found "")
        foreach(source IN LISTS sources)
            list(FIND ${source}_names "${line}" index)
            if(NOT index EQUAL -1)
                set(found "${source}")
                list(GET ${source}_entries ${index} entry)
                break()
            endif()
        endforeach()
        if(found STREQUAL "")
            message(FATAL_ERROR "${feature_file}:${line_number}: no table declares '${line}'")
        endif()
        # Only the holders' own flags mean something to a feature; the model's effects stay
        # with the model, which runs them when the feature writes back.
        set(scalars ${${found}_scalars})
        split_state_entry("${entry}")
        set(kept_flags "")
        string(REPLACE " " ";" flag_list "${flags}")
        foreach(flag IN LISTS flag_list)
            if(flag STREQUAL "cpp-only")
                message(FATAL_ERROR "${feature_file}:${line_number}: '${name}' never reaches the views")
            elseif(flag STREQUAL "model")
                set(kept_flags "model")
            endif()
        endforeach()
        string(REPLACE "${state_table_column_separator}" ";" columns "${entry}")
        list(REMOVE_AT columns 3)
        list(INSERT columns 3 " ${kept_flags} ")
        list(JOIN columns "|" derived)
        string(REPLACE "${semicolon}" ";" derived "${derived}")
        string(REPLACE "${open_bracket}" "[" derived "${derived}")
        string(REPLACE "${close_bracket}" "]" derived "${derived}")
        string(APPEND entries "${derived}\n")
        list(APPEND used_sources "${found}")
        string(APPEND binding
            "        feature->${setter}(model.${name}());\n"
            "        connect(&model, &AppModelState::${signal}, feature, [this, feature, &model] {\n"
            "            const QScopedValueRollback pushing(m_pushing, true);\n"
            "            feature->${setter}(model.${name}());\n"
            "        });\n"
            "        connect(feature, &${class_name}::${signal}, &model, [this, feature, &model] {\n"
            "            if (!m_pushing)\n"
            "                model.${setter}(feature->${name}());\n"
            "        });\n")
    endforeach()
    # A page whose values all moved to features may still call the model's operations.
    if(entries STREQUAL "" AND actions STREQUAL "")
        message(FATAL_ERROR "${feature_file}: a feature lists at least one property or action")
    endif()
    list(REMOVE_DUPLICATES used_sources)
    set(table_text "# Derived from ${class_name}.feature and the tables it names.\n${docs}")
    foreach(source IN LISTS used_sources)
        string(REPLACE "#include \"" "@include " source_includes "${${source}_includes}")
        string(REPLACE "#include <" "@include <" source_includes "${source_includes}")
        string(REGEX REPLACE "\"\n" "\n" source_includes "${source_includes}")
        string(APPEND table_text "${source_includes}")
        foreach(enum IN LISTS ${source}_enums)
            string(APPEND table_text "@enum ${enum}\n")
        endforeach()
        foreach(scalar IN LISTS ${source}_scalars)
            if(NOT scalar IN_LIST ${source}_enums AND NOT scalar MATCHES "^(bool|qint64|double)$")
                string(APPEND table_text "@scalar ${scalar}\n")
            endif()
        endforeach()
    endforeach()
    string(APPEND table_text "${entries}")
    set(derived_table "${OUTPUT_DIR}/CorvaneCore/State/Features/${class_name}.properties")
    file(MAKE_DIRECTORY "${OUTPUT_DIR}/CorvaneCore/State/Features")
    state_write_if_changed("${derived_table}" "${table_text}")
    generate_feature("${class_name}" "${derived_table}" "${actions}" "${queries}")
    if(has_queries)
        string(APPEND binding "        feature->m_owner = &model;\n")
    endif()

    string(APPEND binding "    }\n")
    string(APPEND aggregate_includes "#include \"CorvaneCore/State/Features/${class_name}.h\"\n")
    string(APPEND aggregate_properties
        "    Q_PROPERTY(${class_name} *${accessor} READ ${accessor} CONSTANT FINAL)\n")
    string(APPEND aggregate_accessors
        "    [[nodiscard]] ${class_name} *${accessor}() const { return ${feature_member}; }\n")
    string(APPEND aggregate_members "    ${class_name} *${feature_member} = new ${class_name}(this);\n")
    string(APPEND aggregate_bindings "${binding}")
endforeach()

# The controllers (Controllers.list): handed over as they are, made and owned by the model.
file(STRINGS "${CONTROLLERS}" controller_lines)
foreach(line IN LISTS controller_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT line MATCHES "^([A-Z][A-Za-z0-9]*)[ \t]+([a-z][A-Za-z0-9]*)[ \t]+([^ \t]+)$")
        message(FATAL_ERROR "${CONTROLLERS}: '${line}' is not '<class> <name> <header>'")
    endif()
    set(controller_class "${CMAKE_MATCH_1}")
    set(controller_name "${CMAKE_MATCH_2}")
    string(APPEND aggregate_includes "#include \"${CMAKE_MATCH_3}\"\n")
    string(APPEND aggregate_properties
        "    Q_PROPERTY(${controller_class} *${controller_name} READ ${controller_name} CONSTANT FINAL)\n")
    string(APPEND aggregate_accessors
        "    /// The model's; none in free-standing feature states.\n"
        "    [[nodiscard]] ${controller_class} *${controller_name}() const { return m_${controller_name}; }\n")
    string(APPEND aggregate_members "    ${controller_class} *m_${controller_name} = nullptr;\n")
    string(APPEND aggregate_bindings "    m_${controller_name} = model.${controller_name}();\n")
endforeach()

set(banner "// Generated from the feature files by FeatureStateGenerator.cmake: edit them, not this file.\n")
string(CONCAT header
    "${banner}"
    "#pragma once\n\n"
    "#include <QtCore/QObject>\n"
    "#include <QtQmlIntegration/qqmlintegration.h>\n\n"
    "${aggregate_includes}\n"
    "class AppModel;\n"
    "Q_MOC_INCLUDE(\"CorvaneCore/State/AppModel.h\")\n\n"
    "/// The model's state as the views read it: one typed feature state per domain, each kept\n"
    "/// equal to the model (a change of the model is copied in; a write from a view is written\n"
    "/// back), and each action a view calls carried out by the model. Made and owned by the model;\n"
    "/// views never make one, tests make a free-standing one.\n"
    "class FeatureStates : public QObject\n"
    "{\n"
    "    Q_OBJECT\n"
    "    QML_ELEMENT\n"
    "${aggregate_properties}"
    "    /// The model itself, for the few operations that stay on it (the workspace reset,\n"
    "    /// quitting); none in free-standing feature states.\n"
    "    Q_PROPERTY(AppModel *model READ model CONSTANT FINAL)\n\n"
    "public:\n"
    "    /// Feature states of their own, at their initial values, bound to no model.\n"
    "    explicit FeatureStates(QObject *parent = nullptr);\n"
    "    /// Feature states kept equal to `model`.\n"
    "    explicit FeatureStates(AppModel &model, QObject *parent = nullptr);\n\n"
    "${aggregate_accessors}"
    "    [[nodiscard]] AppModel *model() const { return m_model; }\n\n"
    "private:\n"
    "    AppModel *m_model = nullptr;\n"
    "    // True while a model change is copied in, so the copy is not written back.\n"
    "    bool m_pushing = false;\n"
    "${aggregate_members}"
    "};\n")
string(CONCAT source
    "${banner}"
    "#include \"CorvaneCore/State/Features/FeatureStates.h\"\n\n"
    "#include \"CorvaneCore/State/AppModel.h\"\n\n"
    "#include <QtCore/QScopedValueRollback>\n\n"
    "FeatureStates::FeatureStates(QObject *parent)\n"
    "    : QObject(parent)\n"
    "{\n"
    "}\n\n"
    "FeatureStates::FeatureStates(AppModel &model, QObject *parent)\n"
    "    : QObject(parent)\n"
    "    , m_model(&model)\n"
    "{\n"
    "${aggregate_bindings}"
    "}\n")
if(NOT aggregate_queries STREQUAL "")
    string(REGEX REPLACE "\n\n$" "\n" aggregate_queries "${aggregate_queries}")
    string(APPEND source "\n${aggregate_queries}")
endif()

state_write_if_changed("${OUTPUT_DIR}/CorvaneCore/State/Features/FeatureStates.h" "${header}")
state_write_if_changed("${OUTPUT_DIR}/CorvaneCore/State/Features/FeatureStates.cpp" "${source}")
