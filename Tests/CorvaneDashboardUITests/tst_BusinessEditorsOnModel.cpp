/*
 * Works the module editor sheet with simulated keys and clicks and checks what arrives in the
 * model's settings, its in-memory keyring and its feature states. A loopback HTTP server plays the
 * web services: the setup callback puts its address into the factory, so the requests made on
 * connecting end in businessEditorAnswer. A test builds the model, lets it settle, makes a
 * BusinessEditorSheet for one module, waits until its window is exposed and then reaches items by
 * objectName. Results that follow a request are waited for with QTRY macros. The drawing test
 * sends no input; it fills the feature states directly and counts pixels in a picture of the
 * sheet.
 */
#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"
#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"
#include "CorvaneFeatures/Uptime/UptimeFeature.h"
#include "CorvaneModels/Modules/ModuleNames.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Secrets/SecretStatus.h"
#include "CorvaneServices/Secrets/TuyaCredentials.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace BusinessEditorsOnModelTest {

namespace {

/// The keyring item of one of the business integrations or the television.
SecretItem businessEditorItem(const QString &secret)
{
    if (secret == u"polar"_s)
        return SecretSlots::polar.item();
    if (secret == u"cloudflare"_s)
        return SecretSlots::cloudflare.item();
    if (secret == u"meta"_s)
        return SecretSlots::metaAds.item();
    // Reached for "tv" and any other name. The smart-home rows do not come here, since their test
    // branch reads the credentials itself.
    return SecretSlots::tvRemote.item();
}

/// What the loopback services answer: Polar's metrics, Meta's ad accounts, one Cloudflare
/// account with one Pages project, and the smart-home cloud's token with no devices.
LoopbackResponse businessEditorAnswer(const LoopbackRequest &request)
{
    // Keeps what stands before the first question mark, so "/cf/zones?page=1" is matched as
    // "/cf/zones".
    const QString path = request.path.section(u'?', 0, 0);
    if (path == "/v1/metrics/"_L1)
        return LoopbackResponse::json(R"({"periods":[{"revenue":400},{"revenue":900,"orders":3}]})");
    if (path == "/me/adaccounts"_L1)
        return LoopbackResponse::json(R"({"data":[{"id":"act_1","name":"Main","currency":"EUR"}]})");
    // The "/cf" part comes from the address given to the factory and keeps these paths apart from
    // the other services on the same server. The projects path below holds acc1, the ID handed out
    // here, so it is asked for only once this answer has been used.
    if (path == "/cf/accounts"_L1)
        return LoopbackResponse::json(R"({"success":true,"result":[{"id":"acc1","name":"First"}]})");
    if (path == "/cf/accounts/acc1/pages/projects"_L1)
        return LoopbackResponse::json(R"({"success":true,"result":[{"name":"site-a"}]})");
    if (path == "/cf/zones"_L1)
        return LoopbackResponse::json(R"({"success":true,"result":[{"id":"z1","name":"example.com"}]})");
    if (path == "/v1.0/token"_L1)
        return LoopbackResponse::json(R"({"success":true,"result":{"access_token":"T1","expire_time":7200}})");
    // Has to stay below the token path, which begins the same way; placed first, it would answer a
    // token request with a device list.
    if (path.startsWith("/v1.0/"_L1))
        return LoopbackResponse::json(R"({"success":true,"result":{"devices":[]}})");
    // Everything else is a 404. The rejected-token test relies on this by pointing Cloudflare at
    // "/nowhere".
    return LoopbackResponse::json("{}", 404);
}

/// The first item below `item` named `name`.
QQuickItem *businessEditorItemNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    // A child is tested before its own subtree, and that subtree before the next sibling, so of
    // several items with one name the first in tree order is returned.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = businessEditorItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// The editor sheet of `module` on the model's own feature states, in a window of its own.
struct BusinessEditorSheet {
    // Destroyed in reverse order, so the item tree in `made` goes before the window it is shown in
    // and the engine that created it.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> made;
    QQuickItem *sheet = nullptr;

