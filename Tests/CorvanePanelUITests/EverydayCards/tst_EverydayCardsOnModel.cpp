// The link band, the file shelf, the voice memo band, the transcript card and the clock card as
// the deck makes them: each found by its module on the real model, handed the model's own feature state,
// showing what the model holds and sending its actions to the model.
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/Clock/ClockFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/Transcript/TranscriptFeature.h"
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlExpression>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace EverydayCardsOnModelTest {

using DeckCellOnModel::childText;

namespace {

/// A model over a fake factory the test can still reach.
struct EverydayModel {
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;

    EverydayModel()
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        factory = made.get();
        model = AbstractAppModel::create(std::move(made));
        AsyncTestSupport::settle();
    }
};

/// The view a band row or a deck cell made.
QQuickItem *everydayView(QQuickItem *host)
{
    if (!host)
        return nullptr;
    if (QQuickItem *view = host->property("view").value<QQuickItem *>())
        return view;
    return host->property("cardView").value<QQuickItem *>();
}

/// Runs `script` on `view` as its own code would.
QVariant everydayRun(QQuickItem *view, const QString &script)
{
    QQmlExpression expression(qmlContext(view), view, script);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        qWarning() << expression.error().toString();
    return result;
}

QList<QQuickItem *> everydayItemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name && child->isVisible())
            found.append(child);
        found.append(everydayItemsNamed(child, name));
    }
    return found;
}

QUrl everydayFile(const QTemporaryDir &folder, const QString &name)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace

