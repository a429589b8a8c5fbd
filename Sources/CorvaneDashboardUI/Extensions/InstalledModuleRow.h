#pragma once

#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One installed module on the Extensions page, at its place in the user's order, with what
/// its actions menu offers.
struct InstalledModuleRow {
    Q_GADGET
    QML_VALUE_TYPE(installedModuleRow)
    /// A Module.ID, as a number: an enumeration property of a value type does not reach compiled
    /// bindings.
    Q_PROPERTY(int module READ moduleNumber CONSTANT FINAL)
    /// Its place in the order, from 1, and that number in the user's locale.
    Q_PROPERTY(int position MEMBER position CONSTANT FINAL)
    Q_PROPERTY(QString positionText MEMBER positionText CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// The catalogue group's title in capitals.
    Q_PROPERTY(QString group MEMBER group CONSTANT FINAL)
    Q_PROPERTY(QString description MEMBER description CONSTANT FINAL)
    /// Switched on: shown in the notch.
    Q_PROPERTY(bool visible MEMBER visible CONSTANT FINAL)
    /// "Active in notch" (or where a module without a deck card shows) or "Installed · hidden".
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(QString switchLabel MEMBER switchLabel CONSTANT FINAL)
    Q_PROPERTY(QString actionsTip MEMBER actionsTip CONSTANT FINAL)
    /// The first module cannot go up, the last not down, and the only one cannot be removed.
    Q_PROPERTY(bool upDisabled MEMBER upDisabled CONSTANT FINAL)
    Q_PROPERTY(bool downDisabled MEMBER downDisabled CONSTANT FINAL)
    Q_PROPERTY(bool removeDisabled MEMBER removeDisabled CONSTANT FINAL)

public:
    [[nodiscard]] int moduleNumber() const { return static_cast<int>(module); }

    Module::ID module = Module::ID::None;
    int position = 0;
    QString positionText;
    QString title;
    QString symbol;
    QString group;
    QString description;
    bool visible = false;
    QString status;
    QString switchLabel;
    QString actionsTip;
    bool upDisabled = false;
    bool downDisabled = false;
    bool removeDisabled = false;

    friend bool operator==(const InstalledModuleRow &, const InstalledModuleRow &) = default;
};

struct InstalledModuleRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<InstalledModuleRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(InstalledModuleRow)
};
