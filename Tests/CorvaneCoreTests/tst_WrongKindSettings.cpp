#include "CorvaneCore/State/AbstractAppModel.h"
#include "FakeAppModelFactory.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace WrongKindSettingsTest {

namespace {

/// Every message logged while it lives.
class WrongKindLog
{
public:
    WrongKindLog() { m_previous = qInstallMessageHandler(&WrongKindLog::handle); }
    ~WrongKindLog() { qInstallMessageHandler(m_previous); }
    WrongKindLog(const WrongKindLog &) = delete;
    WrongKindLog &operator=(const WrongKindLog &) = delete;

    [[nodiscard]] static QString all() { return s_messages.join(u'\n'); }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) { s_messages.append(message); }

    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The copies of the settings file kept beside it before values were reset.
QStringList resetCopies(const QTemporaryDir &folder)
{
    return QDir(folder.path()).entryList({u"settings.json.reset-*"_s}, QDir::Files);
}

/// A settings file as a hand edit or another program leaves it: numbers as texts, lists as
/// objects, a text where a list belongs.
const QByteArray wrongKinds = R"({
  "compactWidth": "300",
  "selectedDisplay": "1",
  "floatingLyricsShowsArtist": "yes",
  "moduleOrder": {"0": "clock", "1": "weather"},
  "enabledModules": {"0": "clock"},
  "stockSymbols": {"0": "MSFT"},
  "quranBookmarks": "2:255",
  "tvRemoteHost": ["tv.local"]
}
)";

} // namespace

/// Values of the wrong kind go back to their defaults when the model reads the settings; the
/// user's file is kept beside the settings before the first write that loses them.
class tst_WrongKindSettings : public QObject
{
    Q_OBJECT

private slots:
    void originalFileIsKeptBeforeResetValuesAreWritten()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"settings.json"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(wrongKinds);
        }

        WrongKindLog log;
        auto factory = std::make_unique<FakeAppModelFactory>(std::make_unique<SettingsStore>(path));
        SettingsStore &store = factory->defaults();
        const auto model = AbstractAppModel::create(std::move(factory));
        QVERIFY(resetCopies(folder).isEmpty());
        QVERIFY(store.flush());

        // The launch writes the default of a flag it could not read.
        const QStringList copies = resetCopies(folder);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(bytesOf(folder.filePath(copies.first())), wrongKinds);
        QVERIFY(bytesOf(path) != wrongKinds);
        QVERIFY2(WrongKindLog::all().contains(u"floatingLyricsShowsArtist"_s), qPrintable(WrongKindLog::all()));
        QVERIFY2(WrongKindLog::all().contains(copies.first()), qPrintable(WrongKindLog::all()));
        // Values still unwritten stay in the file as they were.
        QVERIFY(!WrongKindLog::all().contains(u"enabledModules"_s));

        // A later write of one of them is logged; the copy already holds it.
        const ModuleID first = model->moduleCatalogue()->state()->moduleOrder().constFirst();
        model->moduleCatalogue()->setModule(first, !model->moduleCatalogue()->state()->enabledModules().contains(first));
        QVERIFY(store.flush());
        QVERIFY2(WrongKindLog::all().contains(u"enabledModules"_s), qPrintable(WrongKindLog::all()));
        QCOMPARE(resetCopies(folder), copies);
    }

    void fileOfReadableValuesIsNotCopied()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"settings.json"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"compactWidth": 300, "moduleOrder": ["clock"], "enabledModules": ["clock"]})");
        }
        auto factory = std::make_unique<FakeAppModelFactory>(std::make_unique<SettingsStore>(path));
        SettingsStore &store = factory->defaults();
        const auto model = AbstractAppModel::create(std::move(factory));
        store.set(u"compactWidth"_s, 320);
        QVERIFY(store.flush());
        QVERIFY(resetCopies(folder).isEmpty());
    }
};

} // namespace WrongKindSettingsTest

QTEST_GUILESS_MAIN(WrongKindSettingsTest::tst_WrongKindSettings)
#include "tst_WrongKindSettings.moc"
