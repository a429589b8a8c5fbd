#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The notes card's few rules, as the singleton `NotesCardLogic`: a note is saved trimmed, so
/// the saved row is found by the same text the model keeps.
class NotesCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The draft without white space and line breaks at either end, as the model stores it.
    Q_INVOKABLE [[nodiscard]] static QString trimmed(const QString &draft) { return draft.trimmed(); }
    Q_INVOKABLE [[nodiscard]] static bool canSave(const QString &draft) { return !draft.trimmed().isEmpty(); }
    /// Rows shown at most in a row's text: two, four while the pointer is over it.
    Q_INVOKABLE [[nodiscard]] static int lineLimit(bool hovered) { return hovered ? 4 : 2; }
};
