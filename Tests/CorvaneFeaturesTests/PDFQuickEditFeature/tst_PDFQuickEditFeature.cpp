// The PDF quick editor on its controller with the real PDF engine, on PDFs the test makes:
// refused opens keep what was open, the page commands and their undo, marks written into the
// saved copy and read back by poppler (text in any script, wrapped in its box; pages shown
// through an offset crop box), the opened file never written, the two-press close and the
// held quit.
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "PDFFixtures.h"
#include "PDFReadBack.h"

// The PDF service area first: the tests of this folder are one program.
#include "CorvaneServices/PDF/PDFDocumentReader.h"
#include "CorvaneServices/PDF/PDFMarkGeometry.h"
#include "CorvaneServices/PDF/PDFQuickEditSession.h"

#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PDFQuickEditFeatureTest {

namespace {

// In milliseconds, as the QTRY macros take it. It is only an upper bound: the waits end once their
// condition holds, so a passing test does not spend it.
constexpr int pdfWorkerTimeout = 20000;

/// The feature on the PDF engine, its file panels answered with `answer` and noted in `shown`,
/// its desktop notifications sent nowhere.
struct PDFQuickEdit {
    // Declared before the feature because members are built in declaration order and the feature's
    // initializer calls context.context().
    FeatureTestContext context;
    // QDBusConnection built from a name looks up a registered connection and does not open one, so
    // an unregistered name leaves the object unconnected.
    DesktopNotifications notifications{QDBusConnection(u"no-bus"_s)};
    // Read when a panel is asked for, not when the feature is built, so a test sets it before
    // calling savePdfCopy(). Left empty, the panel gives back no file.
    std::optional<QUrl> answer;
    // In the order they were asked for. An empty list is how the tests show that a command was
    // refused before it reached a panel.
    QList<FilePanel> shown;
    // Both lambdas hold `this`, so the struct has to stay where it was constructed; the tests keep
    // it as a local and pass it by reference. The feature comes after the members the lambdas
    // read, and so is destroyed before them.
    PDFQuickEditFeature feature{context.context(), PDFQuickEditServices::engine(
        [this](FilePanel panel) -> QCoro::Task<std::optional<QUrl>> {
            shown.append(panel);
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        },
        [this]() -> DesktopNotifications & { return notifications; })};
    // Bound once the feature exists, so it must stay declared after it.
    PDFQuickEditState &state = *feature.state();
};

/// The selected mark's frame as the state shows it.
QRectF pdfSelection(const PDFQuickEditState &state)
{
    // With nothing selected the tests expect this rectangle to be empty, so isEmpty() on the
    // result serves as the "no selection" check.
    return QRectF(state.pdfSelectionX(), state.pdfSelectionY(), state.pdfSelectionWidth(), state.pdfSelectionHeight());
}

/// The page order as the source's page numbers, from 1.
QList<int> pdfOrder(PDFQuickEditFeature &feature)
{
    // A page keeps its sourceIndex (from 0) when it is moved, so the list tells where each source
    // page now stands: three pages with the first moved right give 2, 1, 3.
    QList<int> order;
    for (const PDFPagePtr &page : feature.pdfSession().document->pages)
        order.append(page->sourceIndex + 1);
    return order;
}

// A file that cannot be opened gives the same empty array as an empty file. Callers therefore read
// a target only after the status has said it was saved.
QByteArray pdfFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// How many lines the words lie on (words whose middles are less than half a line apart share one).
int pdfLinesOf(QList<QRectF> words)
{
    // Top line first: the boxes are in page space with y up, so a larger middle is higher on the
    // page. The list is taken by value, which leaves the caller's order alone.
    std::sort(words.begin(), words.end(), [](const QRectF &a, const QRectF &b) { return a.center().y() > b.center().y(); });
    int lines = 0;
    double last = 0;
    for (const QRectF &word : words) {
        // The first word opens line one; a later word opens another when its middle is more than
        // half its own height below the previous word's. With words 20 high and middles at 100, 98
        // and 78, the drop of 2 stays on the line and the drop of 20 starts the second. No words
        // give 0.
        if (lines == 0 || last - word.center().y() > word.height() / 2)
            ++lines;
        // Moved on for each word, so the comparison is with the nearest word above and not with
        // the first word of the line.
        last = word.center().y();
    }
    return lines;
}

} // namespace

// Each test function builds its own PDFQuickEdit, so no document, undo history or armed question
// carries over. The folder is shared by them all, and files stay in it under their names until the
// test object is destroyed. A target may thus already exist from an earlier data row, which is why
// the tests wait for the status sentence and not for the file to appear.
class tst_PDFQuickEditFeature : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Opening for writing truncates, so a data row that uses a name again replaces the previous
    // row's bytes.
    QString fixture(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        PDFFixtures::write(path, bytes);
        return path;
    }
    // Starts the open and waits for both the open flag and a rendered page picture, since tests go
    // on to read pixels from it. Gives false when the time runs out, so callers wrap it in
    // QVERIFY.
    bool openAndWait(PDFQuickEdit &pdf, const QString &path)
    {
        pdf.feature.openPdf(QUrl::fromLocalFile(path));
        return TestWait::until([&] { return pdf.state.pdfDocumentOpen() && !pdf.state.pdfPageImage().isNull(); },
                               pdfWorkerTimeout);
    }

