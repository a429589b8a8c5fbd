#pragma once

#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// A module as a row of the search palette shows it.
struct SearchPaletteModule {
    Q_GADGET
    QML_VALUE_TYPE(searchPaletteModule)
    /// A Module.ID, as a number: an enumeration property of a value type does not reach compiled
    /// bindings.
    Q_PROPERTY(int id READ idNumber CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString description MEMBER description CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)

public:
    [[nodiscard]] int idNumber() const { return static_cast<int>(id); }

    Module::ID id = Module::ID::None;
    QString title;
    QString description;
    QString symbol;

    friend bool operator==(const SearchPaletteModule &, const SearchPaletteModule &) = default;
};