    BusinessEditorSheet(AbstractAppModel &model, const QString &module)
    {
        QQmlComponent component(&engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Editors/ModuleEditorSheet.qml"_s));
        // Both properties are set before the sheet completes, so it can pick its section at once.
        // The module's text name is turned into its enum value and handed to QML as a plain int.
        made.reset(component.createWithInitialProperties(
            {{u"module"_s, static_cast<int>(ModuleNames::module(module))},
             {u"features"_s, QVariant::fromValue(model.features())}}));
        // qFatal ends the whole run. A QVERIFY would only return from this constructor, and the
        // test would go on with a null sheet; typeAndReturn and click stop for the same reason.
        if (!made)
            qFatal("%s", qPrintable(component.errorString()));
        sheet = qobject_cast<QQuickItem *>(made.get());
        window.resize(500, 900);
        sheet->setParentItem(window.contentItem());
        window.show();
    }

    // Searches the tree on every call, so items created since the last call are found. Gives null
    // when there is no match, which callers have to allow for.
    [[nodiscard]] QQuickItem *item(const QString &name) const { return businessEditorItemNamed(sheet, name); }

    /// Types `text` into the field named `name` and presses Return there.
    void typeAndReturn(const QString &name, const QString &text)
    {
        QQuickItem *field = item(name);
        if (!field)
            qFatal("no field %s", qPrintable(name));
        // Focus is given directly, without a click, so the field may lie anywhere in the sheet.
        // Text already in the field is not cleared first.
        field->forceActiveFocus();
        type(text);
        QTest::keyClick(&window, Qt::Key_Return);
    }

    /// Types `text` (ASCII) into the focused field.
    void type(const QString &text)
    {
        // A character beyond Latin-1 would become a question mark here.
        for (const char key : text.toLatin1())
            QTest::keyClick(&window, key);
    }

    // Presses the middle of the item named `name`. The event goes to whatever lies on top at that
    // point, so the item has to be visible and inside the window.
    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        if (!target)
            qFatal("no item %s", qPrintable(name));
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
};

} // namespace

// The revenue, deploys, ad-spend, smart-home, uptime, television, transcript and playlist
// sections in the editor sheet on the real model: what is typed, pressed and chosen there
// reaches the model's settings and keyring (an in-memory one) as the running application
// stores them, and each section draws itself in the sheet.
class tst_BusinessEditorsOnModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Has to be set before the first QQuickWindow is made, because the scene graph's backend
        // is chosen only once. The software backend draws without graphics hardware.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The server listens before any test builds a model, since the models are given its
        // address.
        QVERIFY(m_server.listen());
        m_server.setHandler(businessEditorAnswer);
    }

    // A row expects a setting (`key` and `value`), a keyring item (`secret` and `stored`) or both.
    // An empty `key` or `secret` skips that half of the checks.
    void sectionsWriteKeysAndSecrets_data()
    {
        QTest::addColumn<QString>("module");
        // "name=text" types into the field `name` and presses Return; "name" clicks it.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QByteArray>("stored");
        // The spaces are typed as well; the stored bytes have none, so trimming happens between
        // the field and the keyring.
        QTest::newRow("revenue token, spaces trimmed")
            << u"polarRevenue"_s << QStringList{u"secretEntry=  pol_new "_s} << QString() << QVariant() << u"polar"_s
            << QByteArray("pol_new");
        // No step picks an account. The server lists acc1 alone, and it is written as the chosen
        // one after the token has been accepted.
        QTest::newRow("deploys token and the chosen account")
            << u"cloudflare"_s << QStringList{u"secretEntry=cf_new"_s} << u"cloudflareAccountID"_s << QVariant(u"acc1"_s)
            << u"cloudflare"_s << QByteArray("cf_new");
        QTest::newRow("ad-spend token") << u"metaAds"_s << QStringList{u"secretEntry=EAA_new"_s} << QString() << QVariant()
                                        << u"meta"_s << QByteArray("EAA_new");
        // For the smart home, `stored` holds the access ID and the secret joined by a space, and
        // the test splits them again. The ID is typed as " id " and expected as "id".
        QTest::newRow("smart-home credentials")
            << u"smartHome"_s << QStringList{u"accessIDField= id "_s, u"secretEntry=secret"_s} << QString() << QVariant()
            << u"tuya"_s << QByteArray("id secret");
        QTest::newRow("smart-home data centre")
            << u"smartHome"_s << QStringList{u"regionPicker=eu"_s} << u"tuyaRegion"_s << QVariant(u"eu"_s) << QString()
            << QByteArray();
        // The scheme is added and the host put in lower case.
        QTest::newRow("uptime site, normalised")
            << u"uptime"_s << QStringList{u"siteField=Status.Example.invalid"_s} << u"uptimeSites"_s
            << QVariant(QStringList{u"https://status.example.invalid"_s}) << QString() << QByteArray();
        // The other way round from the uptime site: the scheme and the closing slash are dropped,
        // and the port is kept.
        QTest::newRow("television address, normalised")
            << u"tvRemote"_s << QStringList{u"hostField=HTTP://127.0.0.1:9/"_s} << u"tvRemoteHost"_s
            << QVariant(u"127.0.0.1:9"_s) << QString() << QByteArray();
        QTest::newRow("television key") << u"tvRemote"_s << QStringList{u"keyField=0000"_s} << QString() << QVariant()
                                        << u"tv"_s << QByteArray("0000");
        // A single click has to write false, so the switch starts out on when nothing is stored.
        QTest::newRow("transcript off this computer")
            << u"liveTranscript"_s << QStringList{u"toggleSwitch"_s} << u"transcriptOnDeviceOnly"_s << QVariant(false)
            << QString() << QByteArray();
        QTest::newRow("playlist source") << u"m3uPlayer"_s << QStringList{u"sourceField=https://tv.example/list.m3u"_s}
                                         << u"m3uSource"_s << QVariant(u"https://tv.example/list.m3u"_s) << QString()
                                         << QByteArray();
    }

    void sectionsWriteKeysAndSecrets()
    {
        QFETCH(QString, module);
        QFETCH(QStringList, steps);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, secret);
        QFETCH(QByteArray, stored);
        ModelUnderTest test([this](FakeAppModelFactory &factory) {
            // No module is enabled: the sheet is told its module directly and does not need the
            // card.
            enableModules(factory.defaults(), {});
            factory.business.polar = m_server.url();
            factory.business.metaAds = m_server.url();
            factory.business.cloudflare = m_server.url(u"/cf");
            factory.tuya = m_server.url();
            // Replaces loading with a coroutine that returns one channel without suspending, so
            // the playlist row sends no request. It captures nothing, as captures live in the
            // lambda object and not in the coroutine's frame.
            factory.playlists = [](QString) -> QCoro::Task<M3ULoader::Result> {
                M3UChannel channel;
                channel.name = u"News"_s;
                channel.url = QUrl(u"https://tv.example/news.m3u8"_s);
                co_return QList<M3UChannel>{channel};
            };
        });
        test.settleAndForget();
        BusinessEditorSheet editor(*test.model, module);
        QVERIFY(QTest::qWaitForWindowExposed(&editor.window));
        QVERIFY2(editor.sheet->property("section").value<QQuickItem *>(), "the section is shown");

        for (const QString &step : steps) {
            // The name ends at the first "="; the calls below take everything after it, so a value
            // may hold a "=" itself.
            const QString name = step.section(u'=', 0, 0);
            if (!step.contains(u'=')) {
                editor.click(name);
            } else if (name.endsWith(u"Picker"_s)) {
                // A picker is not clicked. Its `picked` is called by name with the chosen value,
                // so no menu has to open.
                QQuickItem *picker = editor.item(name);
                QVERIFY(picker);
                QMetaObject::invokeMethod(picker, "picked", Q_ARG(QString, step.section(u'=', 1)));
            } else {
                editor.typeAndReturn(name, step.section(u'=', 1));
            }
        }

        if (!key.isEmpty()) {
            // A setting may be written only after a network answer. Waiting until the key exists
            // also keeps the line below from dereferencing an empty optional.
            QTRY_VERIFY2(test.model->defaults().value(key).has_value(), qPrintable(key));
            const QVariant written = *test.model->defaults().value(key);
            // Lists are converted on both sides, so a list that the settings hand back as another
            // variant type still compares equal.
            if (value.typeId() == QMetaType::QStringList)
                QCOMPARE(written.toStringList(), value.toStringList());
            else
                QCOMPARE(written, value);
        }
        if (secret == u"tuya"_s) {
            const TuyaCredentials expected{QString::fromUtf8(stored.split(' ').value(0)),
                                                     QString::fromUtf8(stored.split(' ').value(1))};
            // The credentials are read just once below, so the wait for the connection has to come
            // first.
            QTRY_VERIFY(test.model->smartHome()->state()->tuya().connected);
            QCOMPARE(QCoro::waitFor(TuyaCredentials::read(test.factory->secretBackend(), test.factory->secretCache())),
                     expected);
        } else if (!secret.isEmpty()) {
            QTRY_COMPARE(test.factory->secrets.item(businessEditorItem(secret)), std::optional<QByteArray>(stored));
        }
        // No secret ever reaches the settings.
        for (const QString &setting : test.model->defaults().keys()) {
            const QString text = test.model->defaults().value(setting)->toString();
            // Every text contains the empty string, so the rows without a secret must be let
            // through by the first condition or they would fail at the first setting.
            QVERIFY2(stored.isEmpty() || !text.contains(QString::fromUtf8(stored)), qPrintable(setting));
        }
    }

    void tokenFieldEmptiesAfterEachAttempt_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("revenue accepted") << u"polarRevenue"_s << true;
        QTest::newRow("deploys rejected") << u"cloudflare"_s << false;
    }

    void tokenFieldEmptiesAfterEachAttempt()
    {
        QFETCH(QString, module);
        QFETCH(bool, accepted);
        ModelUnderTest test([this, accepted](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {});
            factory.business.polar = m_server.url();
            // A Cloudflare that answers nothing: the token is rejected.
            factory.business.cloudflare = accepted ? m_server.url(u"/cf") : m_server.url(u"/nowhere");
        });
        test.settleAndForget();
        BusinessEditorSheet editor(*test.model, module);
        QVERIFY(QTest::qWaitForWindowExposed(&editor.window));
        QQuickItem *field = editor.item(u"tokenField"_s);
        QVERIFY(field);
        QQuickItem *connect = editor.item(u"connectButton"_s);
        // The button follows the draft: off while it is empty, on once "token" has been typed,
        // before anything is submitted.
        QVERIFY(!connect->isEnabled());

        editor.item(u"secretEntry"_s)->forceActiveFocus();
        editor.type(u"token"_s);
        QCOMPARE(field->property("draft").toString(), u"token"_s);
        QVERIFY(connect->isEnabled());
        editor.click(u"connectButton"_s);

        // Stands before the branch because an accepted and a rejected token must both leave the
        // field empty.
        QTRY_COMPARE(field->property("draft").toString(), QString());
        QQuickItem *status = editor.item(u"statusRow"_s);
        if (accepted) {
            QTRY_VERIFY(!field->isVisible());
            QVERIFY(editor.item(u"disconnect"_s)->isVisible());
            QVERIFY(editor.item(u"refreshNow"_s)->isEnabled());
            // Only the beginning is compared, as the time after it changes from run to run.
            QTRY_VERIFY(status->property("value").toString().startsWith(u"Updated "_s));
        } else {
            // After a rejection the field has to stay visible, so that another token can be
            // entered, and refreshing stays off because nothing is connected.
            QTRY_VERIFY(status->isVisible());
            QVERIFY(field->isVisible());
            QVERIFY(status->property("value").toString().startsWith(u"Cloudflare rejected this token"_s));
            QVERIFY(!editor.item(u"refreshNow"_s)->isEnabled());
        }
    }

    // Submits two tokens during a single check. The first must end in the keyring, and the second
    // must show up neither there nor in a request.
    void secondConnectWhileCheckingIsIgnored()
    {
        // A server of its own, so that holding back answers does not touch the shared one.
        // Declared before the model's holder, it also outlives the model that calls it.
        LoopbackHttpServer slow;
        QVERIFY(slow.listen());
        slow.setHandler(businessEditorAnswer);
        ModelUnderTest test([&slow](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {});
            factory.business.polar = slow.url();
        });
        test.settleAndForget();
        BusinessEditorSheet editor(*test.model, u"polarRevenue"_s);
        QVERIFY(QTest::qWaitForWindowExposed(&editor.window));

        // The first check stays open until the second token has been submitted, however slow the build.
        slow.holdAnswers();
        editor.typeAndReturn(u"secretEntry"_s, u"pol_first"_s);
        // Proves that the first check is still open. If it had ended, the second token would be an
        // ordinary new attempt and the test would show nothing.
        QVERIFY(test.model->revenue()->state()->polar().busy);
        // Return submits whatever the button says; the model keeps to the first token.
        editor.typeAndReturn(u"secretEntry"_s, u"pol_second"_s);
        QVERIFY(test.model->revenue()->state()->polar().busy);
        slow.releaseAnswers();
        // Both flags are waited for, because the keyring and the request list are each read once,
        // right after.
        QTRY_VERIFY(test.model->revenue()->state()->polar().connected);
        QTRY_VERIFY(!test.model->revenue()->state()->polar().busy);
        QCOMPARE(test.factory->secrets.item(businessEditorItem(u"polar"_s)), std::optional<QByteArray>("pol_first"));
        // The token travels in this header. Going through every request received also catches a
        // second token that was sent but whose answer had no effect.
        for (const LoopbackRequest &request : slow.requests())
            QVERIFY(!request.header("authorization").contains("pol_second"));
    }

    // Every row starts with "1234" in the keyring. Blank input changes neither the stored key nor
    // the field, and a refused write keeps the old key and leaves "4321" in the field, so it need
    // not be typed again.
    void televisionKeyOutcomes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<bool>("failureShown");
        QTest::addColumn<QString>("fieldAfter");
        QTest::newRow("a new key replaces the old") << u"4321"_s << false << QByteArray("4321") << false << QString();
        QTest::newRow("a blank key removes nothing") << u"   "_s << false << QByteArray("1234") << false << u"   "_s;
        QTest::newRow("a locked keyring") << u"4321"_s << true << QByteArray("1234") << true << u"4321"_s;
    }

    void televisionKeyOutcomes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QByteArray, kept);
        QFETCH(bool, failureShown);
        QFETCH(QString, fieldAfter);
        ModelUnderTest test([](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {});
            factory.secrets.setItem(businessEditorItem(u"tv"_s), "1234");
        });
        test.settleAndForget();
        // Switched on only after the old key is in place and the model has settled, so it meets
        // the write made by this test.
        if (refused)
            test.factory->secrets.setWriteFailure(SecretStatus::locked);
        BusinessEditorSheet editor(*test.model, u"tvRemote"_s);
        QVERIFY(QTest::qWaitForWindowExposed(&editor.window));
        // The section asks whether a key is kept as it comes on screen.
        QTRY_VERIFY(editor.item(u"keyRemove"_s)->isVisible());
        QCOMPARE(editor.item(u"keyField"_s)->property("placeholderText").toString(), u"Saved in keyring"_s);

        editor.typeAndReturn(u"keyField"_s, typed);
        // The failure text is something to wait for. In the other rows a blank key changes nothing
        // that could be waited for, so pending work is given time to run before the checks.
        if (failureShown)
            QTRY_VERIFY(editor.item(u"keyFailure"_s)->isVisible());
        else
            AsyncTestSupport::settle();
        QTRY_COMPARE(editor.item(u"keyField"_s)->property("text").toString(), fieldAfter);
        QCOMPARE(test.factory->secrets.item(businessEditorItem(u"tv"_s)), std::optional<QByteArray>(kept));
        QCOMPARE(editor.item(u"keyFailure"_s)->isVisible(), failureShown);

        // Left out for the locked keyring, where the write failure is still switched on. Removing
        // has to clear the keyring item, hide the button and turn the placeholder from "Saved in
        // keyring" into "Optional".
        if (!refused) {
            editor.click(u"keyRemove"_s);
            QTRY_VERIFY(!editor.item(u"keyRemove"_s)->isVisible());
            QCOMPARE(test.factory->secrets.item(businessEditorItem(u"tv"_s)), std::nullopt);
            QCOMPARE(editor.item(u"keyField"_s)->property("placeholderText").toString(), u"Optional"_s);
        }
    }

    // `connected` means that the states are filled in, also for sections that connect to nothing,
    // such as uptime. When false, the section draws what a newly built model holds.
    void sectionsDrawInTheSheet_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("connected");
        QTest::newRow("revenue, not connected") << u"polarRevenue"_s << false;
        QTest::newRow("revenue, connected") << u"polarRevenue"_s << true;
        QTest::newRow("deploys, connected") << u"cloudflare"_s << true;
        QTest::newRow("ad spend, connected") << u"metaAds"_s << true;
        QTest::newRow("smart home, not connected") << u"smartHome"_s << false;
        QTest::newRow("smart home, connected") << u"smartHome"_s << true;
        QTest::newRow("uptime") << u"uptime"_s << true;
        QTest::newRow("television") << u"tvRemote"_s << true;
        QTest::newRow("transcript") << u"liveTranscript"_s << false;
        QTest::newRow("playlist, none") << u"m3uPlayer"_s << false;
        QTest::newRow("playlist, loaded") << u"m3uPlayer"_s << true;
    }

    void sectionsDrawInTheSheet()
    {
        QFETCH(QString, module);
        QFETCH(bool, connected);
        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {}); });
        test.settleAndForget();
        AbstractAppModel &model = *test.model;
        // All states are filled, whichever module the row names, as the sheet shows one section
        // only. This comes before the sheet is made, so it finds the values when it first draws.
        if (connected) {
            model.revenue()->state()->setPolar(PolarState{.status = u"Updated 9:41 AM"_s, .connected = true});
            CloudflareState cloudflare;
            cloudflare.connected = true;
            // Two accounts, because the account picker is not shown for a single one.
            cloudflare.accounts = {{u"acc1"_s, u"First"_s}, {u"acc2"_s, u"Second"_s}};
            cloudflare.accountID = u"acc1"_s;
            cloudflare.projects = {{u"site-a"_s, u"site-a"_s}};
            cloudflare.project = u"site-a"_s;
            cloudflare.zones = {{u"z1"_s, u"example.com"_s}};
            cloudflare.status = u"Traffic needs Zone → Analytics → Read on the token."_s;
            model.cloudflare()->state()->setCloudflare(cloudflare);
            MetaAdsState metaAds;
            metaAds.connected = true;
            metaAds.accounts = {{u"act_1"_s, u"Main"_s, u"EUR"_s}};
            metaAds.accountID = u"act_1"_s;
            model.revenue()->state()->setMetaAds(metaAds);
            UptimeState uptime;
            uptime.sites = {u"https://example.com"_s, u"https://status.example.org/health"_s};
            // Only the second site gets a result, a failed one, so the section draws a failed site
            // next to one that has not been checked.
            UptimeCheck down;
            down.error = u"Timed out"_s;
            uptime.results.insert(u"https://status.example.org/health"_s, down);
            model.uptime()->state()->setUptime(uptime);
            TVRemoteState tv{.host = u"192.168.1.20"_s};
            tv.status = TVStatus{.isOn = true};
            tv.modelName = u"KD-55X80J"_s;
            model.tvRemote()->state()->setTvRemote(tv);
            TuyaState tuya;
            tuya.connected = true;
            tuya.status = u"Updated 9:41 AM"_s;
            TuyaDevice lamp{.id = u"lamp"_s, .name = u"Desk lamp"_s, .online = true, .category = u"dj"_s};
            lamp.status.insert(u"switch_led"_s, TuyaValue::fromBool(true));
            TuyaDevice sensor{.id = u"sensor"_s, .name = u"Hall sensor"_s, .online = true, .category = u"wsdcg"_s};
            sensor.status.insert(u"temp_current"_s, TuyaValue::fromInt(215));
            TuyaDevice plug{.id = u"plug"_s, .name = u"Heater plug"_s, .online = false, .category = u"cz"_s};
            // The devices cover three cases: a lamp that is on, a sensor with a reading, and a
            // plug that is offline. The lamp alone is pinned.
            tuya.devices = {lamp, sensor, plug};
            tuya.pinned = {u"lamp"_s};
            tuya.scenes = QList<TuyaScene>{{u"s1"_s, u"Evening"_s, u"7"_s}, {u"s2"_s, u"Away"_s, u"7"_s}};
            tuya.runningScene = u"s2"_s;
            model.smartHome()->state()->setTuya(tuya);
            M3UState m3u;
            m3u.source = u"https://tv.example/list.m3u"_s;
            // Nine https and three http channels bring out the mixed form of the count, "9 of 12
            // playable".
            for (int index = 0; index < 12; ++index) {
                M3UChannel channel;
                channel.name = u"Channel %1"_s.arg(index);
                channel.url = QUrl((index < 9 ? u"https://tv.example/%1.m3u8"_s : u"http://tv.example/%1.m3u8"_s).arg(index));
                m3u.channels.append(channel);
            }
            model.m3u()->state()->setM3u(m3u);
        }
        BusinessEditorSheet editor(model, module);
        QVERIFY(QTest::qWaitForWindowExposed(&editor.window));
        auto *section = editor.sheet->property("section").value<QQuickItem *>();
        QVERIFY(section);
        // The height comes from layout, which may finish later than the window's exposure, and the
        // window is sized from it below.
        QTRY_VERIFY(section->implicitHeight() > 80);
        // Makes the window as tall as the sheet wants to be, so the picture holds the whole
        // section and no empty space left from the first 900 pixels of height.
        editor.window.resize(500, int(editor.sheet->implicitHeight()));
        // A resize may take effect later; a picture taken too early would still have the old
        // height.
        QTRY_COMPARE(editor.window.height(), int(editor.sheet->implicitHeight()));

        const QImage image = editor.window.grabWindow();
        // grabWindow returns device pixels, so these sizes hold at a device pixel ratio of 1.
        QCOMPARE(image.width(), 500);
        QCOMPARE(image.height(), int(editor.sheet->implicitHeight()));
        // A drawn section holds text: many pixels differ from the sheet's own background.
        const QRgb background = image.pixel(5, 5);
        // Looks at every second pixel in both directions, so a picture of 500 by 600 gives 250
        // times 300, or 75000 samples, of which more than 2000 must differ from the one at (5, 5).
        qsizetype inked = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                inked += image.pixel(x, y) != background ? 1 : 0;
        }
        QVERIFY2(inked > 2000, qPrintable(QString::number(inked)));
        // Pictures are written only when this variable names a folder, under names such as
        // "editor-metaAds-connected.png". The result of saving is not checked.
        const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(u"editor-"_s + module + (connected ? u"-connected"_s : QString()) + u".png"_s));
    }

private:
    // Started once in initTestCase and used by several tests. Its handler keeps no state, so the
    // requests of one test cannot change the answers another one gets.
    LoopbackHttpServer m_server;
};

} // namespace BusinessEditorsOnModelTest

QTEST_MAIN(BusinessEditorsOnModelTest::tst_BusinessEditorsOnModel)
#include "tst_BusinessEditorsOnModel.moc"
