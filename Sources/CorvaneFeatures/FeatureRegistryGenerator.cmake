# Writes FeatureRegistry, the one object the views are handed: each feature's controller from the
# registration list (Features.list), as the application made it, and the application's own
# operations; and FeatureAccess, the composition root's accessor of each feature.
#
#   cmake -DCONTROLLERS=Features.list -DOUTPUT_DIR=dir -P FeatureRegistryGenerator.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required CONTROLLERS OUTPUT_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "FeatureRegistryGenerator: -D${required}=... is missing")
    endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/../CorvaneState/StateTable.cmake")

set(aggregate_includes "")
set(aggregate_declarations "")
set(aggregate_properties "")
set(aggregate_accessors "")
set(aggregate_members "")
set(aggregate_bindings "")
set(access_accessors "")

# The controllers (Features.list): handed over as they are, made and owned by the model.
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
    string(APPEND aggregate_declarations "class ${controller_class};\nQ_MOC_INCLUDE(\"${CMAKE_MATCH_3}\")\n")
    string(APPEND aggregate_properties
        "    Q_PROPERTY(${controller_class} *${controller_name} READ ${controller_name} CONSTANT FINAL)\n")
    string(APPEND aggregate_accessors
        "    /// The model's; none in free-standing feature states.\n"
        "    [[nodiscard]] ${controller_class} *${controller_name}() const { return m_${controller_name}; }\n")
    string(APPEND aggregate_members "    ${controller_class} *m_${controller_name} = nullptr;\n")
    string(APPEND aggregate_bindings "    m_${controller_name} = made.find<${controller_class}>();\n")
    string(APPEND access_accessors
        "    [[nodiscard]] ${controller_class} *${controller_name}() const { return m_featureRegistry->${controller_name}(); }\n")
endforeach()

set(banner "// Generated from Features.list by FeatureRegistryGenerator.cmake: edit the list, not this file.\n")
string(CONCAT header
    "${banner}"
    "#pragma once\n\n"
    "#include <QtCore/QObject>\n"
    "#include <QtQmlIntegration/qqmlintegration.h>\n\n"
    "${aggregate_declarations}"
    "class AppActions;\n"
    "class FeatureSet;\n"
    "Q_MOC_INCLUDE(\"CorvaneFeatures/Kit/AppActions.h\")\n\n"
    "/// The features as the views reach them: each feature's controller, which owns its typed\n"
    "/// state and carries out its operations. Made and owned by the model; views never make one,\n"
    "/// tests make a free-standing one.\n"
    "class FeatureRegistry : public QObject\n"
    "{\n"
    "    Q_OBJECT\n"
    "    QML_ELEMENT\n"
    "${aggregate_properties}"
    "    /// The application's own operations (the workspace reset, quitting); none in\n"
    "    /// free-standing feature states.\n"
    "    Q_PROPERTY(AppActions *model READ model CONSTANT FINAL)\n\n"
    "public:\n"
    "    /// Bound to no model: no controllers, for a view shown without the model.\n"
    "    explicit FeatureRegistry(QObject *parent = nullptr);\n"
    "    /// The controllers the application made, in `made`, and its operations.\n"
    "    FeatureRegistry(const FeatureSet &made, AppActions &model, QObject *parent = nullptr);\n\n"
    "${aggregate_accessors}"
    "    [[nodiscard]] AppActions *model() const { return m_model; }\n\n"
    "private:\n"
    "    AppActions *m_model = nullptr;\n"
    "${aggregate_members}"
    "};\n")
string(CONCAT source
    "${banner}"
    "#include \"CorvaneFeatures/FeatureRegistry.h\"\n\n"
    "#include \"CorvaneFeatures/Kit/AppActions.h\"\n"
    "#include \"CorvaneFeatures/Kit/FeatureSet.h\"\n"
    "${aggregate_includes}\n"
    "FeatureRegistry::FeatureRegistry(QObject *parent)\n"
    "    : QObject(parent)\n"
    "{\n"
    "}\n\n"
    "FeatureRegistry::FeatureRegistry(const FeatureSet &made, AppActions &model, QObject *parent)\n"
    "    : QObject(parent)\n"
    "    , m_model(&model)\n"
    "{\n"
    "${aggregate_bindings}"
    "}\n\n"
    "#include \"moc_FeatureRegistry.cpp\"\n")

string(CONCAT access
    "${banner}"
    "#pragma once\n\n"
    "#include \"CorvaneFeatures/FeatureRegistry.h\"\n\n"
    "/// The model's accessor of each feature, once every feature is made; none before.\n"
    "class FeatureAccess\n"
    "{\n"
    "public:\n"
    "${access_accessors}"
    "\n"
    "protected:\n"
    "    FeatureRegistry *m_featureRegistry = nullptr;\n"
    "};\n")

state_write_if_changed("${OUTPUT_DIR}/CorvaneFeatures/FeatureRegistry.h" "${header}")
state_write_if_changed("${OUTPUT_DIR}/CorvaneFeatures/FeatureAccess.h" "${access}")
state_write_if_changed("${OUTPUT_DIR}/CorvaneFeatures/FeatureRegistry.cpp" "${source}")
