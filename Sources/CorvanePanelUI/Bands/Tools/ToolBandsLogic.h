#pragma once

#include "CorvanePanelUI/Bands/AirDrop/AirDropTile.h"
#include "FeedRow.h"
#include "ImageFormatChoice.h"

#include "CorvaneModels/Information/FeedItem.h"
#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvaneModels/Information/TranslationLanguage.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// What the tool bands of the deck show (dictionary, text recognition, image converter, speed
/// test, translate, AirDrop, feed), as the singleton `ToolBandsLogic`: their texts, choices and
/// geometry from the model's values. The dictionary band reads its texts through
/// DictionaryBandModel.
class ToolBandsLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Dictionary.
    /// The loaded dictionary's direction ("MS→EN"); without one "→", or "←" reversed.
    [[nodiscard]] static QString directionLabel(const std::optional<StarDictInfo> &info, bool reversed);
    [[nodiscard]] static QString dictionaryPlaceholder(bool reversed);
    /// The result area shows the entry list: nothing is being built, no sentence, some entries.
    [[nodiscard]] static bool showsEntries(bool building, const std::optional<QString> &message, int entryCount);
    /// The one status line of the result area, by the first state that holds: building, the
    /// model's sentence, (the entries: empty), no entry, the dictionary's summary, how to start.
    [[nodiscard]] static QString dictionaryStatus(bool building, const std::optional<QString> &message, int entryCount,
                                                  const QString &query, const std::optional<StarDictInfo> &info,
                                                  bool reversed);

    // Text recognition and image converter.
    /// Puts `text` alone on the clipboard as plain text; false, leaving it alone, for no text.
    Q_INVOKABLE static bool copyText(const QString &text);
    /// The converter's formats in menu order.
    Q_INVOKABLE [[nodiscard]] static QList<ImageFormatChoice> imageFormats();
    Q_INVOKABLE [[nodiscard]] static QString formatName(const QString &format);
    Q_INVOKABLE [[nodiscard]] static bool isLossy(const QString &format);
    /// "90%": the whole part of the quality.
    Q_INVOKABLE [[nodiscard]] static QString qualityText(double quality);
    /// The first file address of a drop, or an empty address when it carries none.
    Q_INVOKABLE [[nodiscard]] static QUrl firstFile(const QList<QUrl> &urls);
    Q_INVOKABLE [[nodiscard]] static bool hasFirstFile(const QList<QUrl> &urls) { return !firstFile(urls).isEmpty(); }
    /// The file addresses of a drop, in order; others are left out.
    Q_INVOKABLE [[nodiscard]] static QList<QUrl> files(const QList<QUrl> &urls);

    // Speed test.
    static constexpr double fullScaleMbps = 500;
    Q_INVOKABLE [[nodiscard]] static bool isRunning(const QString &phase);
    /// The gauge's share of full scale, 0 to 1; a negative or undefined value is 0.
    Q_INVOKABLE [[nodiscard]] static double gaugeFraction(double mbps);
    /// The needle's turn from straight up, degrees clockwise: −117 empty, +117 full.
    Q_INVOKABLE [[nodiscard]] static double needleAngle(double fraction) { return fraction * 234 - 117; }
    /// Where the value arc ends along the circle's outline, 0.12 to 0.88.
    Q_INVOKABLE [[nodiscard]] static double arcEnd(double fraction) { return 0.12 + 0.76 * fraction; }
    /// One fraction digit below 10, none from 10: "9.4", "12", "0.0".
    Q_INVOKABLE [[nodiscard]] static QString rateText(double mbps);
    /// The gauge's read-out: the rate when above 0, else "–".
    Q_INVOKABLE [[nodiscard]] static QString gaugeText(double mbps);
    /// "PING  24 ms" with halves rounded away from zero, "PING  –" for no ping.
    Q_INVOKABLE [[nodiscard]] static QString pingText(double milliseconds);
    Q_INVOKABLE [[nodiscard]] static QString phaseLabel(const QString &phase);
    /// "DOWN speed 9.4 megabits per second".
    Q_INVOKABLE [[nodiscard]] static QString gaugeAccessibleName(const QString &label, double mbps);

    // Translate.
    static constexpr double compactWidth = 360;
    Q_INVOKABLE [[nodiscard]] static bool isCompactTranslate(double width) { return width < compactWidth; }
    /// The height left for the two panels in a band `height` high; never negative.
    Q_INVOKABLE [[nodiscard]] static double translatePanelsHeight(double height, bool compact);
    /// Each stacked panel's height in the compact layout; never negative.
    Q_INVOKABLE [[nodiscard]] static double stackedPanelHeight(double panelsHeight);
    /// "Auto detect" for "auto" where detection is offered, else the language's name, else the
    /// code in upper case.
    /// TranslateBandModel hands the names to the band: Qt 6.4's QML hands no list of values to
    /// a typed list parameter.
    [[nodiscard]] static QString languageName(const QString &code, const QList<TranslationLanguage> &languages,
                                              bool allowsAuto);

    // AirDrop, for QML through AirDropStaged.
    /// Each staged file's tile.
    [[nodiscard]] static QList<AirDropTile> airDropTiles(const QList<QUrl> &urls);
    /// "3 items · 1.2 MB"; the count alone when no size could be read.
    [[nodiscard]] static QString airDropSummary(const QList<QUrl> &urls);
    [[nodiscard]] static QString sendAccessibleName(const QList<QUrl> &urls);
    /// The confirmation shows after the count grew, not after it fell or stayed.
    Q_INVOKABLE [[nodiscard]] static bool sentGrew(double before, double after) { return after > before; }

    // Feed.
    static constexpr int feedRowLimit = 4;
    /// The rows of the first four items.
    [[nodiscard]] static QList<FeedRow> feedRows(const QList<FeedItem> &items);
    /// The feed's title; "Loading…" while the first fetch runs, else "No feed".
    Q_INVOKABLE [[nodiscard]] static QString feedTitle(const QString &title, bool busy);
    /// "Load" takes a draft with something besides spaces and tabs.
    Q_INVOKABLE [[nodiscard]] static bool canLoadFeed(const QString &draft);
};
