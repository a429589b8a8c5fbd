#pragma once

#include "SmartHomeControlOption.h"
#include "SmartHomeSwatch.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The smart-home control's enumerations, known to QML as `SmartHomeControl` beside the value
/// type `smartHomeControl`.
class SmartHomeControlEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SmartHomeControl)
    QML_UNCREATABLE("Only the enumerations of SmartHomeControl values.")

public:
    /// A slider, option segments or a menu, colour swatches, or an on/off chip.
    enum class Kind { Level, Choice, Color, Toggle };
    Q_ENUM(Kind)
};

/// One control of a smart-home device; the fields its `kind` does not use stay at their defaults.
struct SmartHomeControl {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeControl)
    /// A SmartHomeControl.Kind; see below.
    Q_PROPERTY(int kind READ qmlKind CONSTANT FINAL)
    /// The device's data-point code the control sets.
    Q_PROPERTY(QString code MEMBER code CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// A level's raw value, between min and max in steps of step.
    Q_PROPERTY(double value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(double min MEMBER min CONSTANT FINAL)
    Q_PROPERTY(double max MEMBER max CONSTANT FINAL)
    Q_PROPERTY(double step MEMBER step CONSTANT FINAL)
    /// A level's value as text.
    Q_PROPERTY(QString display MEMBER display CONSTANT FINAL)
    /// A choice's raw value.
    Q_PROPERTY(QString option MEMBER option CONSTANT FINAL)
    /// A choice's value as text.
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    /// Whether a choice has too many options for segments and shows a menu.
    Q_PROPERTY(bool menu MEMBER menu CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeControlOption> options MEMBER options CONSTANT FINAL)
    Q_PROPERTY(QList<SmartHomeSwatch> swatches MEMBER swatches CONSTANT FINAL)
    /// A toggle's state.
    Q_PROPERTY(bool on MEMBER on CONSTANT FINAL)

public:
    using Kind = SmartHomeControlEnums::Kind;

    Kind kind = Kind::Toggle;
    QString code;
    QString label;
    QString symbol;
    double value = 0;
    double min = 0;
    double max = 0;
    double step = 1;
    QString display;
    QString option;
    QString title;
    bool menu = false;
    QList<SmartHomeControlOption> options;
    QList<SmartHomeSwatch> swatches;
    bool on = false;

    // The enumerations as numbers for QML, compared with `SmartHomeControl.Value`: Qt 6.4's compiled
    // bindings read no enumeration-typed property of a value type.
    [[nodiscard]] int qmlKind() const { return int(kind); }

    friend bool operator==(const SmartHomeControl &, const SmartHomeControl &) = default;
};
