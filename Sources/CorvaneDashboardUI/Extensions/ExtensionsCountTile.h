#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One count of the Extensions page's summary strip: visible, installed or visible bands.
struct ExtensionsCountTile {
    Q_GADGET
    QML_VALUE_TYPE(extensionsCountTile)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// "VISIBLE", "INSTALLED" or "BANDS", shown as it stands.
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)

public:
    QString symbol;
    QString title;
    QString value;

    friend bool operator==(const ExtensionsCountTile &, const ExtensionsCountTile &) = default;
};

struct ExtensionsCountTileSequence {
    Q_GADGET
    QML_FOREIGN(QList<ExtensionsCountTile>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(ExtensionsCountTile)
};
