#pragma once

#include <QtCore/QObject>
#include <QtGui/QKeySequence>
#include <QtQml/qqmlregistration.h>

/// The platform's standard keys the views bind, for a Shortcut's `sequences`
/// (`StandardKeys.Undo`): the values of QtQuick's `StandardKey`, which Qt 6.4 registers without
/// a type description, so that neither the linter nor the QML compiler can read it there.
namespace StandardKeys {
Q_NAMESPACE
QML_ELEMENT

enum Key {
    Undo = QKeySequence::Undo,
    Cancel = QKeySequence::Cancel,
};
Q_ENUM_NS(Key)
} // namespace StandardKeys
