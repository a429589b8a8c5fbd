#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One Tap-to-Run scene of the smart-home section.
struct SmartHomeEditorScene {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeEditorScene)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// Its button: "Run", or "Running…" while it runs.
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)

public:
    QString id;
    QString name;
    QString title;

    friend bool operator==(const SmartHomeEditorScene &, const SmartHomeEditorScene &) = default;
};

struct SmartHomeEditorSceneSequence {
    Q_GADGET
    QML_FOREIGN(QList<SmartHomeEditorScene>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(SmartHomeEditorScene)
};
