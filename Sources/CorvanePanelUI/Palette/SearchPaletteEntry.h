#pragma once

#include "SearchPaletteModule.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One entry of the search palette's list: a group's heading or a module's row.
struct SearchPaletteEntry {
    Q_GADGET
    QML_VALUE_TYPE(searchPaletteEntry)
    /// Whether it is a heading; else a module's row.
    Q_PROPERTY(bool isHeading MEMBER isHeading CONSTANT FINAL)
    /// A heading's group name, upper-cased.
    Q_PROPERTY(QString heading MEMBER heading CONSTANT FINAL)
    /// Whether a heading is the list's first, with no gap above it.
    Q_PROPERTY(bool first MEMBER first CONSTANT FINAL)
    /// A row's module.
    Q_PROPERTY(SearchPaletteModule module MEMBER module CONSTANT FINAL)

public:
    bool isHeading = false;
    QString heading;
    bool first = false;
    SearchPaletteModule module;

    friend bool operator==(const SearchPaletteEntry &, const SearchPaletteEntry &) = default;
};
