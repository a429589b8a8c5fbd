#pragma once

#include "CorvaneFeatures/ColorPicker/ColorPickerState.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// What the colour picker card shows, as the singleton `ColorPickerCardLogic`: the colour of a
/// picked text and the header's trailing label.
class ColorPickerCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The opaque colour of a "#RRGGBB" text: the first character is dropped, the rest read as
    /// one unsigned 32-bit hexadecimal number (one leading "+" allowed) whose low 24 bits are
    /// red, green and blue; anything unreadable is black.
    Q_INVOKABLE [[nodiscard]] static QColor color(const QString &hex);
    /// "COPIED" while a confirmation shows, else the newest pick, else nothing.
    [[nodiscard]] static QString headerText(bool copied, const QStringList &picks);
    /// The same for the colour picker's recent picks.
    Q_INVOKABLE [[nodiscard]] static QString headerText(bool copied, ColorPickerState *colorPicker);
};
