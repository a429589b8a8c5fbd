#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One entry of a reader picker: the value it stores and the title it shows.
struct QuranChoice {
    Q_GADGET
    QML_VALUE_TYPE(quranChoice)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)

public:
    /// The raw value the model stores (an edition identifier, a surah number as text).
    QString value;
    QString title;

    friend bool operator==(const QuranChoice &, const QuranChoice &) = default;
};