class tst_EverydayCardsOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewsOnTheModel_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("band");
        QTest::addColumn<QString>("view");

        QTest::newRow("link shortcuts") << u"clipboard"_s << true << u"ShortcutsBand"_s;
        QTest::newRow("voice memo") << u"audioRecorder"_s << true << u"RecorderBand"_s;
        QTest::newRow("file shelf") << u"fileShelf"_s << false << u"ShelfCard"_s;
        QTest::newRow("live transcript") << u"liveTranscript"_s << false << u"TranscriptCard"_s;
        QTest::newRow("clock") << u"clock"_s << false << u"ClockCard"_s;
    }
    void viewsOnTheModel()
    {
        QFETCH(QString, module);
        QFETCH(bool, band);
        QFETCH(QString, view);
        EverydayModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> host = band ? DeckCellOnModel::makeBandRow(engine, *test.model, module)
                                                : DeckCellOnModel::makeCell(engine, *test.model, module);
        QVERIFY(host);
        QQuickItem *made = everydayView(host.get());
        QVERIFY(made);
        QVERIFY2(QString::fromLatin1(made->metaObject()->className()).startsWith(view), made->metaObject()->className());
        // The real view, not a stand-in: it has an accent and was handed the model's state.
        QVERIFY(made->property("accent").isValid());
        QVERIFY(host->height() > 0);
    }

    void clockCardShowsTheModelsClockSettings()
    {
        EverydayModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *test.model, u"clock"_s);
        QQuickItem *card = everydayView(cell.get());
        QVERIFY(card);
        QCOMPARE(card->property("clockSettings").value<QObject *>(), test.model->clockSettings());
        QCOMPARE(childText(card, u"clockZone"_s), u"LOCAL"_s);
        test.model->clockSettings()->setClockUsesUTC(true);
        QCOMPARE(childText(card, u"clockZone"_s), u"UTC"_s);
        // The time line the card shows is the feature's, at the model's time.
        QCOMPARE(childText(card, u"clockTime"_s), test.model->clockSettings()->clockText(test.model->now()));
    }

    void shelfDropAddsEachFileOnce()
    {
        EverydayModel test;
        QTemporaryDir folder;
        const QUrl a = everydayFile(folder, u"a.txt"_s);
        const QUrl b = everydayFile(folder, u"b.txt"_s);
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *test.model, u"fileShelf"_s);
        QQuickItem *card = everydayView(cell.get());
        QVERIFY(card);
        QCOMPARE(childText(card, "shelfCount"), u"0/8"_s);

        // One drop naming a file twice, with a web address whose path names a local file.
        everydayRun(card, u"fileShelf.dropShelfFiles([\"%1\", \"https://example.org%2\", \"%3\", \"%1\"])"_s
                              .arg(a.toString(), b.toLocalFile(), b.toString()));
        const FileShelfState &shelf = *test.model->fileShelf()->state();
        QCOMPARE(shelf.shelfItems(), (QList<QUrl>{b, a}));
        QCOMPARE(childText(card, "shelfCount"), u"2/8"_s);
        // The same file dropped again moves to the top and is still there once.
        everydayRun(card, u"fileShelf.dropShelfFiles([\"%1\"])"_s.arg(a.toString()));
        QCOMPARE(shelf.shelfItems(), (QList<QUrl>{a, b}));
        // The deck's medium cell has room for one row; the footer counts the other.
        const QList<QQuickItem *> rows = everydayItemsNamed(card, u"shelfRowName"_s);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0]->property("text").toString(), u"a.txt"_s);
        QCOMPARE(childText(card, "shelfFooterText"), u"+1 more"_s);
        // A double click opens through the desktop's opener.
        everydayRun(card, u"fileShelf.openShelfItem(\"%1\")"_s.arg(b.toString()));
        QCOMPARE(test.factory->fileActions->opened, QList<QUrl>{b});
    }

    void linkBandOnTheModel()
    {
        EverydayModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *test.model, u"clipboard"_s);
        QQuickItem *band = everydayView(row.get());
        QVERIFY(band);
        QCOMPARE(childText(band, "linkHint"), u"DROP A LINK"_s);

        // A drop keeps the links with a host.
        QVERIFY(everydayRun(band, u"dropLinks([\"https://a.example.org/\", \"file:///tmp/x\"])"_s).toBool());
        QCOMPARE(test.model->linkShortcuts()->state()->shortcuts(), QList<QUrl>{QUrl(u"https://a.example.org/"_s)});
        QCOMPARE(band->property("justAdded").toUrl(), QUrl(u"https://a.example.org/"_s));

        // The "+" chip with no link on the clipboard: the feedback, and the model's sentence.
        QGuiApplication::clipboard()->setText(u"no link here"_s);
        everydayRun(band, u"addFromClipboard()"_s);
        QCOMPARE(band->property("addFailures").toInt(), 1);
        QCOMPARE(childText(band, "linkHint"), u"COPY A LINK FIRST"_s);
        QCOMPARE(test.model->dashboardNavigation()->state()->workspaceMessage(), std::optional(u"Copy a link first — the clipboard holds no URL."_s));
        QGuiApplication::clipboard()->setText(u"b.example.org"_s);
        everydayRun(band, u"addFromClipboard()"_s);
        QCOMPARE(band->property("addFailures").toInt(), 1);
        QCOMPARE(test.model->linkShortcuts()->state()->shortcuts().constFirst(), QUrl(u"https://b.example.org"_s));

        // Tiles open through the model's link opener: web links only.
        test.model->linkShortcuts()->state()->setShortcuts({QUrl(u"https://a.example.org/"_s), QUrl(u"ftp://files.example.org/x"_s)});
        const QList<QQuickItem *> tiles = everydayItemsNamed(band, u"linkTile"_s);
        QCOMPARE(tiles.size(), 2);
        for (QQuickItem *tile : tiles)
            QVERIFY(QMetaObject::invokeMethod(tile, "openRequested"));
        QCOMPARE(test.factory->openedLinks, QList<QUrl>{QUrl(u"https://a.example.org/"_s)});
        // Renaming keeps the panel open, and the feature stores the trimmed title.
        QVERIFY(QMetaObject::invokeMethod(tiles[0], "editingChanged", Q_ARG(bool, true)));
        QVERIFY(test.model->linkShortcuts()->state()->suppressAutoDismiss());
        QVERIFY(QMetaObject::invokeMethod(tiles[0], "renameRequested", Q_ARG(QString, u"  Alpha "_s)));
        QVERIFY(QMetaObject::invokeMethod(tiles[0], "editingChanged", Q_ARG(bool, false)));
        QVERIFY(!test.model->linkShortcuts()->state()->suppressAutoDismiss());
        QCOMPARE(childText(tiles[0], "tileTitle"), u"Alpha"_s);
    }

    void voiceMemoBandOnTheModel()
    {
        EverydayModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *test.model, u"audioRecorder"_s);
        QQuickItem *band = everydayView(row.get());
        QVERIFY(band);
        VoiceMemoFeature *memos = test.model->voiceMemo();
        QCOMPARE(childText(band, "memoStatus"), memos->state()->audioRecorderStatus());
        // The meter the band hosts is the voice memo feature's own.
        QCOMPARE(band->property("meter").value<QObject *>(), static_cast<QObject *>(memos->meter()));
        memos->state()->setIsRecordingAudio(true);
        QCOMPARE(childText(band, "memoRecord"), u"Stop"_s);
        auto *meter = band->findChild<QQuickItem *>(u"memoMeter"_s);
        QVERIFY(meter && meter->isVisible());
    }

    void transcriptCardOnTheModel()
    {
        EverydayModel test;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, *test.model, u"liveTranscript"_s);
        QQuickItem *card = everydayView(cell.get());
        QVERIFY(card);
        QCOMPARE(childText(card, "transcriptMainTitle"), u"Start"_s);
        test.model->transcript()->state()->editTranscript([](TranscriptState &state) { state.text = u"hello world"_s; });
        QCOMPARE(childText(card, "transcriptMainTitle"), u"Continue"_s);
        QCOMPARE(childText(card, "transcriptText"), u"hello world"_s);
        everydayRun(card, u"copy()"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"hello world"_s);
    }
};

} // namespace EverydayCardsOnModelTest

QTEST_MAIN(EverydayCardsOnModelTest::tst_EverydayCardsOnModel)
#include "tst_EverydayCardsOnModel.moc"
