#pragma once

#include "CorvaneFeatures/Quran/QuranState.h"
#include "CorvaneModels/Quran/QuranPageAyah.h"
#include "CorvaneModels/Quran/QuranSurah.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The Quran card's texts and the reading figures the card and the reader share, as the
/// singleton `QuranCardLogic`. An unknown count or position is none; the card's and the
/// reader's view models show it with a flag.
class QuranCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Opening and closing the reader: spring 0.3 s, damping 0.85; the reader grows from the
    /// card's frame and shrinks back into it.
    Q_PROPERTY(DeckAnimation openAnimation READ openAnimation CONSTANT FINAL)
    /// The same under reduce motion: card and reader cross-fade over 0.2 s, easing out.
    Q_PROPERTY(DeckAnimation openAnimationReduced READ openAnimationReduced CONSTANT FINAL)

public:
    static constexpr DeckSpring openSpring{0.3, 0.85};
    static constexpr int openReducedMs = 200;

    using QObject::QObject;

    [[nodiscard]] static DeckAnimation openAnimation() { return DeckAnimation::fromSpring(openSpring); }
    [[nodiscard]] static DeckAnimation openAnimationReduced() { return DeckAnimation::easeOut(openReducedMs); }

    /// The surah's name, or "Surah <n>" before it is known.
    Q_INVOKABLE [[nodiscard]] static QString title(const QString &surahName, int surahNumber);
    /// "Ayah 5", or "Ayah 5 of 7" when the surah's length is known.
    [[nodiscard]] static QString ayahLine(int ayah, std::optional<qint64> ayahCount);
    /// The Arabic surah name as drawn, or the Arabic word for surah before it is known.
    Q_INVOKABLE [[nodiscard]] static QString arabicName(const QString &arabicName);
    /// The open surah's length: from the surah list, else the loaded ayahs; none before either.
    [[nodiscard]] static std::optional<qint64> ayahCount(const QList<QuranSurah> &surahs, qint64 surah,
                                                         const QList<QuranPageAyah> &page);
    /// How far through the whole Quran the selected ayah lies, 0 to 100; none until its
    /// number in the whole text is loaded.
    [[nodiscard]] static std::optional<double> position(const QList<QuranPageAyah> &page, qint64 ayah);
    /// "13% through the whole Quran": the position rounded half away from zero.
    Q_INVOKABLE [[nodiscard]] static QString positionTooltip(double position);
    /// The recitation control's title: the card's long form or the reader's short one.
    Q_INVOKABLE [[nodiscard]] static QString recitationTitle(bool playing, bool inReader);
    /// "Quran, <surah> <ayah line>", the card's one spoken description.
    Q_INVOKABLE [[nodiscard]] static QString accessibleName(const QString &surahName, const QString &ayahLine);
};
