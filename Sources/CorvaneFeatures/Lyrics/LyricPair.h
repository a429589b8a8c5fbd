#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The lyric line sung at a moment and the line after it, or the placeholder texts shown
/// when there is no line.
struct LyricPair {
    Q_GADGET
    QML_VALUE_TYPE(lyricPair)
    Q_PROPERTY(QString current MEMBER current CONSTANT FINAL)
    Q_PROPERTY(QString next MEMBER next CONSTANT FINAL)

public:
    QString current;
    QString next;

    friend bool operator==(const LyricPair &, const LyricPair &) = default;
};
