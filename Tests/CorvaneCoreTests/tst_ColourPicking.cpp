#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/ColorPicker/ColorPickerFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Desktop/ColorPickerPortal.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ColourPickingTest {

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;

/// The desktop portal's screenshot interface, answering PickColor as the portal does: the
/// request object's path at once, the colour later in that object's Response signal.
class FakeScreenshotPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    QStringList tokens;

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString &, const QVariantMap &options)
    {
        tokens.append(options.value(u"handle_token"_s).toString());
        return QDBusObjectPath(u"/org/freedesktop/portal/desktop/request/elsewhere"_s);
    }
};

/// The portal on a connection of its own, owning the portal's name on the private session bus.
struct PortalFixture {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake-portal"_s);
    FakeScreenshotPortal portal;

    PortalFixture()
    {
        bus.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal, QDBusConnection::ExportAllSlots);
        if (!bus.registerService(portalService))
            qWarning() << "the portal's name is taken:" << bus.lastError().message();
    }
    ~PortalFixture()
    {
        bus.unregisterService(portalService);
        QDBusConnection::disconnectFromBus(u"fake-portal"_s);
    }

    /// Answers the last request: `code` 0 picked, 1 cancelled; `red`, `green`, `blue` 0 to 1.
    void respond(uint code, double red, double green, double blue) const
    {
        QDBusArgument color;
        color.beginStructure();
        color << red << green << blue;
        color.endStructure();
        const QString path = ColorPickerPortal::requestPath(QDBusConnection::sessionBus(), portal.tokens.constLast());
        QDBusMessage response = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        response << code << QVariantMap{{u"color"_s, QVariant::fromValue(color)}};
        bus.send(response);
    }
};

} // namespace

/// The colour picker through the desktop's portal, on a private session bus.
class tst_ColourPicking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPickedColourIsKeptAndCopied()
    {
        PortalFixture portal;
        ModelUnderTest test;
        test.settleAndForget();
        AbstractAppModel &model = *test.model;
        ColorPickerFeature &picker = *model.colorPicker();
        QSignalSpy picked(&picker, &ColorPickerFeature::colorPicked);

        picker.pickColor();
        QTRY_COMPARE(portal.portal.tokens.size(), 1);
        AsyncTestSupport::settle();
        portal.respond(0, 1.0, 0.5, 0.0);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.constFirst().constFirst().toString(), u"#FF8000"_s);
        QCOMPARE(picker.state()->pickedColors(), QList<QString>{u"#FF8000"_s});
        QCOMPARE(QGuiApplication::clipboard()->text(), u"#FF8000"_s);

        // A cancelled pick changes nothing.
        picker.pickColor();
        QTRY_COMPARE(portal.portal.tokens.size(), 2);
        AsyncTestSupport::settle();
        portal.respond(1, 0, 0, 0);
        AsyncTestSupport::settle();
        QCOMPARE(picker.state()->pickedColors(), QList<QString>{u"#FF8000"_s});
        QCOMPARE(picked.size(), 1);
    }

    void withoutAPortalItSaysSo()
    {
        ModelUnderTest test;
        test.settleAndForget();
        test.model->colorPicker()->pickColor();
        QTRY_COMPARE(test.model->dashboardNavigation()->state()->workspaceMessage(), std::optional(ColorPickerPortal::unavailableMessage()));
        // The notch, where "Pick colour" was pressed, says it too.
        const std::optional<SystemEvent> banner = test.model->systemBanners()->state()->systemEvent();
        QVERIFY(banner);
        QCOMPARE(banner->title, u"Color Picker"_s);
        QCOMPARE(banner->detail, ColorPickerPortal::unavailableMessage());
        QVERIFY(test.model->colorPicker()->state()->pickedColors().isEmpty());
    }
};

} // namespace ColourPickingTest

QTEST_MAIN(ColourPickingTest::tst_ColourPicking)
#include "tst_ColourPicking.moc"
