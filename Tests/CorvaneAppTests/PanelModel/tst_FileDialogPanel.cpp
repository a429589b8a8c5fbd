#include "Corvane/App/AppDelegate.h"
#include "Corvane/App/AppModelShell.h"
#include "Corvane/App/FileDialogPanel.h"
#include "Corvane/App/NotchPanelControllerFactory.h"
#include "Corvane/App/NotchPanelHandle.h"
#include "Corvane/App/QtScreenList.h"

#include "FakeShell.h"
#include "ModelUnderTest.h"
#include "PrivateWindowManager.h"
#include "PrivateXServer.h"

#include "CorvanePanelUI/Controller/NotchPanelController.h"
#include "CorvaneServices/Tools/ImageConverterService.h"
#include "CorvaneServices/Tools/ImageOutputFormat.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace FileDialogPanelTest {

namespace {

QFileDialog *shownFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

/// Whether the X server has `window` mapped and viewable, as another program sees it.
bool isViewable(const QWindow &window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool viewable = false;
    if (!xcb_connection_has_error(connection)) {
        xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, xcb_window_t(window.winId())), nullptr);
        viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
    }
    xcb_disconnect(connection);
    return viewable;
}

bool runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    return tool.waitForFinished(20000) && tool.exitCode() == 0;
}

/// A folder with one file and one folder in it, to choose from.
struct ChoiceFolder {
    QTemporaryDir home;
    QString file = home.filePath(u"words.ifo"_s);
    QString folder = home.filePath(u"Kamus"_s);

    bool make()
    {
        QFile created(file);
        if (!created.open(QIODevice::WriteOnly))
            return false;
        created.close();
        return QDir(home.path()).mkdir(u"Kamus"_s);
    }
};

/// Answers the shown dialog as the user would: the choice made and Open pressed, or cancelled.
void answer(QFileDialog *dialog, const QString &directory, const QString &chosen, bool accept)
{
    dialog->setDirectory(directory);
    dialog->selectFile(chosen);
    // A dialog that has the keyboard leaves its name field to the user: the name is typed.
    if (auto *field = qobject_cast<QLineEdit *>(dialog->focusWidget()))
        field->setText(QFileInfo(chosen).fileName());
    // The file dialog hides accept(); a press on its Open button ends up in QDialog's.
    QDialog *asDialog = dialog;
    if (accept)
        asDialog->accept();
    else
        asDialog->reject();
}

} // namespace

