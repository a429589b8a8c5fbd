#pragma once

#include "CorvaneModels/Modules/Module.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// One module's editor section: the view placed in the sheet's form and what it is handed.
struct ModuleEditorRow {
    ModuleID module;
    /// The section's component in Corvane.DashboardUI's Editors folder ("FocusEditorSection").
    const char *component;
    /// The feature states the section reads, by their names in FeatureRegistry, separated by
    /// commas; each is handed to the section's required property of the same name.
    const char *states = "";
    /// The delivery provider of the shared delivery section; empty for every other module.
    const char *provider = "";
};

/// The module editor's fixed dispatch, one row per module in declared order, and the sheet's
/// header texts, as the singleton `ModuleEditorSections` for QML.
class ModuleEditorSections : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ModuleEditorSections(QObject *parent = nullptr);

    [[nodiscard]] static const ModuleEditorRow &row(ModuleID module);

    /// The section's component name; empty for None.
    Q_INVOKABLE [[nodiscard]] static QString componentName(Module::ID module);
    /// The address of the section's view; empty while the view is not built, when the sheet
    /// shows its header and "Done" alone.
    Q_INVOKABLE [[nodiscard]] static QUrl source(Module::ID module);
    /// The section's required properties: its feature states taken from `features`, the sheet's
    /// `drafts` and, for the delivery modules, the `provider`. Empty when a state is missing.
    /// A map, as the loader's setSource takes it: each section has required properties of its own.
    Q_INVOKABLE [[nodiscard]] static QVariantMap initialProperties(Module::ID module, QObject *features,
                                                                   QObject *drafts);
    /// The module's title.
    Q_INVOKABLE [[nodiscard]] static QString title(Module::ID module);
    /// "Edit " and the module's title.
    Q_INVOKABLE [[nodiscard]] static QString heading(Module::ID module);
    Q_INVOKABLE [[nodiscard]] static QString symbol(Module::ID module);
    /// The module's one-line description, as written.
    Q_INVOKABLE [[nodiscard]] static QString description(Module::ID module);
    /// The form's greatest height in points; 0 when it grows with its section.
    Q_INVOKABLE [[nodiscard]] static double formMaxHeight(Module::ID module);
};
