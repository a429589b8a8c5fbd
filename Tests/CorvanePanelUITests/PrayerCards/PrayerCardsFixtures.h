#pragma once

#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvaneModels/Quran/QuranPageAyah.h"
#include "CorvaneModels/Quran/QuranSurah.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

/// Builds the model's prayer and Quran values for the Quick Tests, which cannot make them.
class PrayerCardsFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A schedule for `date` from [name, "HH:mm"] pairs.
    Q_INVOKABLE QVariant schedule(const QString &date, const QVariantList &times) const
    {
        PrayerSchedule schedule{.date = date};
        for (const QVariant &entry : times) {
            const QVariantList pair = entry.toList();
            schedule.times.append(PrayerTime{.name = pair.value(0).toString(), .value = pair.value(1).toString()});
        }
        return QVariant::fromValue(schedule);
    }

    /// `count` ayahs of `words` words each, `perPage` to a printed page from `firstPage`, the
    /// first numbered globally `firstGlobal`. Words are the Arabic letter alef repeated.
    Q_INVOKABLE QVariant quranAyahs(int count, int words, int perPage, int firstPage, int firstGlobal) const
    {
        QList<QuranPageAyah> ayahs;
        for (int number = 1; number <= count; ++number) {
            QStringList text;
            for (int i = 0; i < words; ++i)
                text.append(QString(2 + (number + i) % 4, QChar(0x0628 + i % 8)));
            ayahs.append(QuranPageAyah{.number = number,
                                       .text = text.join(u' '),
                                       .page = firstPage + (number - 1) / perPage,
                                       .globalNumber = firstGlobal + number - 1});
        }
        return QVariant::fromValue(ayahs);
    }

    /// The surah list with one entry.
    Q_INVOKABLE QVariant surahs(int number, const QString &englishName, const QString &arabicName, int ayahs) const
    {
        return QVariant::fromValue(QList<QuranSurah>{QuranSurah{.number = number,
                                                                .name = arabicName,
                                                                .englishName = englishName,
                                                                .numberOfAyahs = ayahs,
                                                                .revelationType = QStringLiteral("Meccan")}});
    }
};
