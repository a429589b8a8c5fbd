#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtQml/qqml.h>

/// One option of a settings choice control: the value a pick hands back (text, a number or
/// null, as the setting holds it), the label shown for it and whether it may be picked.
struct SettingsChoice {
    Q_GADGET
    QML_VALUE_TYPE(settingsChoice)
    Q_PROPERTY(QVariant value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT FINAL)

public:
    QVariant value;
    QString label;
    bool enabled = true;

    friend bool operator==(const SettingsChoice &, const SettingsChoice &) = default;
};

struct SettingsChoiceSequence {
    Q_GADGET
    QML_FOREIGN(QList<SettingsChoice>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(SettingsChoice)
};
