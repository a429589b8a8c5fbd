// Runs the prayer section's Quick Test with the value makers registered as the singleton
// Corvane.PrayerSettingsTesting/PrayerSettingsFixtures.
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include "QuickTestRegistration.h"

#include <memory>

/// Values of the model's types as the prayer section's state holds them, made for the test.
class PrayerSettingsFixtures : public QObject
{
    Q_OBJECT

public:
    /// A schedule in Kuala Lumpur's zone from JAKIM whose one prayer, `name` at `value`, falls
    /// `seconds` from now.
    Q_INVOKABLE static QVariant schedule(const QString &name, const QString &value, double seconds)
    {
        PrayerSchedule day;
        day.date = QStringLiteral("2026-03-01");
        day.times = {PrayerTime{.name = name,
                                .value = value,
                                .scheduledAt = QDateTime::currentDateTimeUtc().addSecs(qint64(seconds))}};
        day.timeZoneIdentifier = QStringLiteral("Asia/Kuala_Lumpur");
        day.source = QStringLiteral("JAKIM");
        return QVariant::fromValue(day);
    }
    /// A calculation by the raw values of its method, school and high-latitude rule.
    Q_INVOKABLE static QVariant calculation(int method, int school, int highLatitude)
    {
        PrayerCalculationOptions options;
        options.method = PrayerCalculationOptions::Method(method);
        options.school = PrayerCalculationOptions::School(school);
        options.highLatitude = PrayerCalculationOptions::HighLatitude(highLatitude);
        return QVariant::fromValue(options);
    }
    /// "method|school|highLatitude" of a calculation the section handed over; empty for
    /// anything else.
    Q_INVOKABLE static QString calculationKey(const QVariant &options)
    {
        if (options.metaType() != QMetaType::fromType<PrayerCalculationOptions>())
            return {};
        return options.value<PrayerCalculationOptions>().cacheKey();
    }
    /// "method|school|highLatitude" of the calculation `state` holds; empty without a state.
    Q_INVOKABLE static QString stateCalculationKey(PrayerState *state)
    {
        return state ? state->prayerCalculation().cacheKey() : QString();
    }
    /// A sound file that exists for the life of the test.
    Q_INVOKABLE QVariant soundFile()
    {
        const QString path = m_folder.filePath(QStringLiteral("Adhan Makkah.mp3"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(2048, 'a'));
        return QVariant::fromValue(QUrl::fromLocalFile(path));
    }
    Q_INVOKABLE QVariant missingFile() { return QVariant::fromValue(QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("moved.mp3")))); }

private:
    QTemporaryDir m_folder;
};

class PrayerSettingsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qmlRegisterSingletonType<PrayerSettingsFixtures>(
            "Corvane.PrayerSettingsTesting", 1, 0, "PrayerSettingsFixtures",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new PrayerSettingsFixtures; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(prayerSettings, PrayerSettingsQuickSetup)
#include "PrayerSettingsQuickMain.moc"
