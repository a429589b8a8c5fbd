#include "CorvaneModels/Modules/Module.h"
#include "PanelOnModel.h"

#include "PrivateXServer.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace PaletteTypingTest {

namespace {

/// Another program on the display: one ordinary window that has the keyboard before the
/// palette opens.
class KeyboardOwner
{
public:
    KeyboardOwner()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        window = xcb_generate_id(m_connection);
        const uint32_t values[] = {screen->white_pixel};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 100, 300, 400, 300, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
        xcb_map_window(m_connection, window);
        xcb_flush(m_connection);
    }
    ~KeyboardOwner() { xcb_disconnect(m_connection); }

    [[nodiscard]] bool isConnected() const { return !xcb_connection_has_error(m_connection); }

    /// Takes the keyboard; true once the window is mapped and has it.
    bool takeKeyboard()
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        return focus() == window;
    }

    [[nodiscard]] xcb_window_t focus() const
    {
        xcb_get_input_focus_reply_t *reply =
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const xcb_window_t focused = reply ? reply->focus : XCB_NONE;
        std::free(reply);
        return focused;
    }

    xcb_window_t window = XCB_NONE;

private:
    xcb_connection_t *m_connection;
};

bool runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    return tool.waitForFinished(20000) && tool.exitCode() == 0;
}

} // namespace

/// The search palette typed into on a real X display: presenting it gives the panel (an
/// unmanaged window) the keyboard, typed text filters the list, the arrows move the highlight,
/// and dismissing it gives the keyboard back to the window that had it.
class tst_PaletteTyping : public QObject
{
    Q_OBJECT

public:
    static void initMain() { startPrivateXServer("1920x1080x24"); }

private slots:
    void initTestCase();
    void typingFiltersThePaletteAndTheKeyboardComesBack();
};

void tst_PaletteTyping::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb"_L1)
        QSKIP("no private X display (Xvfb) to run on");
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("xdotool types on the display");
}

void tst_PaletteTyping::typingFiltersThePaletteAndTheKeyboardComesBack()
{
    KeyboardOwner other;
    QVERIFY(other.isConnected());
    QTRY_VERIFY(other.takeKeyboard());

    PanelOnModel panel({}, PanelWindowSystem::forPlatform());
    QQuickWindow &window = panel.controller.panel();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    panel.controller.presentSearch();
    QObject *palette = nullptr;
    QTRY_VERIFY((palette = paletteController(panel.controller.rootView())));
    QQuickItem *field = panel.controller.rootView()->findChild<QQuickItem *>(u"paletteSearchField"_s);
    QVERIFY(field);
    QTRY_COMPARE(other.focus(), static_cast<xcb_window_t>(window.winId()));
    QTRY_VERIFY(field->hasActiveFocus());
    const qsizetype everything = palette->property("flattened").value<QList<int>>().size();

    QVERIFY(runTool({u"type"_s, u"--delay"_s, u"30"_s, u"weather"_s}));
    QTRY_COMPARE(field->property("text").toString(), u"weather"_s);
    QTRY_COMPARE(palette->property("query").toString(), u"weather"_s);
    const QList<int> found = palette->property("flattened").value<QList<int>>();
    QVERIFY(!found.isEmpty());
    QVERIFY(found.size() < everything);
    QVERIFY(found.contains(int(Module::ID::Weather)));

    // The arrows go to the palette, not to the caret.
    const auto first = palette->property("selectedModule").value<Module::ID>();
    if (found.size() > 1) {
        QVERIFY(runTool({u"key"_s, u"Down"_s}));
        QTRY_VERIFY(palette->property("selectedModule").value<Module::ID>() != first);
    }

    panel.controller.dismissSearch();
    QTRY_COMPARE(other.focus(), other.window);
    QVERIFY(!panel.controller.holdsKeyboard());
}

} // namespace PaletteTypingTest

QTEST_MAIN(PaletteTypingTest::tst_PaletteTyping)
#include "tst_PaletteTyping.moc"
