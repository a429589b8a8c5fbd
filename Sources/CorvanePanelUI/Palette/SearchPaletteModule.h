#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// A module as a row of the search palette shows it.
struct SearchPaletteModule {
    Q_GADGET
    QML_VALUE_TYPE(searchPaletteModule)
    /// The module's raw value.
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString description MEMBER description CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)

public:
    QString id;
    QString title;
    QString description;
    QString symbol;

    friend bool operator==(const SearchPaletteModule &, const SearchPaletteModule &) = default;
};