/// The file pickers' runner: Qt's file dialog, shown above the panel, answered without a
/// nested event loop; on a private X display with a window manager, as a user has it.
class tst_FileDialogPanel : public QObject
{
    Q_OBJECT

public:
    static void initMain() { startPrivateXServer("640x480x24"); }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb"_L1)
            QSKIP("no private X display (Xvfb) to run on");
        if (!PrivateWindowManager::isInstalled())
            QSKIP("openbox manages the dialog");
        QVERIFY2(m_windowManager.start(), qPrintable(m_windowManager.error()));
    }

    void answersWithTheChoice_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("accept");
        QTest::newRow("a file") << false << true;
        QTest::newRow("a folder") << true << true;
        QTest::newRow("cancelled") << false << false;
    }

    void answersWithTheChoice()
    {
        QFETCH(bool, folder);
        QFETCH(bool, accept);
        ChoiceFolder choices;
        QVERIFY(choices.make());
        const QString chosen = folder ? choices.folder : choices.file;

        FilePanel panel;
        panel.choosesDirectory = folder;
        std::optional<std::optional<QUrl>> answered;
        FileDialogPanel::run(panel).then([&answered](std::optional<QUrl> url) { answered = url; });

        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = shownFileDialog()) != nullptr);
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(dialog->fileMode(), folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
        QVERIFY(!answered);

        answer(dialog, choices.home.path(), chosen, accept);
        QTRY_VERIFY(answered.has_value());
        if (accept)
            QCOMPARE(answered->value_or(QUrl()), QUrl::fromLocalFile(chosen));
        else
            QCOMPARE(*answered, std::nullopt);
        QTRY_VERIFY(!shownFileDialog());
    }

    void theDialogStartsOnAllTheTypes_data()
    {
        QTest::addColumn<FilePanel>("panel");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<bool>("eachTypeToo");
        QTest::newRow("the image converter's open panel")
            << ImageConverterService::openPanel() << u"All images ("_s
            << QStringList{u"*.png"_s, u"*.bmp"_s, u"*.jpg"_s} << true;
        QTest::newRow("an image and a calendar")
            << FilePanel{FilePanel::Kind::open, false, {u"image/png"_s, u"text/calendar"_s}, QString()}
            << u"All supported files ("_s << QStringList{u"*.png"_s, u"*.ics"_s} << true;
        QTest::newRow("one type") << FilePanel{FilePanel::Kind::open, false, {u"application/pdf"_s}, QString()}
                                  << u"PDF document ("_s << QStringList{u"*.pdf"_s} << false;
        QTest::newRow("a save panel keeps its one type")
            << ImageConverterService::savePanel(ImageOutputFormat::png) << u"PNG image ("_s
            << QStringList{u"*.png"_s} << false;
    }

    /// A dialog offering several types starts on all of them together, not on whichever type
    /// sorts first; each type is still offered on its own.
    void theDialogStartsOnAllTheTypes()
    {
        QFETCH(FilePanel, panel);
        QFETCH(QString, first);
        QFETCH(QStringList, patterns);
        QFETCH(bool, eachTypeToo);
        std::optional<std::optional<QUrl>> answered;
        FileDialogPanel::run(panel).then([&answered](std::optional<QUrl> url) { answered = url; });
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = shownFileDialog()) != nullptr);
        const QString selected = dialog->selectedNameFilter();
        QVERIFY2(selected.startsWith(first), qPrintable(selected));
        QCOMPARE(dialog->nameFilters().constFirst(), selected);
        for (const QString &pattern : std::as_const(patterns))
            QVERIFY2(selected.contains(pattern), qPrintable(pattern + u" in "_s + selected));
        QCOMPARE(dialog->nameFilters().size() > 1, eachTypeToo);
        dialog->reject();
        QTRY_VERIFY(answered.has_value());
        QCOMPARE(*answered, std::nullopt);
        QTRY_VERIFY(!shownFileDialog());
    }

    void thePanelComesBackAfterTheDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("a file chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    /// The application's delegate and notch panel over a model on fakes: a dialog that covers the
    /// panel hides it while it has the keyboard, and the panel is back, mapped and answering the
    /// pointer, once the dialog is answered and gone.
    void thePanelComesBackAfterTheDialog()
    {
        QFETCH(bool, accept);
        if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            QSKIP("xdotool moves the pointer");
        ChoiceFolder choices;
        QVERIFY(choices.make());

        ModelUnderTest test([](FakeAppModelFactory &factory) { enableModules(factory.defaults(), {u"clock"_s}); });
        test.settleAndForget();
        AppModelShell shell(*test.model);
        QQmlEngine engine;
        NotchPanelControllerFactory panels(*test.model, shell, engine);
        QtScreenList screens;
        ShellLog log;
        FakeDashboard dashboard(log);
        GlobalKeyLayer keyless;
        AppDelegate delegate(shell, shell, panels, screens, dashboard);
        delegate.useKeyLayer(keyless);
        delegate.applicationDidFinishLaunching();
        delegate.applicationDidShowFirstFrame();

        QCOMPARE(delegate.panelControllers().size(), size_t(1));
        auto *handle = dynamic_cast<NotchPanelHandle *>(delegate.panelControllers().front().get());
        QVERIFY(handle);
        NotchPanelController &controller = handle->controller();
        QQuickWindow &window = controller.panel();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(isViewable(window));

        std::optional<std::optional<QUrl>> answered;
        FileDialogPanel::run(FilePanel{}).then([&answered](std::optional<QUrl> url) { answered = url; });
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = shownFileDialog()) != nullptr);
        QTRY_VERIFY(dialog->windowHandle() && QGuiApplication::focusWindow() == dialog->windowHandle());
        // The dialog covers the panel on this small screen: the panel steps aside for it.
        QTRY_VERIFY(!window.isVisible());

        answer(dialog, choices.home.path(), choices.file, accept);
        QTRY_VERIFY(answered.has_value());
        QCOMPARE(answered->has_value(), accept);
        QTRY_VERIFY(!shownFileDialog());

        QTRY_VERIFY(window.isVisible());
        QTRY_VERIFY(isViewable(window));
        // The pointer comes to the notch: the panel answers it.
        const QPoint notch = window.mapToGlobal(QPoint(window.width() / 2, 8));
        QTRY_VERIFY_WITH_TIMEOUT(runTool({u"mousemove"_s, QString::number(notch.x() - 40), QString::number(notch.y() + 200)})
                                     && runTool({u"mousemove"_s, QString::number(notch.x()), QString::number(notch.y())})
                                     && controller.isHovering(),
                                 20'000);
    }

private:
    PrivateWindowManager m_windowManager;
};

} // namespace FileDialogPanelTest

// A widget dialog needs QApplication, which QTEST_MAIN makes only in a widgets build unit.
CORVANE_REGISTER_TEST(FileDialogPanelTest::tst_FileDialogPanel, QTEST_QAPP_SETUP(QApplication))
#include "tst_FileDialogPanel.moc"
