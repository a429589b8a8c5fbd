// Runs the store account cards' and store editor sections' Quick Tests with the value maker
// registered as the singleton Corvane.StoreAccountsTesting/StoreFixtures.
#include "CorvaneModels/Stores/ASCAccount.h"
#include "CorvaneModels/Stores/ASCApp.h"
#include "CorvaneModels/Stores/FBApp.h"
#include "CorvaneModels/Stores/FirebaseAccount.h"
#include "CorvaneModels/Stores/GPApp.h"
#include "CorvaneModels/Stores/GooglePlayAccount.h"
#include "CorvaneModels/Stores/HWApp.h"
#include "CorvaneModels/Stores/HuaweiAccount.h"
#include "CorvaneModels/Stores/StoreOpsState.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

/// Fills a state's store lists for the Quick Tests from arrays of plain objects.
class StoreFixtures : public QObject
{
    Q_OBJECT

public:
    /// Sets the list property `name` of `state` ("ascAccounts", "gpAccounts", "hwAccounts",
    /// "fbAccounts", "ascApps", "gpApps", "hwApps" or "fbApps") from `maps`; ids are UUID texts.
    Q_INVOKABLE static void set(QObject *state, const QString &name, const QVariantList &maps)
    {
        const auto text = [](const QVariant &entry, const char *key) {
            return entry.toMap().value(QString::fromLatin1(key)).toString();
        };
        const auto list = [](const QVariant &entry, const char *key) {
            return entry.toMap().value(QString::fromLatin1(key)).toStringList();
        };
        QVariant value;
        if (name == QStringLiteral("ascAccounts")) {
            QList<ASCAccount> rows;
            for (const QVariant &entry : maps)
                rows.append({QUuid(text(entry, "id")), text(entry, "name"), text(entry, "issuerID"), text(entry, "keyID")});
            value = QVariant::fromValue(rows);
        } else if (name == QStringLiteral("gpAccounts")) {
            QList<GooglePlayAccount> rows;
            for (const QVariant &entry : maps)
                rows.append({QUuid(text(entry, "id")), text(entry, "name"), list(entry, "packageNames")});
            value = QVariant::fromValue(rows);
        } else if (name == QStringLiteral("hwAccounts")) {
            QList<HuaweiAccount> rows;
            for (const QVariant &entry : maps)
                rows.append({QUuid(text(entry, "id")), text(entry, "name"), text(entry, "clientID"), list(entry, "appIDs")});
            value = QVariant::fromValue(rows);
        } else if (name == QStringLiteral("fbAccounts")) {
            QList<FirebaseAccount> rows;
            for (const QVariant &entry : maps)
                rows.append({QUuid(text(entry, "id")), text(entry, "name"), text(entry, "projectID")});
            value = QVariant::fromValue(rows);
        } else if (name == QStringLiteral("ascApps")) {
            QList<ASCApp> rows;
            for (const QVariant &entry : maps)
                rows.append(ASCApp{text(entry, "id"), text(entry, "name"), text(entry, "bundleID")});
            value = QVariant::fromValue(rows);
        } else if (name == QStringLiteral("gpApps")) {
            QList<GPApp> rows;
            for (const QVariant &entry : maps)
                rows.append(GPApp{text(entry, "id"), text(entry, "title")});
            value = QVariant::fromValue(rows);
        } else if (name == QStringLiteral("hwApps")) {
            QList<HWApp> rows;
            for (const QVariant &entry : maps)
                rows.append(HWApp{text(entry, "id"), text(entry, "name")});
            value = QVariant::fromValue(rows);
        } else if (name == QStringLiteral("fbApps")) {
            QList<FBApp> rows;
            for (const QVariant &entry : maps)
                rows.append(FBApp{text(entry, "id"), text(entry, "name"), text(entry, "platform")});
            value = QVariant::fromValue(rows);
        }
        if (!value.isValid() || !state->setProperty(name.toLatin1().constData(), value))
            qFatal("cannot set %s", qPrintable(name));
    }

    /// Sets the store-operation state's status texts, busy flags and developer ID from `map`.
    Q_INVOKABLE static void setStoreOps(QObject *state, const QVariantMap &map)
    {
        StoreOpsState ops;
        ops.reviewsStatus = map.value(QStringLiteral("reviewsStatus")).toString();
        ops.reviewsBusy = map.value(QStringLiteral("reviewsBusy")).toBool();
        ops.accessStatus = map.value(QStringLiteral("accessStatus")).toString();
        ops.accessBusy = map.value(QStringLiteral("accessBusy")).toBool();
        ops.playDeveloperID = map.value(QStringLiteral("playDeveloperID")).toString();
        if (!state->setProperty("storeOps", QVariant::fromValue(ops)))
            qFatal("cannot set storeOps");
    }
};

class StoreAccountsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qmlRegisterSingletonType<StoreFixtures>("Corvane.StoreAccountsTesting", 1, 0, "StoreFixtures",
                                                [](QQmlEngine *, QJSEngine *) -> QObject * { return new StoreFixtures; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(storeAccounts, StoreAccountsQuickSetup)
#include "StoreAccountsQuickMain.moc"
