// Runs the store account cards' and store editor sections' Quick Tests with the value maker
// registered as the singleton Corvane.StoreAccountsTesting/StoreFixtures, and an open panel that
// records what it was asked for and chooses nothing.
#include "CorvaneFeatures/Stores/StoresState.h"
#include "CorvaneModels/Stores/ASCAccount.h"
#include "CorvaneModels/Stores/ASCApp.h"
#include "CorvaneModels/Stores/FBApp.h"
#include "CorvaneModels/Stores/FirebaseAccount.h"
#include "CorvaneModels/Stores/GPApp.h"
#include "CorvaneModels/Stores/GooglePlayAccount.h"
#include "CorvaneModels/Stores/HWApp.h"
#include "CorvaneModels/Stores/HuaweiAccount.h"
#include "CorvaneModels/Stores/StoreOpsState.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QLocale>
#include <QtCore/QUuid>

#include <utility>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include "QuickTestRegistration.h"

/// Fills a stores state's lists for the Quick Tests from arrays of plain objects, and tells the
/// file types of the open panels shown.
class StoreFixtures : public QObject
{
    Q_OBJECT

public:
    /// Sets the list property `name` of `state` ("ascAccounts", "gpAccounts", "hwAccounts",
    /// "fbAccounts", "ascApps", "gpApps", "hwApps" or "fbApps") from `maps`; ids are UUID texts.
    Q_INVOKABLE static void set(StoresState *state, const QString &name, const QVariantList &maps)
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
        if (!value.isValid() || !state->assign(QLatin1StringView(name.toLatin1()), value))
            qFatal("cannot set %s", qPrintable(name));
    }

    /// Follows the account `id` (UUID text) of `store` ("asc", "gp", "hw" or "fb").
    Q_INVOKABLE static void select(StoresState *state, const QString &store, const QString &id)
    {
        const std::optional<QUuid> account(QUuid::fromString(id));
        if (store == QStringLiteral("asc"))
            state->setSelectedASCAccountID(account);
        else if (store == QStringLiteral("gp"))
            state->setSelectedGPAccountID(account);
        else if (store == QStringLiteral("hw"))
            state->setSelectedHWAccountID(account);
        else
            state->setSelectedFBAccountID(account);
    }

    /// The file types of each open panel shown since the last call, one entry per panel.
    Q_INVOKABLE static QStringList takePanels() { return std::exchange(shownPanels(), {}); }

    static QStringList &shownPanels()
    {
        static QStringList panels;
        return panels;
    }

    /// Sets the store-operation state's status texts, busy flags and developer ID from `map`.
    Q_INVOKABLE static void setStoreOps(StoresState *state, const QVariantMap &map)
    {
        StoreOpsState ops;
        ops.reviewsStatus = map.value(QStringLiteral("reviewsStatus")).toString();
        ops.reviewsBusy = map.value(QStringLiteral("reviewsBusy")).toBool();
        ops.accessStatus = map.value(QStringLiteral("accessStatus")).toString();
        ops.accessBusy = map.value(QStringLiteral("accessBusy")).toBool();
        ops.playDeveloperID = map.value(QStringLiteral("playDeveloperID")).toString();
        state->setStoreOps(ops);
    }
};

class StoreAccountsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ImageConverterService::setPanelRunner([](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            StoreFixtures::shownPanels().append(panel.mimeTypes.join(u','));
            co_return std::nullopt;
        });
        qmlRegisterSingletonType<StoreFixtures>("Corvane.StoreAccountsTesting", 1, 0, "StoreFixtures",
                                                [](QQmlEngine *, QJSEngine *) -> QObject * { return new StoreFixtures; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(storeAccounts, StoreAccountsQuickSetup)
#include "StoreAccountsQuickMain.moc"