private slots:
    // Three kinds of unusable input that must end in the same sentence: bytes without a PDF
    // header, a PDF whose page tree is empty, and a file of no bytes.
    void refusedOpenKeepsTheOpenDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("status");
        QTest::newRow("not a PDF") << QByteArray("plain words") << u"This PDF could not be opened."_s;
        // The header, catalog and page tree are present, but /Kids is empty and /Count is 0, so
        // having a catalog is not enough for a file to be accepted.
        QTest::newRow("no pages") << QByteArray("%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
                                                "2 0 obj <</Type/Pages/Kids[]/Count 0>> endobj\n"
                                                "trailer <</Root 1 0 R>>\n%%EOF\n")
                                  << u"This PDF could not be opened."_s;
        // Written as a file of length zero, so the path exists; this is not the case of a missing
        // file.
        QTest::newRow("empty file") << QByteArray() << u"This PDF could not be opened."_s;
    }
    // Runs each bad file twice: first with nothing open, then over an edited document. The second
    // pass must leave the file name, the page count and the undo entry of the open document
    // untouched.
    void refusedOpenKeepsTheOpenDocument()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);
        PDFQuickEdit pdf;
        QCOMPARE(pdf.state.pdfStatus(), u"Open or drop a PDF to edit its pages."_s);

        // Nothing open: only the sentence changes.
        pdf.feature.openPdf(QUrl::fromLocalFile(fixture(u"bad.pdf"_s, bytes)));
        // The open finishes later on, so the sentence is polled for. The flag below is read only
        // after the refusal has been reported, when the open can no longer be under way.
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfStatus(), status, pdfWorkerTimeout);
        QVERIFY(!pdf.state.pdfDocumentOpen());

        QVERIFY(openAndWait(pdf, fixture(u"good.pdf"_s, PDFFixtures::numberedPages(3))));
        QCOMPARE(pdf.state.pdfStatus(), u"Ready to edit."_s);
        // Gives the document an unsaved edit, which makes the next open ask first. It also leaves
        // an undo entry whose survival is checked at the end.
        pdf.feature.rotatePdfPage();
        // With an unsaved edit the first open only asks; the second reads the file.
        pdf.feature.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"bad.pdf"_s)));
        // Checked without waiting: the question has to be up by the time openPdf() returns.
        QVERIFY(pdf.state.pdfConfirmingReplace());
        // The same bad.pdf as above, still in the folder with this row's bytes.
        pdf.feature.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"bad.pdf"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfStatus(), status, pdfWorkerTimeout);
        // A failed read must not have closed or swapped the old document, although the user had
        // already agreed to replace it.
        QVERIFY(pdf.state.pdfDocumentOpen());
        QCOMPARE(pdf.state.pdfFileName(), u"good.pdf"_s);
        QCOMPARE(pdf.state.pdfPageCount(), 3);
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"rotate"_s));
    }

    // `edit` picks the way the box comes about: "place" puts a new one on a blank page, "move" and
    // "resize" change one already in the file. `box` is the frame expected in the saved copy.
    // `wraps` asks for more than one line when true; when false the number of lines is not
    // checked.
    void textMarksKeepTheirTextInTheCopy_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<bool>("wraps");
        const QString mixed = u"Don’t — 5 €, café, Привет"_s;
        // The frame a text placed at (40, 200) in size 18 is expected to get: 220 wide and 39.6
        // high, the height being 2.2 times the type size.
        const QRectF placed(40, 200, 220, 39.6);
        QTest::newRow("placed: Latin, Cyrillic and punctuation") << u"place"_s << mixed << placed << false;
        QTest::newRow("placed: Arabic") << u"place"_s << u"السلام عليكم ورحمة الله وبركاته"_s << placed << true;
        QTest::newRow("placed: a long line wraps") << u"place"_s << u"Wrapped inside its box — never past it"_s
                                                   << placed << true;
        QTest::newRow("placed: a typed line break") << u"place"_s << u"Первая строка\nSecond line"_s << placed << true;
        // The fixture's box starts at y 300, so this moves it down by 50 with its 220 × 39.6 size
        // kept.
        QTest::newRow("the file's box moved") << u"move"_s << mixed << QRectF(40, 250, 220, 39.6) << false;
        // The corner stays at (40, 300) while the width drops from 220 to 130, so the text that
        // was written for the wider box has to break into lines again.
        QTest::newRow("the file's box resized") << u"resize"_s << mixed << QRectF(40, 300, 130, 80) << true;
    }
    // Follows one text through every place it appears: the mark in memory, the canvas picture, the
    // annotation's stored contents, and the saved page as poppler draws it. The last is needed
    // because an annotation can hold the right contents and still show something else.
    void textMarksKeepTheirTextInTheCopy()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QRectF, box);
        QFETCH(bool, wraps);
        PDFQuickEdit pdf;
        if (edit == "place"_L1) {
            QVERIFY(openAndWait(pdf, fixture(u"blank.pdf"_s, PDFFixtures::blank())));
            pdf.feature.placePdfText(0, box.x(), box.y(), text, u"Helvetica"_s, 18, false, false, u"blue"_s);
        } else {
            // A box another program left in the file, written anew once it is moved or resized.
            QVERIFY(openAndWait(pdf, fixture(u"text.pdf"_s, PDFFixtures::freeText(text))));
            // A point inside the fixture's box, which spans x 40 to 260 and y 300 to 339.6. The
            // mark has to be selected before dragPdfMark() has something to act on.
            pdf.feature.selectPdfMark(0, 50, 310);
            QCOMPARE(pdf.state.pdfSelectionPage(), 0);
            // The rectangle is the whole new frame, not an offset. The flag tells a resize from a
            // move.
            pdf.feature.dragPdfMark(box, edit == "resize"_L1);
            pdf.feature.endPdfMarkDrag();
            // The row's word doubles as the name of the expected undo entry, so "move" and
            // "resize" must match the feature's own names.
            QCOMPARE(pdf.state.pdfLastAction(), std::optional(edit));
        }
        // The page has just one mark in every row: the placed one on the blank page, or the single
        // box of the text fixture.
        const PDFMarkPtr mark = pdf.feature.pdfSession().document->pages.first()->marks.first();
        QCOMPARE(mark->text, text);
        // The canvas's picture shows the box's text where the box is.
        const QRect boxInImage = PDFMarkGeometry::pageToImage(QSizeF(300, 400), 0, 2).mapRect(box).toAlignedRect();
        // Looks for blue text inside the box, at every second pixel. White, grey and black have
        // equal blue and red, so a difference over 60 is left to the blue type. At two pixels a
        // point with y turned downwards, the box at (40, 200) sized 220 × 39.6 covers x 80 to 520
        // and y 320 to 400 after rounding outwards.
        const auto canvasShowsText = [&] {
            // Fetched anew on each try, because a later render puts another picture in the state.
            // A null picture ends the loop and counts as "not yet".
            const QImage image = pdf.state.pdfPageImage();
            for (int y = boxInImage.top(); y < boxInImage.bottom() && !image.isNull(); y += 2)
                for (int x = boxInImage.left(); x < boxInImage.right(); x += 2)
                    if (image.pixelColor(x, y).blue() - image.pixelColor(x, y).red() > 60)
                        return true;
            return false;
        };
        // Polled because the picture follows the edit with a delay. For a placed or moved box the
        // earlier picture has no blue in this area, so only the redrawn one can pass.
        QTRY_VERIFY_WITH_TIMEOUT(canvasShowsText(), pdfWorkerTimeout);

        const QString target = m_folder.filePath(u"text edited.pdf"_s);
        // Set before the save, as the save panel hands this value back when it is asked.
        pdf.answer = QUrl::fromLocalFile(target);
        pdf.feature.savePdfCopy();
        // The sentence marks the end of the write, so the bytes read below are those of the
        // finished file.
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfStatus(), u"Saved text edited.pdf."_s, pdfWorkerTimeout);

        // The annotation keeps the text as typed; its appearance shows the same text, wrapped
        // inside the box, in embedded fonts.
        const QByteArray saved = pdfFileBytes(target);
        const PDFDocumentReader::Summary summary = PDFDocumentReader::summarize(saved);
        // In the move and resize rows this also shows that the file's first box was replaced and
        // not left beside the rewritten one.
        QCOMPARE(summary.annotations.size(), 1);
        QCOMPARE(summary.annotations.first().subtype, u"FreeText"_s);
        QCOMPARE(summary.annotations.first().contents, text);
        const PDFReadBack::Page page = PDFReadBack::page(saved, 0);
        QVERIFY(page.readable);
        // Pictures are kept only when the environment names a folder for them; the checks do not
        // depend on it.
        if (const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !shots.isEmpty()) {
            // Turns the row's name into a file name: "placed: a long line wraps" becomes
            // "placed-a-long-line-wraps.png".
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u':')
                                     .remove(u',').remove(u'\'') + u".png"_s;
            page.image.save(shots + u"/pdf-copy-text-"_s + name);
            pdf.state.pdfPageImage().save(shots + u"/pdf-canvas-text-"_s + name);
        }
        // Both sides go through plain(), since the drawn text may come back with shaped letters,
        // direction marks or line breaks where it wrapped. As white space collapses to single
        // spaces, a wrapped line equals the unwrapped original.
        QCOMPARE(PDFReadBack::plain(page.text), PDFReadBack::plain(text));
        // Without this, a page on which no word was found would pass the loop below with nothing
        // checked.
        QVERIFY(!page.words.isEmpty());
        for (const QRectF &word : page.words) {
            // Sideways the whole word must be in the box, with half a point to spare; in height
            // only its middle has to be.
            QVERIFY2(word.left() >= box.left() - 0.5 && word.right() <= box.right() + 0.5
                         && word.center().y() > box.top() && word.center().y() < box.bottom(),
                     qPrintable(u"a word at %1 %2 %3 %4 is outside the box"_s.arg(word.x()).arg(word.y())
                                    .arg(word.width()).arg(word.height())));
        }
        if (wraps)
            QVERIFY(pdfLinesOf(page.words) > 1);
        // Guards the loop below in the same way: a document listing no fonts would otherwise count
        // as one with them all embedded.
        QVERIFY(!page.fonts.isEmpty());
        for (const auto &[name, embedded] : page.fonts)
            QVERIFY2(embedded, qPrintable(name));
        // Some of the box's ink shows where the box is, none outside it.
        const QTransform toImage = PDFMarkGeometry::pageToImage(QSizeF(300, 400), 0, 2);
        // PDFReadBack renders at 144 dots per inch, which is two pixels a point and so matches the
        // scale of 2 given to pageToImage(). The 300 × 400 page is 600 × 800 pixels.
        const QRect inside = toImage.mapRect(box).toAlignedRect();
        int inkInside = 0;
        int inkOutside = 0;
        for (int y = 0; y < page.image.height(); ++y) {
            for (int x = 0; x < page.image.width(); ++x) {
                const QColor pixel = page.image.pixelColor(x, y);
                // Picks the counter to raise by where the blue pixel lies. The box is widened by
                // one pixel on each side so that smoothed letter edges on its border do not count
                // as outside.
                if (pixel.blue() - pixel.red() > 60)
                    ++(inside.adjusted(-1, -1, 1, 1).contains(x, y) ? inkInside : inkOutside);
            }
        }
        // A lower bound well above a few stray pixels, so the text was really drawn; the next
        // check then rules out a second copy of it elsewhere on the page.
        QVERIFY(inkInside > 100);
        QCOMPARE(inkOutside, 0);
    }

    // Checks that the offset of a crop box is taken off when marks are read and put back when they
    // are written. The crop box starts at (100, 150) in the file, so a mistake in either direction
    // would shift a mark by that much.
    void marksLandWhereTheyWereMadeOnACroppedPage()
    {
        PDFQuickEdit pdf;
        QVERIFY(openAndWait(pdf, fixture(u"cropped.pdf"_s, PDFFixtures::offsetCrop())));
        const PDFPagePtr page = pdf.feature.pdfSession().document->pages[1];
        // The page as shown is its crop box; the file's stroke lies where the crop box shows it.
        QCOMPARE(page->size, QSizeF(300, 400));
        QCOMPARE(page->marks.size(), 1);
        // The file has the stroke at [140 200 240 230]; less the crop origin (100, 150) it starts
        // at (40, 50) and is 100 × 30.
        const QRectF fileStroke = page->marks.first()->bounds;
        QVERIFY2(qAbs(fileStroke.x() - 40) < 0.01 && qAbs(fileStroke.y() - 50) < 0.01
                     && qAbs(fileStroke.width() - 100) < 0.01 && qAbs(fileStroke.height() - 30) < 0.01,
                 qPrintable(u"%1 %2 %3 %4"_s.arg(fileStroke.x()).arg(fileStroke.y()).arg(fileStroke.width())
                                .arg(fileStroke.height())));

        // A stroke across the grey square, a text box, and the file's stroke moved up by 40.
        pdf.feature.addPdfStroke(1, {QPointF(190, 310), QPointF(230, 310)}, false, u"red"_s);
        // At size 18 the box is expected to be 220 × 39.6, so it takes up x 30 to 250 and y 150 to
        // 189.6, away from the strokes.
        pdf.feature.placePdfText(1, 30, 150, u"Привет"_s, u"Helvetica"_s, 18, false, false, u"green"_s);
        // The middle of the file's stroke, which spans x 40 to 140 and y 50 to 80.
        pdf.feature.selectPdfMark(1, 90, 65);
        pdf.feature.dragPdfMark(fileStroke.translated(0, 40), false);
        pdf.feature.endPdfMarkDrag();
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"move"_s));

        const QString target = m_folder.filePath(u"cropped edited.pdf"_s);
        pdf.answer = QUrl::fromLocalFile(target);
        pdf.feature.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfStatus(), u"Saved cropped edited.pdf."_s, pdfWorkerTimeout);

        const QByteArray saved = pdfFileBytes(target);
        const PDFDocumentReader::Summary summary = PDFDocumentReader::summarize(saved);
        // The moved stroke, the red stroke and the text box. A fourth would mean that the file's
        // stroke was also left in its old place.
        QCOMPARE(summary.annotations.size(), 3);
        const auto near = [](const QRectF &a, const QRectF &b) {
            return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
                   && qAbs(a.height() - b.height()) < 0.01;
        };
        // The moved stroke goes from y 50 to 90. The red one is 40 wide and counts as 1 high,
        // grown by 2.25 on each side: 190 − 2.25 = 187.75, 40 + 4.5 = 44.5 and 1 + 4.5 = 5.5. The
        // last is the placed text.
        QList<QRectF> expected{QRectF(40, 90, 100, 30), QRectF(187.75, 307.75, 44.5, 5.5), QRectF(30, 150, 220, 39.6)};
        for (const PDFDocumentReader::Annotation &annotation : summary.annotations) {
            QCOMPARE(annotation.page, 1);
            // Matches by position, as the order in the file is not part of what is tested. With no
            // match `at` equals the list's size, which the check below turns into a failure before
            // removeAt() can be reached.
            const qsizetype at = std::find_if(expected.begin(), expected.end(),
                                              [&](const QRectF &rect) { return near(rect, annotation.bounds); })
                                 - expected.begin();
            QVERIFY2(at < expected.size(), qPrintable(u"%1 at %2 %3 %4 %5"_s.arg(annotation.subtype)
                                                          .arg(annotation.bounds.x()).arg(annotation.bounds.y())
                                                          .arg(annotation.bounds.width())
                                                          .arg(annotation.bounds.height())));
            // Taking the match out keeps two annotations from claiming the same rectangle, so
            // three annotations must cover all three.
            expected.removeAt(at);
        }

        // As a reader shows the copy: the red stroke crosses the grey square, the text is in its box.
        const PDFReadBack::Page shown = PDFReadBack::page(saved, 1);
        if (const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !shots.isEmpty())
            shown.image.save(shots + u"/pdf-copy-cropped-page2.png"_s);
        // Two pixels a point over the 300 × 400 crop box. The full 500 × 700 page would come out
        // as 1000 × 1400.
        QCOMPARE(shown.image.size(), QSize(600, 800));
        const QTransform toImage = PDFMarkGeometry::pageToImage(QSizeF(300, 400), 0, 2);
        // The centre of the grey square, which is shown from (200, 300) to (220, 320), and also a
        // point on the red stroke. In the picture it is (420, 180), as 400 − 310 = 90 points from
        // the top.
        const QPoint onSquare = toImage.map(QPointF(210, 310)).toPoint();
        const QColor stroke = shown.image.pixelColor(onSquare);
        QVERIFY2(stroke.red() > 200 && stroke.green() < 120, qPrintable(stroke.name()));
        // Six points above the stroke's line but still within the square, so the page's own grey
        // must show; half intensity is about 128. Finding both colours shows the stroke and the
        // page content are offset alike.
        const QColor square = shown.image.pixelColor(toImage.map(QPointF(210, 316)).toPoint());
        QVERIFY2(qAbs(square.red() - 128) < 20 && qAbs(square.blue() - 128) < 20, qPrintable(square.name()));
        QCOMPARE(shown.text.simplified(), u"Привет"_s);
        for (const QRectF &word : shown.words)
            QVERIFY(QRectF(30, 150, 220, 39.6).adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.center()));
    }

    // `index` is the current page from 0, `rotation` that of the first page in the new order, and
    // an empty `last` stands for no undo entry. The last two columns give the order and the
    // current page after one undo.
    void pageCommandsAndUndo_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QList<int>>("orderAfterUndo");
        QTest::addColumn<qint64>("indexAfterUndo");

        // Moving past either end changes nothing and must not leave an entry, or undo would have
        // an empty step to take back.
        QTest::newRow("first page left") << 3 << QStringList{u"left"_s} << QList<int>{1, 2, 3} << qint64(0) << 0
                                         << QString() << QList<int>{1, 2, 3} << qint64(0);
        QTest::newRow("last page right") << 3 << QStringList{u"next"_s, u"next"_s, u"right"_s} << QList<int>{1, 2, 3}
                                         << qint64(2) << 0 << QString() << QList<int>{1, 2, 3} << qint64(2);
        // The only page can be neither moved nor deleted, so the document never gets down to zero
        // pages here.
        QTest::newRow("only page") << 1 << QStringList{u"left"_s, u"right"_s, u"delete"_s} << QList<int>{1}
                                   << qint64(0) << 0 << QString() << QList<int>{1} << qint64(0);
        // The current page follows the page that moved: it goes from index 0 to 1, and undo brings
        // both back.
        QTest::newRow("move right") << 3 << QStringList{u"right"_s} << QList<int>{2, 1, 3} << qint64(1) << 0
                                    << u"move page"_s << QList<int>{1, 2, 3} << qint64(0);
        // "next" goes to index 1, "left" takes page 2 to the front at index 0, and two more "next"
        // reach index 2. Undo returns to index 1, where the move was made, and not to where the
        // user had gone since.
        QTest::newRow("move left, then away") << 3 << QStringList{u"next"_s, u"left"_s, u"next"_s, u"next"_s}
                                              << QList<int>{2, 1, 3} << qint64(2) << 0 << u"move page"_s
                                              << QList<int>{1, 2, 3} << qint64(1);
        QTest::newRow("rotate once") << 2 << QStringList{u"rotate"_s} << QList<int>{1, 2} << qint64(0) << 90
                                     << u"rotate"_s << QList<int>{1, 2} << qint64(0);
        // Four quarter turns come back to 0, yet they are four separate entries, so the last
        // action is still "rotate".
        QTest::newRow("rotate four times") << 2 << QStringList{u"rotate"_s, u"rotate"_s, u"rotate"_s, u"rotate"_s}
                                           << QList<int>{1, 2} << qint64(0) << 0 << u"rotate"_s << QList<int>{1, 2}
                                           << qint64(0);
        QTest::newRow("rotate, then away") << 2 << QStringList{u"rotate"_s, u"next"_s} << QList<int>{1, 2}
                                           << qint64(1) << 90 << u"rotate"_s << QList<int>{1, 2} << qint64(0);
        // With the last page gone, index 2 would be past the end, so the current page falls to 1.
        // Undo returns the page and makes it current again.
        QTest::newRow("delete the last page") << 3 << QStringList{u"next"_s, u"next"_s, u"delete"_s}
                                              << QList<int>{1, 2} << qint64(1) << 0 << u"delete page"_s
                                              << QList<int>{1, 2, 3} << qint64(2);
        // The index stays 0 and page 2 moves up into it.
        QTest::newRow("delete the first page") << 3 << QStringList{u"delete"_s} << QList<int>{2, 3} << qint64(0) << 0
                                               << u"delete page"_s << QList<int>{1, 2, 3} << qint64(0);
    }
    void pageCommandsAndUndo()
    {
        QFETCH(int, pages);
        QFETCH(QStringList, commands);
        QFETCH(QList<int>, order);
        QFETCH(qint64, index);
        QFETCH(int, rotation);
        QFETCH(QString, last);
        QFETCH(QList<int>, orderAfterUndo);
        QFETCH(qint64, indexAfterUndo);

        PDFQuickEdit pdf;
        QVERIFY(openAndWait(pdf, fixture(u"pages.pdf"_s, PDFFixtures::numberedPages(pages))));
        // The words of the data rows stand for commands; a word that is not listed here does
        // nothing, so a misspelt row shows up only in the comparisons below.
        for (const QString &command : commands) {
            if (command == "left"_L1)
                pdf.feature.movePdfPage(-1);
            else if (command == "right"_L1)
                pdf.feature.movePdfPage(1);
            else if (command == "rotate"_L1)
                pdf.feature.rotatePdfPage();
            else if (command == "delete"_L1)
                pdf.feature.deletePdfPage();
            else if (command == "next"_L1)
                pdf.feature.nextPdfPage();
        }
        QCOMPARE(pdfOrder(pdf.feature), order);
        QCOMPARE(pdf.state.pdfPageIndex(), index);
        QCOMPARE(pdf.state.pdfPageCount(), order.size());
        // Only the first page is looked at, which is why the rows with a rotation turn the page at
        // index 0.
        QCOMPARE(pdf.feature.pdfSession().document->pages.first()->rotation, rotation);
        QCOMPARE(pdf.state.pdfLastAction(), last.isEmpty() ? std::nullopt : std::optional(last));

        // Also called in the rows without an entry, where the order and the index must stay as
        // they are.
        pdf.feature.undoPdfEdit();
        // Only "rotate four times" leaves here: after one undo three turns remain, so the clean
        // state checked below is not reached.
        if (!last.isEmpty() && pdf.state.pdfLastAction())
            return; // several entries: one undo takes only the newest back
        QCOMPARE(pdfOrder(pdf.feature), orderAfterUndo);
        QCOMPARE(pdf.state.pdfPageIndex(), indexAfterUndo);
        QCOMPARE(pdf.feature.pdfSession().document->pages.first()->rotation, 0);
        QVERIFY(!pdf.state.pdfLastAction());
    }

    // Takes one document through moving, turning, deleting and marking, then reads the copy back
    // to see that each edit is there. It also compares the source's bytes before and after, and
    // checks that the saved copy becomes the document being edited.
    void savedCopyHoldsTheEditsAndTheSourceStays()
    {
        PDFQuickEdit pdf;
        const QString source = fixture(u"Report.pdf"_s, PDFFixtures::numberedPages(3));
        const QByteArray before = pdfFileBytes(source);
        QVERIFY(openAndWait(pdf, source));

        // Saving is refused while nothing is unsaved.
        pdf.feature.savePdfCopy();
        // Gives pending work a chance to run, so the empty list below means that no panel is
        // coming and not merely that none has come yet.
        AsyncTestSupport::settle();
        QVERIFY(pdf.shown.isEmpty());

        pdf.feature.movePdfPage(1);     // 2 1 3, page "1" current
        pdf.feature.previousPdfPage();
        pdf.feature.rotatePdfPage();    // page "2" at 90
        pdf.feature.nextPdfPage();
        pdf.feature.nextPdfPage();
        pdf.feature.deletePdfPage();    // 2 1, page "1" current
        // The current index runs 1, 0, 0, 1, 2 through the steps, then falls to 1 as the last page
        // is deleted.
        QCOMPARE(pdf.state.pdfPageIndex(), 1);
        // Index 1 now holds source page 1, the one that is 301 wide and not turned.
        pdf.feature.addPdfStroke(1, {QPointF(20, 30), QPointF(120, 30)}, false, u"blue"_s);
        pdf.feature.placePdfText(1, 40, 200, u"  Signed (ok)  "_s, u"Times New Roman"_s, 18, true, false, u"green"_s);
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"text"_s));
        // The page as the band shows it: rendered by poppler with both marks over it.
        QTRY_VERIFY_WITH_TIMEOUT(pdf.state.pdfPageImage().pixelColor(70 * 2, (400 - 30) * 2).red() < 60, pdfWorkerTimeout);
        // The same pixel as in the wait: point (70, 30), halfway along the stroke, at two pixels a
        // point with y counted from the top. White paper is high in blue too, so it is the low red
        // of the wait that shows the stroke is drawn.
        QVERIFY(pdf.state.pdfPageImage().pixelColor(70 * 2, (400 - 30) * 2).blue() > 200);
        if (const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !shots.isEmpty())
            pdf.state.pdfPageImage().save(shots + u"/pdf-page-with-marks.png"_s);

        const QString target = m_folder.filePath(u"Report edited.pdf"_s);
        pdf.answer = QUrl::fromLocalFile(target);
        pdf.feature.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfStatus(), u"Saved Report edited.pdf."_s, pdfWorkerTimeout);
        // One panel for two save calls: the earlier one, without edits, never asked.
        QCOMPARE(pdf.shown.size(), 1);
        QCOMPARE(pdf.shown.first().kind, FilePanel::Kind::save);
        QCOMPARE(pdf.shown.first().mimeTypes, QStringList{u"application/pdf"_s});
        QCOMPARE(pdf.shown.first().suggestedName, u"Report edited.pdf"_s);
        // Saving empties the undo state, so the same document can then be closed or replaced
        // without a question.
        QVERIFY(!pdf.state.pdfLastAction());
        QCOMPARE(pdf.state.pdfFileName(), u"Report edited.pdf"_s);
        QCOMPARE(pdfFileBytes(source), before);

        const PDFDocumentReader::Summary saved = PDFDocumentReader::summarize(pdfFileBytes(target));
        if (const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !shots.isEmpty()) {
            // The copy as another reader shows it: its marks drawn from their own appearance.
            PDFEditedPage written;
            // The second page of the copy is source page 1, hence the width of 301; render() is
            // given the page's place in the written file, not in the source.
            written.sourceIndex = 1;
            written.size = QSizeF(301, 400);
            PDFDocumentReader::render(pdfFileBytes(target), written, 2).save(shots + u"/pdf-saved-copy-page2.png"_s);
        }
        QVERIFY(saved.readable);
        // The fixture's widths are 301, 302 and 303 for pages 1 to 3, so the widths tell which
        // pages are left and in which order. Sizes are those before turning; the turn is kept
        // apart as a rotation.
        QCOMPARE(saved.pageSizes, (QList<QSizeF>{QSizeF(302, 400), QSizeF(301, 400)}));
        QCOMPARE(saved.rotations, (QList<int>{90, 0}));
        QCOMPARE(saved.annotations.size(), 2);
        // The stroke was added before the text, and the copy is expected to list them in that
        // order.
        const PDFDocumentReader::Annotation ink = saved.annotations[0];
        QCOMPARE(ink.page, 1);
        QCOMPARE(ink.subtype, u"Ink"_s);
        QCOMPARE(ink.inkPathCount, 1);
        // A level stroke: 100 wide and 1 high, grown by 2.25 on every side.
        QVERIFY(qAbs(ink.bounds.left() - 17.75) < 0.01 && qAbs(ink.bounds.width() - 104.5) < 0.01);
        QVERIFY(qAbs(ink.bounds.top() - 27.75) < 0.01 && qAbs(ink.bounds.height() - 5.5) < 0.01);
        // The editor's own blue, different from the pure #0000ff of the ink in the annotated
        // fixture, so the tests can tell whose colour a stroke has.
        QCOMPARE(ink.color.name(), u"#007aff"_s);
        const PDFDocumentReader::Annotation text = saved.annotations[1];
        QCOMPARE(text.subtype, u"FreeText"_s);
        // Spaces at both ends are kept. Text that is nothing but spaces is refused, as the
        // selection test shows.
        QCOMPARE(text.contents, u"  Signed (ok)  "_s);
        QVERIFY(qAbs(text.bounds.left() - 40) < 0.01 && qAbs(text.bounds.top() - 200) < 0.01);
        QVERIFY(qAbs(text.bounds.width() - 220) < 0.01 && qAbs(text.bounds.height() - 39.6) < 0.01);

        // The next copy follows the saved one's name.
        pdf.feature.rotatePdfPage();
        // The panel now returns no file, so this save only shows which name is suggested.
        pdf.answer.reset();
        pdf.feature.savePdfCopy();
        QTRY_COMPARE(pdf.shown.size(), 2);
        QCOMPARE(pdf.shown.last().suggestedName, u"Report edited edited.pdf"_s);
    }

    // Covers two saves that fail for different reasons. Both must leave the file name and the undo
    // entry in place, so the user can try again with another name.
    void theOpenedFileIsNeverOverwritten()
    {
        PDFQuickEdit pdf;
        const QString source = fixture(u"Keep.pdf"_s, PDFFixtures::numberedPages(2));
        const QByteArray before = pdfFileBytes(source);
        QVERIFY(openAndWait(pdf, source));
        pdf.feature.rotatePdfPage();
        // Picks the opened file itself as the target, as a user could in the save panel.
        pdf.answer = QUrl::fromLocalFile(source);
        pdf.feature.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfStatus(),
                                  u"The opened PDF is never overwritten. Save the copy under another name."_s,
                                  pdfWorkerTimeout);
        QCOMPARE(pdfFileBytes(source), before);
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"rotate"_s));
        QCOMPARE(pdf.state.pdfFileName(), u"Keep.pdf"_s);

        // A folder that cannot be written: the failure sentence, and the edits stay.
        pdf.answer = QUrl::fromLocalFile(m_folder.filePath(u"missing/folder/Keep edited.pdf"_s));
        // The parent folders do not exist, so the target cannot be created.
        pdf.feature.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfStatus(), u"Could not save the edited PDF."_s, pdfWorkerTimeout);
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"rotate"_s));
    }

    // Goes through the two-press close: the first press arms it, an edit disarms it, and only a
    // press while it is armed closes.
    void closeAsksFirstWithUnsavedEdits()
    {
        PDFQuickEdit pdf;
        QVERIFY(openAndWait(pdf, fixture(u"close.pdf"_s, PDFFixtures::numberedPages(2))));
        pdf.feature.rotatePdfPage();
        pdf.feature.closePdf();
        QVERIFY(pdf.state.pdfConfirmingClose());
        QVERIFY(pdf.state.pdfDocumentOpen());
        // A page edit disarms the confirmation: two more presses.
        pdf.feature.rotatePdfPage();
        QVERIFY(!pdf.state.pdfConfirmingClose());
        pdf.feature.closePdf();
        QVERIFY(pdf.state.pdfDocumentOpen());
        pdf.feature.closePdf();
        QVERIFY(!pdf.state.pdfDocumentOpen());
        QVERIFY(!pdf.state.pdfConfirmingClose());
        QVERIFY(!pdf.state.pdfLastAction());
        // Closing brings back the opening sentence, so the state is again that of a new feature.
        QCOMPARE(pdf.state.pdfStatus(), u"Open or drop a PDF to edit its pages."_s);

        // Without edits one press closes.
        QVERIFY(openAndWait(pdf, m_folder.filePath(u"close.pdf"_s)));
        // Opening the file gave it no edits, so there is nothing to ask about.
        pdf.feature.closePdf();
        QVERIFY(!pdf.state.pdfDocumentOpen());
    }

    // Follows pdfOpenReplaces(), which tells whether an open would go ahead now: true without
    // unsaved edits, false with them, and true again once the question has been asked.
    void openOverUnsavedEditsAsksFirst()
    {
        PDFQuickEdit pdf;
        QVERIFY(openAndWait(pdf, fixture(u"first.pdf"_s, PDFFixtures::numberedPages(2))));
        const QString second = fixture(u"second.pdf"_s, PDFFixtures::numberedPages(3));
        QVERIFY(pdf.feature.pdfOpenReplaces());
        pdf.feature.rotatePdfPage();
        QVERIFY(!pdf.feature.pdfOpenReplaces());

        // The first Open PDF only asks: no panel, the edits stay, and the band says the next
        // open or drop replaces the document.
        pdf.feature.choosePdf();
        // Lets pending work run before the panel list is read, as a panel asked for late would
        // otherwise be missed.
        AsyncTestSupport::settle();
        QVERIFY(pdf.shown.isEmpty());
        // The replace and close questions are separate flags, and the first Open PDF must arm only
        // its own.
        QVERIFY(pdf.state.pdfConfirmingReplace());
        QVERIFY(!pdf.state.pdfConfirmingClose());
        QVERIFY(pdf.feature.pdfOpenReplaces());
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"rotate"_s));

        // Asked: the next open replaces the document.
        pdf.feature.openPdf(QUrl::fromLocalFile(second));
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfFileName(), u"second.pdf"_s, pdfWorkerTimeout);
        QCOMPARE(pdf.state.pdfPageCount(), 3);
        // The edits belonged to the replaced document, so its undo entries go with it.
        QVERIFY(!pdf.state.pdfLastAction());
        QVERIFY(!pdf.state.pdfConfirmingReplace());
        QCOMPARE(pdf.state.pdfStatus(), u"Ready to edit."_s);

        // A drop over unsaved edits asks the same way; a page edit takes the question back,
        // and a close press asks its own.
        pdf.feature.rotatePdfPage();
        pdf.feature.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"first.pdf"_s)));
        AsyncTestSupport::settle();
        QVERIFY(pdf.state.pdfConfirmingReplace());
        // The drop was held back, so second.pdf must still be open after the pending work has run.
        QCOMPARE(pdf.state.pdfFileName(), u"second.pdf"_s);
        pdf.feature.rotatePdfPage();
        QVERIFY(!pdf.state.pdfConfirmingReplace());
        QVERIFY(!pdf.feature.pdfOpenReplaces());
        pdf.feature.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"first.pdf"_s)));
        // Passes the question from replace to close: the flag for replacing goes down as the one
        // for closing goes up. The document stays, since for closing this is only the first press.
        pdf.feature.closePdf();
        QVERIFY(pdf.state.pdfConfirmingClose());
        QVERIFY(!pdf.state.pdfConfirmingReplace());
        QVERIFY(pdf.state.pdfDocumentOpen());
        // Once asked to discard the edits, an open replaces the document at once.
        QVERIFY(pdf.feature.pdfOpenReplaces());
        pdf.feature.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"first.pdf"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfFileName(), u"first.pdf"_s, pdfWorkerTimeout);
        QVERIFY(!pdf.state.pdfConfirmingClose());
    }

    // Follows one highlight through its life, comparing object pointers as well as rectangles. A
    // move changes the mark itself, while a resize puts a new object in its place and keeps the
    // first for undo, which is what makes the later undo steps exact.
    void marksAreSelectedMovedResizedAndUndone()
    {
        PDFQuickEdit pdf;
        QVERIFY(openAndWait(pdf, fixture(u"marks.pdf"_s, PDFFixtures::numberedPages(2))));
        // Held for the whole test, so edits and undo must work on this page object and not replace
        // it.
        const PDFPagePtr page = pdf.feature.pdfSession().document->pages.last();

        // A click without a drag adds nothing; blank text places nothing.
        pdf.feature.addPdfStroke(1, {QPointF(10, 10)}, false, u"red"_s);
        pdf.feature.placePdfText(1, 10, 10, u"   "_s, u"Helvetica"_s, 18, false, false, u"red"_s);
        QVERIFY(page->marks.isEmpty());
        QVERIFY(!pdf.state.pdfLastAction());

        // Marks go on the page the canvas pressed, not the current one.
        pdf.feature.addPdfStroke(1, {QPointF(50, 50), QPointF(100, 100)}, true, u"black"_s);
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"highlight"_s));
        QCOMPARE(pdf.state.pdfPageIndex(), 0);
        const PDFMarkPtr first = page->marks.first();
        QCOMPARE(first->lineWidth, 12.0);
        // The stroke spans 50 to 100 both ways and is grown by 7 on each side: 50 − 7 = 43 and 50
        // + 14 = 64. A new mark is selected at once.
        QCOMPARE(pdfSelection(pdf.state), QRectF(43, 43, 64, 64));
        QCOMPARE(pdf.state.pdfSelectionPage(), 1);

        // A press 3 points outside selects it; 5 points outside does not; nor does the other page.
        pdf.feature.selectPdfMark(1, 40, 60);
        // x 40 is 3 points left of the frame's edge at 43; the press at 38 below is 5 points away
        // and misses.
        QCOMPARE(pdfSelection(pdf.state), first->bounds);
        pdf.feature.selectPdfMark(1, 38, 60);
        QVERIFY(pdfSelection(pdf.state).isEmpty());
        QCOMPARE(pdf.state.pdfSelectionPage(), -1);
        pdf.feature.selectPdfMark(0, 60, 60);
        QVERIFY(pdfSelection(pdf.state).isEmpty());

        // The mark follows every drag event at once; the release records one move.
        pdf.feature.selectPdfMark(1, 60, 60);
        // Each event gives the whole frame wanted at that moment, so the events need not be added
        // up: x goes 43, 45, 53.
        pdf.feature.dragPdfMark(QRectF(45, 43, 64, 64), false);
        QCOMPARE(first->bounds, QRectF(45, 43, 64, 64));
        QCOMPARE(pdfSelection(pdf.state), QRectF(45, 43, 64, 64));
        pdf.feature.dragPdfMark(QRectF(53, 43, 64, 64), false);
        QCOMPARE(first->bounds, QRectF(53, 43, 64, 64));
        QVERIFY(!pdf.state.pdfLastAction() || *pdf.state.pdfLastAction() == u"highlight"_s);
        // Counted before the release, to show that the two drag events end up as a single entry.
        const qsizetype entries = pdf.feature.pdfSession().history.count();
        pdf.feature.endPdfMarkDrag();
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"move"_s));
        QCOMPARE(pdf.feature.pdfSession().history.count(), entries + 1);

        // Several resize events of one press: the page holds one scaled version at a time, the
        // release one entry, and undo brings back the first object with its first bounds.
        pdf.feature.selectPdfMark(1, 110, 100);
        // The frame now runs from 53 to 117 and from 43 to 107, so the press at (110, 100) is
        // inside it.
        pdf.feature.dragPdfMark(QRectF(53, 43, 100, 50), true);
        QCOMPARE(page->marks.size(), 1);
        QVERIFY(page->marks.first() != first);
        pdf.feature.dragPdfMark(QRectF(53, 43, 128, 32), true);
        QCOMPARE(page->marks.size(), 1);
        QCOMPARE(page->marks.first()->bounds, QRectF(53, 43, 128, 32));
        // Path points are kept relative to the frame's corner. The last one was 100 − 43 = 57 both
        // ways; the width doubles from 64 to 128 and the height halves from 64 to 32, which gives
        // 114 and 28.5.
        QCOMPARE(page->marks.first()->paths.first().last(), QPointF(114, 28.5));
        QCOMPARE(first->bounds, QRectF(53, 43, 64, 64));
        pdf.feature.endPdfMarkDrag();
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"resize"_s));
        // One entry for the move and one for the resize, however many events each drag had.
        QCOMPARE(pdf.feature.pdfSession().history.count(), entries + 2);

        pdf.feature.undoPdfEdit(); // resize: the first object back with its bounds
        QCOMPARE(page->marks.size(), 1);
        QCOMPARE(page->marks.first(), first);
        QCOMPARE(first->bounds, QRectF(53, 43, 64, 64));
        QVERIFY(pdfSelection(pdf.state).isEmpty());

        // A press and release without a drag records nothing.
        pdf.feature.selectPdfMark(1, 60, 60);
        pdf.feature.endPdfMarkDrag();
        // With the resize undone, the move is the newest entry again; an empty press must not have
        // added to it.
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"move"_s));

        pdf.feature.selectPdfMark(1, 60, 60);
        pdf.feature.deletePdfMark();
        QCOMPARE(pdf.state.pdfLastAction(), std::optional(u"delete mark"_s));
        QVERIFY(page->marks.isEmpty());
        pdf.feature.undoPdfEdit();
        QCOMPARE(page->marks.first(), first);
        pdf.feature.undoPdfEdit(); // move
        // Both drag events are taken back together, from x 53 to the 43 it was drawn at.
        QCOMPARE(first->bounds, QRectF(43, 43, 64, 64));
        pdf.feature.undoPdfEdit(); // highlight
        QVERIFY(page->marks.isEmpty());
        QVERIFY(!pdf.state.pdfLastAction());
    }

    // `inks` and `texts` count the annotations expected in the copy, and `inkBounds` is the frame
    // of the file's own ink there. That ink starts as [40 50 140 80], hence (40, 50) and 100 × 30
    // in the rows that do not touch it.
    void theFilesOwnMarksAreEditedAndWrittenOnce_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("inks");
        QTest::addColumn<int>("texts");
        QTest::addColumn<QRectF>("inkBounds");
        QTest::newRow("kept as they were") << u"rotate"_s << 1 << 1 << QRectF(40, 50, 100, 30);
        QTest::newRow("ink moved") << u"move"_s << 1 << 1 << QRectF(70, 90, 100, 30);
        QTest::newRow("ink resized") << u"resize"_s << 1 << 1 << QRectF(40, 50, 120, 40);
        QTest::newRow("text deleted") << u"delete"_s << 1 << 0 << QRectF(40, 50, 100, 30);
        QTest::newRow("text moved, a stroke added") << u"text and stroke"_s << 2 << 1 << QRectF(40, 50, 100, 30);
    }
    // Marks that came with the file are at risk of being written twice, once with the page they
    // were read from and once by the editor. Each row therefore counts them in the copy, and then
    // opens the copy again to count them as marks.
    void theFilesOwnMarksAreEditedAndWrittenOnce()
    {
        QFETCH(QString, edit);
        QFETCH(int, inks);
        QFETCH(int, texts);
        QFETCH(QRectF, inkBounds);
        PDFQuickEdit pdf;
        QVERIFY(openAndWait(pdf, fixture(u"annotated.pdf"_s, PDFFixtures::annotated())));
        const PDFPagePtr page = pdf.feature.pdfSession().document->pages.first();
        // The ink and the text box are marks; the link is not.
        QCOMPARE(page->marks.size(), 2);
        // This point is inside the link's rectangle [10 300 100 320], so an empty selection shows
        // that links cannot be picked up.
        pdf.feature.selectPdfMark(0, 50, 310);
        QVERIFY(pdfSelection(pdf.state).isEmpty());
        pdf.feature.selectPdfMark(0, 90, 65);
        QCOMPARE(pdf.state.pdfSelectionPage(), 0);
        QVERIFY(qAbs(pdf.state.pdfSelectionX() - 40) < 0.01 && qAbs(pdf.state.pdfSelectionWidth() - 100) < 0.01);
        QVERIFY(qAbs(pdf.state.pdfSelectionY() - 50) < 0.01 && qAbs(pdf.state.pdfSelectionHeight() - 30) < 0.01);

        if (edit == "rotate"_L1) {
            // Ends the press without a drag, which records nothing; the turn is then the only
            // edit, and the marks should come through as they were.
            pdf.feature.endPdfMarkDrag();
            pdf.feature.rotatePdfPage();
        } else if (edit == "move"_L1) {
            pdf.feature.dragPdfMark(QRectF(70, 90, 100, 30), false);
            pdf.feature.endPdfMarkDrag();
        } else if (edit == "resize"_L1) {
            pdf.feature.dragPdfMark(QRectF(40, 50, 120, 40), true);
            pdf.feature.endPdfMarkDrag();
        } else if (edit == "delete"_L1) {
            // Inside the text box [60 200 280 240], so the selection passes from the ink to the
            // text before the delete.
            pdf.feature.selectPdfMark(0, 100, 220);
            pdf.feature.deletePdfMark();
        } else {
            pdf.feature.selectPdfMark(0, 100, 220);
            pdf.feature.dragPdfMark(QRectF(60, 150, 220, 40), false);
            pdf.feature.endPdfMarkDrag();
            pdf.feature.addPdfStroke(0, {QPointF(20, 20), QPointF(60, 20)}, false, u"red"_s);
        }
        // Each branch must leave an unsaved edit, because a save without one is refused and the
        // wait below would run out.
        QVERIFY(pdf.state.pdfLastAction());

        const QString target = m_folder.filePath(u"annotated edited.pdf"_s);
        pdf.answer = QUrl::fromLocalFile(target);
        pdf.feature.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(pdf.state.pdfStatus(), u"Saved annotated edited.pdf."_s, pdfWorkerTimeout);

        const PDFDocumentReader::Summary saved = PDFDocumentReader::summarize(pdfFileBytes(target));
        QVERIFY(saved.readable);
        // Annotations are sorted by subtype; whatever is neither ink nor free text counts as a
        // link, so an unexpected kind would upset that count.
        QList<PDFDocumentReader::Annotation> foundInks;
        int foundTexts = 0;
        int links = 0;
        for (const PDFDocumentReader::Annotation &annotation : saved.annotations) {
            if (annotation.subtype == "Ink"_L1)
                foundInks.append(annotation);
            else if (annotation.subtype == "FreeText"_L1)
                ++foundTexts;
            else
                ++links;
        }
        QCOMPARE(foundInks.size(), inks);
        QCOMPARE(foundTexts, texts);
        // The editor does not treat the link as a mark, yet the copy must still carry it.
        QCOMPARE(links, 1);
        // In the last row there are two inks, and the file's own is expected ahead of the added
        // red one.
        const QRectF written = foundInks.first().bounds;
        QVERIFY2(qAbs(written.left() - inkBounds.left()) < 0.01 && qAbs(written.top() - inkBounds.top()) < 0.01
                     && qAbs(written.width() - inkBounds.width()) < 0.01
                     && qAbs(written.height() - inkBounds.height()) < 0.01,
                 qPrintable(u"ink at %1 %2 %3 %4"_s.arg(written.left()).arg(written.top()).arg(written.width())
                                .arg(written.height())));
        // The colour from the file's /C [0 0 1], so an edited ink keeps its own blue and does not
        // take on the editor's #007aff.
        QCOMPARE(foundInks.first().color.name(), u"#0000ff"_s);

        // Opened again, the copy has the same marks, each once.
        QVERIFY(openAndWait(pdf, target));
        // The link is left out of this sum, as it is in the copy but is not a mark.
        QCOMPARE(pdf.feature.pdfSession().document->pages.first()->marks.size(), inks + texts);
    }

    // `held` has one answer for each "quit" in `steps`, in order; true means the quit was stopped.
    void quitWithUnsavedEditsWarnsOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("held");
        QTest::newRow("nothing open") << QStringList{u"quit"_s} << QList<bool>{false};
        QTest::newRow("no edits") << QStringList{u"open"_s, u"quit"_s} << QList<bool>{false};
        QTest::newRow("unsaved: the second quit goes")
            << QStringList{u"open"_s, u"rotate"_s, u"quit"_s, u"quit"_s} << QList<bool>{true, false};
        // The rotation after the first quit disarms the warning, so the second quit is held as
        // well and only the third goes through.
        QTest::newRow("an edit between asks again")
            << QStringList{u"open"_s, u"rotate"_s, u"quit"_s, u"rotate"_s, u"quit"_s, u"quit"_s}
            << QList<bool>{true, true, false};
        // Undoing the only edit leaves nothing unsaved, so the quit is not held at all.
        QTest::newRow("undone to clean") << QStringList{u"open"_s, u"rotate"_s, u"undo"_s, u"quit"_s}
                                         << QList<bool>{false};
    }
    void quitWithUnsavedEditsWarnsOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, held);
        PDFQuickEdit pdf;
        QList<bool> answers;
        for (const QString &step : steps) {
            if (step == "open"_L1)
                QVERIFY(openAndWait(pdf, fixture(u"quit.pdf"_s, PDFFixtures::numberedPages(2))));
            else if (step == "rotate"_L1)
                pdf.feature.rotatePdfPage();
            else if (step == "undo"_L1)
                pdf.feature.undoPdfEdit();
            else {
                // As a quit asks the feature first; held, it arms the warning (the band's status
                // line and a desktop notification) instead of quitting.
                const bool armed = pdf.state.pdfConfirmingQuit();
                // The flag is read before this call because the call itself may raise it.
                const bool answer = pdf.feature.holdQuitForPdfEdits();
                // Held exactly when this call raised the warning: it was not armed before and is
                // now. A second quit finds it armed and so gets false.
                QCOMPARE(answer, !armed && pdf.state.pdfConfirmingQuit());
                answers.append(answer);
            }
        }
        QCOMPARE(answers, held);
        // A held quit loses nothing.
        if (held.contains(true))
            QVERIFY(pdf.state.pdfLastAction());
    }
};

} // namespace PDFQuickEditFeatureTest

// The generated main creates the Qt application object before the tests run, which the polling
// waits need for their event loop and the rendering for its fonts. The include after it is needed
// because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PDFQuickEditFeatureTest::tst_PDFQuickEditFeature)
#include "tst_PDFQuickEditFeature.moc"
