#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// The Quran reader's toolbar badge: "PAGE <p>" and "JUZ <j>", shown while the page is known.
struct QuranPageBadge {
    Q_GADGET
    QML_VALUE_TYPE(quranPageBadge)
    Q_PROPERTY(bool shown MEMBER shown CONSTANT FINAL)
    Q_PROPERTY(QString page MEMBER page CONSTANT FINAL)
    Q_PROPERTY(QString juz MEMBER juz CONSTANT FINAL)

public:
    bool shown = false;
    QString page;
    QString juz;

    friend bool operator==(const QuranPageBadge &, const QuranPageBadge &) = default;
};
