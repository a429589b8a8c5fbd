#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One key hint of the search palette's footer: the key's glyph and what it does.
struct SearchPaletteHint {
    Q_GADGET
    QML_VALUE_TYPE(searchPaletteHint)
    Q_PROPERTY(QString key MEMBER key CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    QString key;
    QString label;

    friend bool operator==(const SearchPaletteHint &, const SearchPaletteHint &) = default;
};
