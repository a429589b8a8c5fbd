#include "CorvaneServices/Desktop/DesktopReadinessChecks.h"

#include "DbusMockService.h"
#include "PrivateXServer.h"

#include <QCoro/QCoroTask>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace DesktopReadinessChecksTest {

namespace {

/// Which of the desktop's services the private bus and the private X display offer.
struct ReadinessBus {
    bool keyring = false;
    bool player = false;
    bool trayHost = false;
    bool trayWatcher = false;
    bool geoClue = false;
    /// An XEmbed tray manages the display.
    bool xembedTray = false;
    /// The session counts as X11.
    bool x11Session = false;
};

/// An XEmbed tray as a panel runs one: a window of its own that owns the tray selection of the
/// display's screen for as long as it is connected.
class XEmbedTrayOwner
{
public:
    XEmbedTrayOwner()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData()), nullptr);
        if (!atom)
            return;
        m_selection = atom->atom;
        std::free(atom);
    }
    ~XEmbedTrayOwner() { xcb_disconnect(m_connection); }
    XEmbedTrayOwner(const XEmbedTrayOwner &) = delete;
    XEmbedTrayOwner &operator=(const XEmbedTrayOwner &) = delete;

    /// Takes the tray selection and tells whether this window now holds it. A tray of an
    /// earlier row may still be letting go on a busy server, so callers ask until it holds.
    [[nodiscard]] bool claim()
    {
        if (xcb_connection_has_error(m_connection) || m_selection == XCB_NONE)
            return false;
        xcb_set_selection_owner(m_connection, m_window, m_selection, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr);
        const bool owning = owner && owner->owner == m_window;
        std::free(owner);
        return owning;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_selection = XCB_NONE;
};

} // namespace

} // namespace DesktopReadinessChecksTest

Q_DECLARE_METATYPE(DesktopReadinessChecksTest::ReadinessBus)

namespace DesktopReadinessChecksTest {

/// The welcome view's checks against real services on a private bus (the same bus stands in for
/// the system bus, where GeoClue lives).
class tst_DesktopReadinessChecks : public QObject
{
    Q_OBJECT

public:
    /// The XEmbed tray lives on an X display: a private one.
    static void initMain() { startPrivateXServer("640x480x24"); }

private slots:
    void checksWhatTheBusOffers_data()
    {
        QTest::addColumn<ReadinessBus>("bus");
        QTest::addColumn<ReadinessReport>("expected");

        const TrayProtocol none = TrayProtocol::none;
        const TrayProtocol notifier = TrayProtocol::statusNotifierItem;
        QTest::newRow("an empty bus") << ReadinessBus{} << ReadinessReport{};
        QTest::newRow("everything") << ReadinessBus{true, true, true, true, true}
                                    << ReadinessReport{true, true, true, notifier, false};
        QTest::newRow("a watcher without a host is no tray") << ReadinessBus{false, false, false, true, false}
                                                             << ReadinessReport{};
        QTest::newRow("a keyring and a player") << ReadinessBus{true, true, false, false, false}
                                                << ReadinessReport{true, false, true, none, false};
        QTest::newRow("GeoClue only") << ReadinessBus{false, false, false, false, true}
                                      << ReadinessReport{false, true, false, none, false};
        QTest::newRow("an XEmbed tray on X11") << ReadinessBus{.xembedTray = true, .x11Session = true}
                                               << ReadinessReport{.tray = TrayProtocol::xembed, .x11Session = true};
        QTest::newRow("a StatusNotifier host wins over an XEmbed tray")
            << ReadinessBus{.trayHost = true, .xembedTray = true, .x11Session = true}
            << ReadinessReport{.tray = notifier, .x11Session = true};
        QTest::newRow("a watcher without a host leaves the XEmbed tray")
            << ReadinessBus{.trayWatcher = true, .xembedTray = true, .x11Session = true}
            << ReadinessReport{.tray = TrayProtocol::xembed, .x11Session = true};
        QTest::newRow("X11 without any tray") << ReadinessBus{.x11Session = true}
                                              << ReadinessReport{.x11Session = true};
        QTest::newRow("an XEmbed tray outside an X11 session is not used")
            << ReadinessBus{.xembedTray = true} << ReadinessReport{};
    }

    void checksWhatTheBusOffers()
    {
        QFETCH(ReadinessBus, bus);
        QFETCH(ReadinessReport, expected);

        std::vector<std::unique_ptr<DbusMockService>> services;
        const auto offer = [&services](const QString &name, const QString &path, const QString &interface) {
            services.push_back(std::make_unique<DbusMockService>());
            const bool started = services.back()->start(name, path, interface);
            if (!started)
                qWarning().noquote() << services.back()->errorString();
            return started ? services.back().get() : nullptr;
        };
        if (bus.keyring)
            QVERIFY(offer(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s, u"org.freedesktop.Secret.Service"_s));
        if (bus.player)
            QVERIFY(offer(u"org.mpris.MediaPlayer2.fakeplayer"_s, u"/org/mpris/MediaPlayer2"_s,
                          u"org.mpris.MediaPlayer2.Player"_s));
        if (bus.geoClue)
            QVERIFY(offer(u"org.freedesktop.GeoClue2"_s, u"/org/freedesktop/GeoClue2/Manager"_s,
                          u"org.freedesktop.GeoClue2.Manager"_s));
        if (bus.trayWatcher || bus.trayHost) {
            DbusMockService *watcher = offer(u"org.kde.StatusNotifierWatcher"_s, u"/StatusNotifierWatcher"_s,
                                             u"org.kde.StatusNotifierWatcher"_s);
            QVERIFY(watcher);
            QVERIFY(watcher->addProperty(u"org.kde.StatusNotifierWatcher"_s, u"IsStatusNotifierHostRegistered"_s,
                                         bus.trayHost));
        }

        std::unique_ptr<XEmbedTrayOwner> tray;
        if (bus.xembedTray) {
            if (qEnvironmentVariableIsEmpty("DISPLAY"))
                QSKIP("no private X display (Xvfb) for the XEmbed tray");
            tray = std::make_unique<XEmbedTrayOwner>();
            QTRY_VERIFY(tray->claim());
        }

        const QDBusConnection session = QDBusConnection::sessionBus();
        // A keyring the bus can start counts as there, as on a desktop where it starts on demand.
        const QStringList startable = session.interface()->activatableServiceNames().value();
        if (startable.contains(u"org.freedesktop.secrets"_s))
            expected.keyring = true;
        DesktopReadinessChecks checks(session, session, bus.x11Session);
        QCOMPARE(QCoro::waitFor(checks.check()), expected);
    }
};

} // namespace DesktopReadinessChecksTest

QTEST_GUILESS_MAIN(DesktopReadinessChecksTest::tst_DesktopReadinessChecks)
#include "tst_DesktopReadinessChecks.moc"
