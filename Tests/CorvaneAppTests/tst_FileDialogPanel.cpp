/*
 * Runs the file picker against a real Qt file dialog and plays the user's part in it. The runner
 * is started with a panel description and hands its answer to a callback, while the test goes on
 * to find the dialog among the application's windows, make a choice and close it. The answer
 * arrives through the event loop, so the checks on it wait.
 */
#include "Corvane/App/FileDialogPanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

using namespace Qt::StringLiterals;

namespace FileDialogPanelTest {

namespace {

// Closed dialogs may linger among the top-level widgets until deleted, hence the visibility check.
QFileDialog *shownFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

/// The file pickers' runner: Qt's file dialog, shown above the panel, answered without a
/// nested event loop.
class tst_FileDialogPanel : public QObject
{
    Q_OBJECT

private slots:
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
        QTemporaryDir home;
        // The file and the folder must exist, as the dialog accepts only existing ones in these
        // modes.
        const QString file = home.filePath(u"words.ifo"_s);
        QFile created(file);
        QVERIFY(created.open(QIODevice::WriteOnly));
        created.close();
        QVERIFY(QDir(home.path()).mkdir(u"Kamus"_s));
        const QString chosen = folder ? home.filePath(u"Kamus"_s) : file;

        FilePanel panel;
        panel.choosesDirectory = folder;
        // The outer optional tells whether the callback has run, the inner one whether anything
        // was chosen; a cancel is thus an answer holding nullopt.
        std::optional<std::optional<QUrl>> answer;
        FileDialogPanel::run(panel).then([&answer](std::optional<QUrl> url) { answer = url; });

        QFileDialog *dialog = nullptr;
        // The macro evaluates its condition repeatedly, so the assignment inside it searches again
        // on each try.
        QTRY_VERIFY((dialog = shownFileDialog()) != nullptr);
        QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(dialog->fileMode(), folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
        QVERIFY(!answer);

        dialog->setDirectory(home.path());
        dialog->selectFile(chosen);
        // The file dialog hides accept(); a press on its Open button ends up in QDialog's.
        QDialog *asDialog = dialog;
        if (accept)
            asDialog->accept();
        else
            asDialog->reject();
        QTRY_VERIFY(answer.has_value());
        if (accept)
            QCOMPARE(answer->value_or(QUrl()), QUrl::fromLocalFile(chosen));
        else
            QCOMPARE(*answer, std::nullopt);
        // Waiting for the dialog to go also keeps the next row from picking up this one's.
        QTRY_VERIFY(!shownFileDialog());
    }
};

} // namespace FileDialogPanelTest

// A widget dialog needs QApplication, which QTEST_MAIN makes only in a widgets build unit.
CORVANE_REGISTER_TEST(FileDialogPanelTest::tst_FileDialogPanel, QTEST_QAPP_SETUP(QApplication))
#include "tst_FileDialogPanel.moc"
