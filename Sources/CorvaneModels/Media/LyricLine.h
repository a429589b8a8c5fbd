#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"

/// One timed line of synced lyrics.
struct LyricLine {
    Q_GADGET
    QML_VALUE_TYPE(lyricLine)
    Q_PROPERTY(double id READ qmlID CONSTANT FINAL)
    Q_PROPERTY(double time MEMBER time CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(bool isInstrumental READ isInstrumental CONSTANT FINAL)

    [[nodiscard]] double qmlID() const { return QmlValue::toQml(id); }

public:
    /// The text of a line that marks an instrumental stretch: one eighth note.
    static constexpr QStringView instrumental{u"\u266A", 1};

    /// Identity within one track's lyrics: the reader numbers lines from 0 in time order.
    qint64 id = 0;
    double time = 0; ///< seconds from the start of the track
    QString text;

    /// The text is exactly the instrumental mark.
    [[nodiscard]] bool isInstrumental() const { return text == instrumental; }

    friend bool operator==(const LyricLine &, const LyricLine &) = default;
};
