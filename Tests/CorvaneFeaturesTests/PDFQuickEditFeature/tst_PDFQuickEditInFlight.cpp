// The PDF quick editor while its reading, rendering and writing are still running, on services
// that answer when the test turns the clock: a copy being written holds every edit, a read or a
// picture that ends after a newer open or a close is dropped, a locked file only says so, and
// the feature can go while work is pending. The state is read-only to a view.
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "../ReadOnlyStateCheck.h"

// The PDF service area first: the tests of this folder are one program.
#include "CorvaneServices/PDF/PDFEditDocument.h"
#include "CorvaneServices/PDF/PDFQuickEditSession.h"

#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <QtCore/QFileInfo>
#include <QtDBus/QDBusConnection>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PDFQuickEditInFlightTest {

namespace {

/// A document of `count` pages of 300 × 400 points, read from no file.
std::shared_ptr<PDFEditDocument> document(int count)
{
    auto made = std::make_shared<PDFEditDocument>();
    for (int i = 0; i < count; ++i) {
        auto page = std::make_shared<PDFEditedPage>();
        page->sourceIndex = i;
        page->size = QSizeF(300, 400);
        made->pages.append(page);
    }
    return made;
}

/// The feature on services that each take `delay` seconds of the manual clock: reading answers
/// `opened` by file name, rendering a white page, writing `writes`; the save panel answers
/// `answer`. `asked` notes each service call as "read <name>", "render", "write <name>".
struct SlowPDF {
    FeatureTestContext context;
    DesktopNotifications notifications{QDBusConnection(u"no-bus"_s)};
    QHash<QString, PDFDocumentReader::Opened> opened;
    QHash<QString, double> readDelays;
    double renderDelay = 0;
    double writeDelay = 0;
    bool writes = true;
    std::optional<QUrl> answer;
    QStringList asked;
    std::unique_ptr<PDFQuickEditFeature> feature = std::make_unique<PDFQuickEditFeature>(
        context.context(), PDFQuickEditServices{
            .choose = [this](FilePanel) -> QCoro::Task<std::optional<QUrl>> {
                std::optional<QUrl> chosen = answer;
                co_return chosen;
            },
            .read = [this](QString path) -> QCoro::Task<PDFDocumentReader::Opened> {
                // Nothing of the fake is touched after the wait: the feature may be gone by then.
                const QString name = QFileInfo(path).fileName();
                asked.append(u"read "_s + name);
                PDFDocumentReader::Opened result = opened.value(name);
                co_await Async::sleep(readDelays.value(name), CancellationToken(), context.clock);
                co_return result;
            },
            .render = [this](QByteArray, PDFEditedPage page, double scale,
                             QImage) -> QCoro::Task<PDFDocumentReader::Layers> {
                asked.append(u"render"_s);
                co_await Async::sleep(renderDelay, CancellationToken(), context.clock);
                QImage image((page.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                PDFDocumentReader::Layers layers{image, image};
                co_return layers;
            },
            .write = [this](std::shared_ptr<const PDFEditDocument>, QString path) -> QCoro::Task<bool> {
                asked.append(u"write "_s + QFileInfo(path).fileName());
                const bool result = writes;
                co_await Async::sleep(writeDelay, CancellationToken(), context.clock);
                co_return result;
            },
            .notifications = [this]() -> DesktopNotifications & { return notifications; },
        });
    PDFQuickEditState &state = *feature->state();

    void open(const QString &name)
    {
        feature->openPdf(QUrl::fromLocalFile(u"/documents/"_s + name));
    }
    /// Turns the clock and lets what it woke finish.
    void advance(double seconds)
    {
        context.clock.advance(seconds);
        AsyncTestSupport::settle();
    }
};

} // namespace

class tst_PDFQuickEditInFlight : public QObject
{
    Q_OBJECT

private slots:
    void aCopyBeingWrittenHoldsEveryEdit()
    {
        SlowPDF pdf;
        pdf.opened[u"Plan.pdf"_s] = {PDFDocumentReader::Failure::none, document(3)};
        pdf.writeDelay = 5;
        pdf.answer = QUrl::fromLocalFile(u"/documents/Plan edited.pdf"_s);
        pdf.open(u"Plan.pdf"_s);
        QTRY_VERIFY(pdf.state.pdfDocumentOpen());
        pdf.feature->rotatePdfPage();
        pdf.feature->savePdfCopy();
        QTRY_VERIFY(pdf.asked.contains(u"write Plan edited.pdf"_s));
        QVERIFY(pdf.feature->pdfSession().writing);

        // While the copy is written the document stays as it is being written.
        const QList<PDFPagePtr> pages = pdf.feature->pdfSession().document->pages;
        pdf.feature->movePdfPage(1);
        pdf.feature->deletePdfPage();
        pdf.feature->rotatePdfPage();
        pdf.feature->undoPdfEdit();
        pdf.feature->addPdfStroke(0, {QPointF(10, 10), QPointF(60, 60)}, false, u"red"_s);
        pdf.feature->closePdf();
        QVERIFY(!pdf.feature->pdfOpenReplaces());
        pdf.feature->choosePdf();
        pdf.open(u"Other.pdf"_s);
        QCOMPARE(pdf.feature->pdfSession().document->pages, pages);
        QCOMPARE(pages.first()->rotation, 90);
        QVERIFY(pages.first()->marks.isEmpty());
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"rotate"_s));
        QVERIFY(!pdf.state.pdfConfirmingClose());
        QVERIFY(pdf.state.pdfDocumentOpen());
        QVERIFY(!pdf.asked.contains(u"read Other.pdf"_s));

