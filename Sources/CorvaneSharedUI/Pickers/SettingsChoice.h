#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One option of a settings choice control: the value a pick hands back, as text (a setting
/// that holds a number offers its numbers as text and reads the pick back as one), the label
/// shown for it and whether it may be picked.
struct SettingsChoice {
    Q_GADGET
    QML_VALUE_TYPE(settingsChoice)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT FINAL)

public:
    QString value;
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
