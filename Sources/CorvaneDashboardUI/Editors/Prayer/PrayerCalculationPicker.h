#pragma once

#include "PrayerCalculationPart.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One picker of the prayer calculation: the part it chooses, its name ("method"), its label
/// and its rows' titles in order.
struct PrayerCalculationPicker {
    Q_GADGET
    QML_VALUE_TYPE(prayerCalculationPicker)
    /// A PrayerCalculationPart::Part; a number, as Qt 6.4's compiled bindings read a value type's enumeration.
    Q_PROPERTY(int part READ qmlPart CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    // Spelt as a list so that Qt 6.4's tools read it as a list<string>.
    Q_PROPERTY(QList<QString> titles MEMBER titles CONSTANT FINAL)

public:
    PrayerCalculationPart::Part part = PrayerCalculationPart::Method;
    QString name;
    QString label;
    QStringList titles;

    [[nodiscard]] int qmlPart() const { return part; }

    friend bool operator==(const PrayerCalculationPicker &, const PrayerCalculationPicker &) = default;
};

struct PrayerCalculationPickerSequence {
    Q_GADGET
    QML_FOREIGN(QList<PrayerCalculationPicker>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(PrayerCalculationPicker)
};
