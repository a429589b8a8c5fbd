#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "FileSizeLimit.h"
#include "FullFileSystem.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace SettingsOnFullDiskTest {

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

/// A settings save that cannot reach the disk keeps the file as it was and says why on the
/// settings page, whatever the file's size; the next save with room again goes through.
class tst_SettingsOnFullDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedSaveKeepsTheFileAndSaysWhy_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("message");
        const QString fullDisk = u"Settings could not be saved: No space left on device."_s;
        const QString tooLarge = u"Settings could not be saved: File too large."_s;
        // Under 16 KiB the settings wait in Qt's buffer until the file is closed; above, they
        // are written at once.
        QTest::newRow("full disk, 9 KB of settings") << true << 9000 << fullDisk;
        QTest::newRow("full disk, 23 KB of settings") << true << 23000 << fullDisk;
        QTest::newRow("file size limit, 9 KB of settings") << false << 9000 << tooLarge;
        QTest::newRow("file size limit, 23 KB of settings") << false << 23000 << tooLarge;
    }

    void failedSaveKeepsTheFileAndSaysWhy()
    {
        QFETCH(bool, fullDisk);
        QFETCH(int, size);
        QFETCH(QString, message);

        std::unique_ptr<FullFileSystem> disk;
        QTemporaryDir temporary;
        QString folder = temporary.path();
        if (fullDisk) {
            disk = std::make_unique<FullFileSystem>();
            if (!disk->isMounted())
                QSKIP(qPrintable(u"no small file system can be mounted here ("_s + disk->whyNot()
                                 + u"); the file size limit rows fail the save the same way"_s));
            folder = disk->path();
        }
        const QString path = folder + u"/com.corvane.native/settings.json"_s;
        {
            SettingsStore earlier(path);
            earlier.set(u"notes"_s, QStringList{QString(size, u'n')});
            QVERIFY(earlier.flush());
        }

        auto factory = std::make_unique<FakeAppModelFactory>(std::make_unique<SettingsStore>(path));
        SettingsStore &store = factory->defaults();
        const auto model = AbstractAppModel::create(std::move(factory));
        GeneralSettingsFeature &page = *model->features()->generalSettings();
        QVERIFY(store.flush()); // what the launch itself stores
        const QByteArray old = bytesOf(path);
        QVERIFY(qAbs(old.size() - size) < 2000);
        const bool haptics = page.state()->hapticsEnabled();

        {
            std::unique_ptr<FileSizeLimit> limit;
            if (disk)
                QVERIFY(disk->fill());
            else
                limit = std::make_unique<FileSizeLimit>(4096);
            page.setHapticsEnabled(!haptics);
            // Saved as the running application saves: a moment after the change.
            QTRY_COMPARE(page.state()->settingsMessage(), std::optional<QString>(message));
            QCOMPARE(bytesOf(path), old);
            QVERIFY(store.hasPendingChanges());
        }

        // With room again the next change saves both.
        if (disk)
            disk->release();
        model->lyrics()->setMenuBarLyricsEnabled(!model->lyrics()->state()->menuBarLyricsEnabled());
        QTRY_VERIFY(!store.hasPendingChanges());
        QCOMPARE(page.state()->settingsMessage(), std::nullopt);
        SettingsStore reread(path);
        QCOMPARE(reread.value(u"hapticsEnabled"_s), std::optional<QVariant>(!haptics));
        QCOMPARE(reread.stringList(u"notes"_s), std::optional<QStringList>(QStringList{QString(size, u'n')}));
    }

    void anotherSentenceStaysAfterASave()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"settings.json"_s);
        auto factory = std::make_unique<FakeAppModelFactory>(std::make_unique<SettingsStore>(path));
        SettingsStore &store = factory->defaults();
        const auto model = AbstractAppModel::create(std::move(factory));
        // A hot key refused for a clash, then a save that succeeds: the refusal is still told.
        model->hotKeys()->setNotchToggleShortcut(model->hotKeys()->state()->searchShortcut());
        const GeneralSettingsState &shown = *model->generalSettings()->state();
        const std::optional<QString> refusal = shown.settingsMessage();
        QVERIFY(refusal);
        model->generalSettings()->setHapticsEnabled(!shown.hapticsEnabled());
        QVERIFY(store.flush());
        QCOMPARE(shown.settingsMessage(), refusal);
    }
};

} // namespace SettingsOnFullDiskTest

QTEST_GUILESS_MAIN(SettingsOnFullDiskTest::tst_SettingsOnFullDisk)
#include "tst_SettingsOnFullDisk.moc"
