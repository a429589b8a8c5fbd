// Runs the information editor sections' Quick Test with the value makers registered as the
// singleton Corvane.InformationEditorsTesting/InformationEditorFixtures.
#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneModels/Information/Fixture.h"
#include "CorvaneModels/Information/LeagueRow.h"
#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvaneModels/Markets/StockQuote.h"
#include "CorvaneModels/System/ScreenTimeSnapshot.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"

#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include "QuickTestRegistration.h"

/// Values of the model's types as the feature states hold them, made for the test's rows.
class InformationEditorFixtures : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE static QVariant weather(double now, double high, double low)
    {
        WeatherSnapshot snapshot;
        snapshot.tempC = now;
        snapshot.highC = high;
        snapshot.lowC = low;
        snapshot.code = 2;
        // Wrapping the struct itself, not a map of its fields, hands QML a value whose type is
        // still WeatherSnapshot; the other makers do the same with their own types.
        return QVariant::fromValue(snapshot);
    }
    Q_INVOKABLE static QVariant standing(int position, const QString &team, int played, int difference, int points)
    {
        LeagueRow row;
        row.position = position;
        row.team = team;
        row.played = played;
        row.goalDifference = difference;
        row.points = points;
        return QVariant::fromValue(row);
    }
    /// A match to come, `hours` after Saturday 7 March 2026 15:00 UTC, at `venue`.
    Q_INVOKABLE static QVariant match(const QString &home, const QString &away, int hours, const QString &venue)
    {
        Fixture fixture;
        // The hour count is widened to 64 bits before the multiplication, so a large value cannot
        // overflow an int. With 24 the match falls on Sunday 8 March at 15:00 UTC; a negative
        // count puts it before the Saturday.
        fixture.date = QDateTime(QDate(2026, 3, 7), QTime(15, 0), Qt::UTC).addSecs(qint64(hours) * 3600);
        // The short names are the first three letters in capitals, so "Rovers" becomes "ROV"; a
        // shorter name is used whole.
        fixture.home = home.left(3).toUpper();
        fixture.away = away.left(3).toUpper();
        fixture.homeName = home;
        fixture.awayName = away;
        fixture.venue = venue;
        return QVariant::fromValue(fixture);
    }
    Q_INVOKABLE static QVariant stock(const QString &symbol, double price)
    {
        StockQuote quote;
        quote.symbol = symbol;
        quote.price = price;
        return QVariant::fromValue(quote);
    }
    Q_INVOKABLE static QVariant rate(const QString &symbol, double value)
    {
        CurrencyRate rate;
        rate.symbol = symbol;
        rate.rate = value;
        return QVariant::fromValue(rate);
    }
    // The counts come in as doubles and lose any fraction here, so 1234.9 is stored as 1234. The
    // two language codes are the same for every dictionary made.
    Q_INVOKABLE static QVariant dictionary(const QString &name, double words, double forms)
    {
        StarDictInfo info;
        info.bookName = name;
        info.wordCount = qint64(words);
        info.synWordCount = qint64(forms);
        info.sourceCode = QStringLiteral("ms");
        info.targetCode = QStringLiteral("en");
        return QVariant::fromValue(info);
    }
    Q_INVOKABLE static QVariant folder(const QString &path)
    {
        return QVariant::fromValue(QUrl::fromLocalFile(path));
    }
    // The flags are independent, so a test can have a camera that is present but not authorized.
    Q_INVOKABLE static QVariant camera(bool available, bool authorized)
    {
        CameraSnapshot snapshot;
        snapshot.available = available;
        snapshot.authorized = authorized;
        return QVariant::fromValue(snapshot);
    }
    /// `apps`: [name, seconds] pairs, the longest first; an empty `foreground` knows none.
    Q_INVOKABLE static QVariant screenTime(const QVariantList &apps, const QString &foreground)
    {
        ScreenTimeSnapshot snapshot;
        for (const QVariant &entry : apps) {
            const QVariantList pair = entry.toList();
            ScreenTimeApp app;
            // A pair that is too short yields an empty name or zero seconds, since value() returns
            // an invalid variant past the end of the list.
            app.name = pair.value(0).toString();
            app.bundleID = app.name.toLower();
            app.seconds = pair.value(1).toDouble();
            // The total is built from the same entries as the list, so [["Mail", 60], ["Notes",
            // 30]] adds 90. Entries keep the order given; nothing is sorted here.
            snapshot.totalSeconds += app.seconds;
            snapshot.apps.append(app);
        }
        // Without a name the field stays as constructed instead of being set to an empty text.
        if (!foreground.isEmpty())
            snapshot.foregroundAppName = foreground;
        return QVariant::fromValue(snapshot);
    }
};

class InformationEditorsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *)
    {
        // The counts are written with the grouping of a locale that has one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Registration has to come before the test's QML is loaded, or its import would not
        // resolve. The engine owns the object the callback returns and deletes it.
        qmlRegisterSingletonType<InformationEditorFixtures>(
            "Corvane.InformationEditorsTesting", 1, 0, "InformationEditorFixtures",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new InformationEditorFixtures; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(informationEditors, InformationEditorsQuickSetup)
#include "InformationEditorsQuickMain.moc"