        pdf.advance(5);
        QCOMPARE(pdf.state.pdfStatus(), u"Saved Plan edited.pdf."_s);
        QCOMPARE(pdf.state.pdfFileName(), u"Plan edited.pdf"_s);
        QVERIFY(!pdf.state.pdfLastAction());
        QVERIFY(!pdf.feature->pdfSession().writing);
    }

    void aFailedWriteKeepsTheEdits()
    {
        SlowPDF pdf;
        pdf.opened[u"Plan.pdf"_s] = {PDFDocumentReader::Failure::none, document(2)};
        pdf.writes = false;
        pdf.answer = QUrl::fromLocalFile(u"/documents/Plan edited.pdf"_s);
        pdf.open(u"Plan.pdf"_s);
        QTRY_VERIFY(pdf.state.pdfDocumentOpen());
        pdf.feature->deletePdfPage();
        pdf.feature->savePdfCopy();
        QTRY_COMPARE(pdf.state.pdfStatus(), u"Could not save the edited PDF."_s);
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"delete page"_s));
        QCOMPARE(pdf.state.pdfFileName(), u"Plan.pdf"_s);
        // The edits can be saved again.
        QVERIFY(!pdf.feature->pdfSession().writing);
        pdf.feature->rotatePdfPage();
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"rotate"_s));
    }

    void aReadEndingAfterANewerOpenOrACloseIsDropped_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a newer open ends first") << u"open Quick.pdf"_s << u"Quick.pdf"_s;
        QTest::newRow("the document closed meanwhile") << u"close"_s << QString();
    }
    void aReadEndingAfterANewerOpenOrACloseIsDropped()
    {
        QFETCH(QString, then);
        QFETCH(QString, shown);
        SlowPDF pdf;
        pdf.opened[u"First.pdf"_s] = {PDFDocumentReader::Failure::none, document(1)};
        pdf.opened[u"Slow.pdf"_s] = {PDFDocumentReader::Failure::none, document(5)};
        pdf.opened[u"Quick.pdf"_s] = {PDFDocumentReader::Failure::none, document(2)};
        pdf.readDelays[u"Slow.pdf"_s] = 10;
        pdf.readDelays[u"Quick.pdf"_s] = 1;
        pdf.open(u"First.pdf"_s);
        QTRY_VERIFY(pdf.state.pdfDocumentOpen());
        pdf.open(u"Slow.pdf"_s);
        if (then == "close"_L1)
            pdf.feature->closePdf();
        else
            pdf.open(then.section(u' ', 1));
        pdf.advance(1);
        pdf.advance(10);
        QCOMPARE(pdf.state.pdfFileName(), shown);
        QCOMPARE(pdf.state.pdfDocumentOpen(), !shown.isEmpty());
        QCOMPARE(pdf.state.pdfPageCount(), shown.isEmpty() ? 0 : 2);
    }

    void aRefusedFileOnlySaysWhy_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("status");
        QTest::newRow("locked") << int(PDFDocumentReader::Failure::locked)
                                << u"This PDF is password-protected. Unlock it in Preview first."_s;
        QTest::newRow("unreadable") << int(PDFDocumentReader::Failure::unreadable) << u"This PDF could not be opened."_s;
    }
    void aRefusedFileOnlySaysWhy()
    {
        QFETCH(int, failure);
        QFETCH(QString, status);
        SlowPDF pdf;
        pdf.opened[u"Open.pdf"_s] = {PDFDocumentReader::Failure::none, document(2)};
        pdf.opened[u"Refused.pdf"_s] = {PDFDocumentReader::Failure(failure), nullptr};
        pdf.open(u"Open.pdf"_s);
        QTRY_VERIFY(pdf.state.pdfDocumentOpen());
        pdf.open(u"Refused.pdf"_s);
        QTRY_COMPARE(pdf.state.pdfStatus(), status);
        QCOMPARE(pdf.state.pdfFileName(), u"Open.pdf"_s);
        QCOMPARE(pdf.state.pdfPageCount(), 2);
    }

    void aPictureOfAnEarlierDocumentIsDropped()
    {
        SlowPDF pdf;
        pdf.opened[u"Wide.pdf"_s] = {PDFDocumentReader::Failure::none, document(1)};
        pdf.opened[u"Next.pdf"_s] = {PDFDocumentReader::Failure::none, document(1)};
        pdf.renderDelay = 5;
        pdf.open(u"Wide.pdf"_s);
        QTRY_VERIFY(pdf.asked.contains(u"render"_s));
        // Replaced before its first page's picture is ready: that picture never shows.
        pdf.open(u"Next.pdf"_s);
        QTRY_COMPARE(pdf.state.pdfFileName(), u"Next.pdf"_s);
        QVERIFY(pdf.state.pdfPageImage().isNull());
        QCOMPARE(pdf.asked.count(u"render"_s), 2);
        pdf.context.clock.advance(5);
        // Both pictures end together; only the current document's is shown.
        QTRY_VERIFY(!pdf.state.pdfPageImage().isNull());
        QCOMPARE(pdf.state.pdfPages().size(), 1);
        QVERIFY(!pdf.state.pdfPages().first().image.isNull());
    }

    void theFeatureGoesWhileWorkIsPending()
    {
        SlowPDF pdf;
        pdf.opened[u"Plan.pdf"_s] = {PDFDocumentReader::Failure::none, document(2)};
        pdf.opened[u"Later.pdf"_s] = {PDFDocumentReader::Failure::none, document(2)};
        pdf.readDelays[u"Later.pdf"_s] = 3;
        pdf.renderDelay = 2;
        pdf.writeDelay = 4;
        pdf.answer = QUrl::fromLocalFile(u"/documents/Plan edited.pdf"_s);
        pdf.open(u"Plan.pdf"_s);
        QTRY_VERIFY(pdf.state.pdfDocumentOpen());
        pdf.feature->rotatePdfPage();
        pdf.feature->savePdfCopy();
        QTRY_VERIFY(pdf.asked.contains(u"write Plan edited.pdf"_s));
        pdf.feature.reset();
        // The render, write and read still waiting end with nothing left to tell.
        pdf.advance(10);
        QVERIFY(pdf.asked.contains(u"render"_s));
    }

    void aViewCannotAssignTheState()
    {
        SlowPDF pdf;
        ReadOnlyStateCheck::assignFromView(&pdf.state, "PDFQuickEditState", "state.pdfStatus = \"changed\"");
        QCOMPARE(pdf.state.pdfStatus(), u"Open or drop a PDF to edit its pages."_s);
    }
};

} // namespace PDFQuickEditInFlightTest

QTEST_MAIN(PDFQuickEditInFlightTest::tst_PDFQuickEditInFlight)
#include "tst_PDFQuickEditInFlight.moc"
