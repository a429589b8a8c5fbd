// The PDF quick editor through the model's operations, on PDFs the test makes: refused opens
// keep what was open, the page commands and their undo, marks written into the saved copy and
// read back by poppler (text in any script, wrapped in its box; pages shown through an offset
// crop box), the opened file never written, and the two-press close.
#include "ModelUnderTest.h"
#include "PDFFixtures.h"
#include "PDFReadBack.h"

#include "CorvaneServices/PDF/PDFDocumentReader.h"
#include "CorvaneServices/PDF/PDFMarkGeometry.h"
#include "CorvaneServices/PDF/PDFQuickEditSession.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PDFQuickEditModelTest {

namespace {

// Milliseconds, the longest a test waits for a file to be opened, drawn or saved. The waits end as
// soon as their condition holds, so a large value costs time in failing runs alone.
constexpr int pdfWorkerTimeout = 20000;

/// Answers every save panel with `answer`, noting the panels asked for.
struct PDFScriptedPanels {
    // Read when a panel is asked for, so a test sets it just before savePdfCopy(). Empty, as it is
    // at the start, it stands for a panel closed without a choice.
    std::optional<QUrl> answer;
    // In the order asked. An empty list is how a test shows that the model refused before it came
    // to a panel.
    QList<FilePanel> shown;

    // The runner belongs to ImageConverterService as a whole, not to one model, so one of these
    // can be in use at a time. The lambda keeps `this`; the object must stay where it is while the
    // runner is set.
    PDFScriptedPanels()
    {
        ImageConverterService::setPanelRunner([this](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            shown.append(panel);
            // The caller gets this copy, and `answer` stays set for later panels until the test
            // changes it.
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        });
    }
    // Takes the runner away before the object it points to is gone. The tests declare the panels
    // after the model, so they are destroyed first and the model's own teardown cannot reach a
    // dead object.
    ~PDFScriptedPanels() { ImageConverterService::setPanelRunner({}); }
};

/// The selected mark's frame as the model shows it.
QRectF pdfSelection(AppModel &model)
{
    // With nothing selected the tests expect this rectangle to be empty, which is how they check
    // for a lost selection.
    return QRectF(model.pdfSelectionX(), model.pdfSelectionY(), model.pdfSelectionWidth(), model.pdfSelectionHeight());
}

/// The page order as the source's page numbers, from 1.
QList<int> pdfOrder(AppModel &model)
{
    // sourceIndex goes with a page when it is moved, so moving the first of three pages right
    // gives 2, 1, 3. A document must be open, since the session's document is read without a
    // check.
    QList<int> order;
    for (const PDFPagePtr &page : model.pdfSession().document->pages)
        order.append(page->sourceIndex + 1);
    return order;
}

QByteArray pdfFileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// How many lines the words lie on (words whose middles are less than half a line apart share one).
int pdfLinesOf(QList<QRectF> words)
{
    // y goes up on the page, so the largest middle is the top line. The list is taken by value
    // because it is sorted here.
    std::sort(words.begin(), words.end(), [](const QRectF &a, const QRectF &b) { return a.center().y() > b.center().y(); });
    int lines = 0;
    double last = 0;
    for (const QRectF &word : words) {
        // With words 12 high and middles at 300, 299 and 280, the first starts a line, the second
        // is 1 lower and stays on it, and the third is 19 lower, more than 6, and starts another:
        // two lines.
        if (lines == 0 || last - word.center().y() > word.height() / 2)
            ++lines;
        // Each word is measured against the one just above it, not against the first of its line.
        last = word.center().y();
    }
    return lines;
}

} // namespace

// Runs AppModel's PDF operations from the opened file to the saved copy. A test writes a PDF into
// the temporary folder, opens it, edits through the calls the band makes, and then checks the
// model's state, the copy's bytes or the page as poppler draws it. Edits can be read back at once,
// while opening, drawing and saving finish later, so the tests wait for a status or a picture
// before they look. Each test has its own model, but m_folder is shared by the whole run, and a
// fixture of the same name replaces the earlier one.
class tst_PDFQuickEditModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Returns the full path, ready for openPdf(). A name can be written anew for each data row,
    // because writing replaces the old content.
    QString fixture(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        PDFFixtures::write(path, bytes);
        return path;
    }
    // Waits for the picture as well as the document, since the first page is drawn after the file
    // is read and some tests go on to look at its pixels. Gives false when the time runs out, so
    // callers wrap it in QVERIFY.
    bool openAndWait(AppModel &model, const QString &path)
    {
        model.openPdf(QUrl::fromLocalFile(path));
        return TestWait::until([&] { return model.pdfDocumentOpen() && !model.pdfPageImage().isNull(); },
                               pdfWorkerTimeout);
    }

private slots:
    // Three ways to fail with one sentence: bytes that are no PDF at all, a PDF whose page tree
    // lists no pages, and a file with nothing in it. The second matters because the editor relies
    // on a current page.
    void refusedOpenKeepsTheOpenDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("status");
        QTest::newRow("not a PDF") << QByteArray("plain words") << u"This PDF could not be opened."_s;
        QTest::newRow("no pages") << QByteArray("%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
                                                "2 0 obj <</Type/Pages/Kids[]/Count 0>> endobj\n"
                                                "trailer <</Root 1 0 R>>\n%%EOF\n")
                                  << u"This PDF could not be opened."_s;
        QTest::newRow("empty file") << QByteArray() << u"This PDF could not be opened."_s;
    }
    void refusedOpenKeepsTheOpenDocument()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        QCOMPARE(model.pdfStatus(), u"Open or drop a PDF to edit its pages."_s);

        // Nothing open: only the sentence changes.
        model.openPdf(QUrl::fromLocalFile(fixture(u"bad.pdf"_s, bytes)));
        // The reading is not done when openPdf() returns, so the sentence is polled for.
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfStatus(), status, pdfWorkerTimeout);
        QVERIFY(!model.pdfDocumentOpen());

        QVERIFY(openAndWait(model, fixture(u"good.pdf"_s, PDFFixtures::numberedPages(3))));
        QCOMPARE(model.pdfStatus(), u"Ready to edit."_s);
        // The rotation serves twice: it makes the document unsaved, so that the next open has
        // something to ask about, and it leaves an undo entry whose survival is checked at the
        // end.
        model.rotatePdfPage();
        // With an unsaved edit the first open only asks; the second reads the file.
        model.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"bad.pdf"_s)));
        QVERIFY(model.pdfConfirmingReplace());
        model.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"bad.pdf"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfStatus(), status, pdfWorkerTimeout);
        // The failed read must leave everything of the old document: its name, its three pages and
        // the entry for the rotation. The old document may therefore be given up only after the
        // new one has been read with success, even though the user had already agreed to replace
        // it.
        QVERIFY(model.pdfDocumentOpen());
        QCOMPARE(model.pdfFileName(), u"good.pdf"_s);
        QCOMPARE(model.pdfPageCount(), 3);
        QCOMPARE(model.pdfLastAction(), std::optional(u"rotate"_s));
    }

    // `box` is where the text must lie in the end, in page points. `edit` picks how it gets there:
    // placed by the test, or already in the file and then moved or resized. `wraps` asks for more
    // than one line; when it is false the number of lines is not checked.
    void textMarksKeepTheirTextInTheCopy_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<bool>("wraps");
        const QString mixed = u"Don’t — 5 €, café, Привет"_s;
        const QRectF placed(40, 200, 220, 39.6);
        QTest::newRow("placed: Latin, Cyrillic and punctuation") << u"place"_s << mixed << placed << false;
        QTest::newRow("placed: Arabic") << u"place"_s << u"السلام عليكم ورحمة الله وبركاته"_s << placed << true;
        QTest::newRow("placed: a long line wraps") << u"place"_s << u"Wrapped inside its box — never past it"_s
                                                   << placed << true;
        QTest::newRow("placed: a typed line break") << u"place"_s << u"Первая строка\nSecond line"_s << placed << true;
        QTest::newRow("the file's box moved") << u"move"_s << mixed << QRectF(40, 250, 220, 39.6) << false;
        // The same text as in the moved box, now in 130 points instead of 220, so here it has to
        // break into lines.
        QTest::newRow("the file's box resized") << u"resize"_s << mixed << QRectF(40, 300, 130, 80) << true;
    }
    void textMarksKeepTheirTextInTheCopy()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QRectF, box);
        QFETCH(bool, wraps);
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        PDFScriptedPanels panels;
        if (edit == "place"_L1) {
            QVERIFY(openAndWait(model, fixture(u"blank.pdf"_s, PDFFixtures::blank())));
            // Only the corner is passed on. The size in `box` is what the model must arrive at by
            // itself for a font of 18.
            model.placePdfText(0, box.x(), box.y(), text, u"Helvetica"_s, 18, false, false, u"blue"_s);
        } else {
            // A box another program left in the file, written anew once it is moved or resized.
            QVERIFY(openAndWait(model, fixture(u"text.pdf"_s, PDFFixtures::freeText(text))));
            // The press has to hit the file's own box; the selected page being 0 and not -1 shows
            // that it did.
            model.selectPdfMark(0, 50, 310);
            QCOMPARE(model.pdfSelectionPage(), 0);
            // A drag is given as the whole frame the mark should have, not as a distance, and the
            // flag tells a resize from a move. The undo entry is made by endPdfMarkDrag(), under a
            // name that matches `edit`.
            model.dragPdfMark(box, edit == "resize"_L1);
            model.endPdfMarkDrag();
            QCOMPARE(model.pdfLastAction(), std::optional(edit));
        }
        const PDFMarkPtr mark = model.pdfSession().document->pages.first()->marks.first();
        QCOMPARE(mark->text, text);
        // The canvas's picture shows the box's text where the box is.
        const QRect boxInImage = PDFMarkGeometry::pageToImage(QSizeF(300, 400), 0, 2).mapRect(box).toAlignedRect();
        // The picture has 2 pixels a point and y going down. The box (40, 200, 220, 39.6) thus
        // covers x 80 to 520 and y from (400 - 239.6) × 2 = 320.8 to 400. Blue well above red
        // marks the text, as white, grey and black have the two equal. Every second pixel is
        // enough to find it, and a null picture ends the search before a pixel is read.
        const auto canvasShowsText = [&] {
            const QImage image = model.pdfPageImage();
            for (int y = boxInImage.top(); y < boxInImage.bottom() && !image.isNull(); y += 2)
                for (int x = boxInImage.left(); x < boxInImage.right(); x += 2)
                    if (image.pixelColor(x, y).blue() - image.pixelColor(x, y).red() > 60)
                        return true;
            return false;
        };
        // The picture is drawn again some time after the edit, so the older one may still be there
        // at first.
        QTRY_VERIFY_WITH_TIMEOUT(canvasShowsText(), pdfWorkerTimeout);

        const QString target = m_folder.filePath(u"text edited.pdf"_s);
        // The answer must be in place before the save asks for its panel.
        panels.answer = QUrl::fromLocalFile(target);
        model.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfStatus(), u"Saved text edited.pdf."_s, pdfWorkerTimeout);

        // The annotation keeps the text as typed; its appearance shows the same text, wrapped
        // inside the box, in embedded fonts.
        const QByteArray saved = pdfFileBytes(target);
        const PDFDocumentReader::Summary summary = PDFDocumentReader::summarize(saved);
        QCOMPARE(summary.annotations.size(), 1);
        QCOMPARE(summary.annotations.first().subtype, u"FreeText"_s);
        QCOMPARE(summary.annotations.first().contents, text);
        const PDFReadBack::Page page = PDFReadBack::page(saved, 0);
        QVERIFY(page.readable);
        // Runs when the variable is set, and takes the file name from the data row with spaces and
        // punctuation replaced: "placed: a long line wraps" becomes
        // "placed-a-long-line-wraps.png".
        if (const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !shots.isEmpty()) {
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u':')
                                     .remove(u',').remove(u'\'') + u".png"_s;
            page.image.save(shots + u"/pdf-copy-text-"_s + name);
            model.pdfPageImage().save(shots + u"/pdf-canvas-text-"_s + name);
        }
        QCOMPARE(PDFReadBack::plain(page.text), PDFReadBack::plain(text));
        QVERIFY(!page.words.isEmpty());
        // Sideways a word may pass the edge by half a point. Up and down its middle is tested,
        // because a word's box follows the height of the font rather than the ink of its letters.
        for (const QRectF &word : page.words) {
            QVERIFY2(word.left() >= box.left() - 0.5 && word.right() <= box.right() + 0.5
                         && word.center().y() > box.top() && word.center().y() < box.bottom(),
                     qPrintable(u"a word at %1 %2 %3 %4 is outside the box"_s.arg(word.x()).arg(word.y())
                                    .arg(word.width()).arg(word.height())));
        }
        if (wraps)
            QVERIFY(pdfLinesOf(page.words) > 1);
        // Checked first, because the loop below would pass without looking at anything if no font
        // were listed.
        QVERIFY(!page.fonts.isEmpty());
        for (const auto &[name, embedded] : page.fonts)
            QVERIFY2(embedded, qPrintable(name));
        // Some of the box's ink shows where the box is, none outside it.
        const QTransform toImage = PDFMarkGeometry::pageToImage(QSizeF(300, 400), 0, 2);
        const QRect inside = toImage.mapRect(box).toAlignedRect();
        // Each blue pixel adds to one of the two counters, chosen by whether it lies in the box.
        // The box is widened by a pixel on each side, so smoothed edges of letters do not count as
        // outside.
        int inkInside = 0;
        int inkOutside = 0;
        for (int y = 0; y < page.image.height(); ++y) {
            for (int x = 0; x < page.image.width(); ++x) {
                const QColor pixel = page.image.pixelColor(x, y);
                if (pixel.blue() - pixel.red() > 60)
                    ++(inside.adjusted(-1, -1, 1, 1).contains(x, y) ? inkInside : inkOutside);
            }
        }
        // Without a lower limit an empty picture would pass, as it has no ink outside either.
        QVERIFY(inkInside > 100);
        QCOMPARE(inkOutside, 0);
    }

    // The page's crop box does not start at the origin of the file's own coordinates. The model
    // works in the page as shown, from (0, 0) at the crop box's corner, so the offset has to be
    // taken off when marks are read and put back when they are written. A slip in either direction
    // would shift the marks in the copy.
    void marksLandWhereTheyWereMadeOnACroppedPage()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        PDFScriptedPanels panels;
        QVERIFY(openAndWait(model, fixture(u"cropped.pdf"_s, PDFFixtures::offsetCrop())));
        // The second page is the cropped one; the calls below name it by its index, 1.
        const PDFPagePtr page = model.pdfSession().document->pages[1];
        // The page as shown is its crop box; the file's stroke lies where the crop box shows it.
        QCOMPARE(page->size, QSizeF(300, 400));
        QCOMPARE(page->marks.size(), 1);
        // A copy of the rectangle, not a reference, so it still holds the first position after the
        // mark has been dragged.
        const QRectF fileStroke = page->marks.first()->bounds;
        QVERIFY2(qAbs(fileStroke.x() - 40) < 0.01 && qAbs(fileStroke.y() - 50) < 0.01
                     && qAbs(fileStroke.width() - 100) < 0.01 && qAbs(fileStroke.height() - 30) < 0.01,
                 qPrintable(u"%1 %2 %3 %4"_s.arg(fileStroke.x()).arg(fileStroke.y()).arg(fileStroke.width())
                                .arg(fileStroke.height())));

        // A stroke across the grey square, a text box, and the file's stroke moved up by 40.
        model.addPdfStroke(1, {QPointF(190, 310), QPointF(230, 310)}, false, u"red"_s);
        model.placePdfText(1, 30, 150, u"Привет"_s, u"Helvetica"_s, 18, false, false, u"green"_s);
        // The middle of the stroke's box: 40 + 50 across and 50 + 15 up.
        model.selectPdfMark(1, 90, 65);
        model.dragPdfMark(fileStroke.translated(0, 40), false);
        model.endPdfMarkDrag();
        QCOMPARE(model.pdfLastAction(), std::optional(u"move"_s));

        const QString target = m_folder.filePath(u"cropped edited.pdf"_s);
        panels.answer = QUrl::fromLocalFile(target);
        model.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfStatus(), u"Saved cropped edited.pdf."_s, pdfWorkerTimeout);

        const QByteArray saved = pdfFileBytes(target);
        const PDFDocumentReader::Summary summary = PDFDocumentReader::summarize(saved);
        QCOMPARE(summary.annotations.size(), 3);
        const auto near = [](const QRectF &a, const QRectF &b) {
            return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
                   && qAbs(a.height() - b.height()) < 0.01;
        };
        // The moved stroke is at 50 + 40 = 90. The red one runs from 190 to 230 at height 310 and
        // grows by 2.25 on each side: 187.75, 307.75, width 40 + 4.5 and height 1 + 4.5. The text
        // box has the size the model gives a font of 18.
        QList<QRectF> expected{QRectF(40, 90, 100, 30), QRectF(187.75, 307.75, 44.5, 5.5), QRectF(30, 150, 220, 39.6)};
        for (const PDFDocumentReader::Annotation &annotation : summary.annotations) {
            QCOMPARE(annotation.page, 1);
            // The order of the annotations in the file does not matter: each one looks for a
            // rectangle that fits. The index equals the list's size when none does.
            const qsizetype at = std::find_if(expected.begin(), expected.end(),
                                              [&](const QRectF &rect) { return near(rect, annotation.bounds); })
                                 - expected.begin();
            QVERIFY2(at < expected.size(), qPrintable(u"%1 at %2 %3 %4 %5"_s.arg(annotation.subtype)
                                                          .arg(annotation.bounds.x()).arg(annotation.bounds.y())
                                                          .arg(annotation.bounds.width())
                                                          .arg(annotation.bounds.height())));
            // A rectangle is used up once it is matched, so a mark written twice would find none
            // left for its second copy.
            expected.removeAt(at);
        }

        // As a reader shows the copy: the red stroke crosses the grey square, the text is in its box.
        const PDFReadBack::Page shown = PDFReadBack::page(saved, 1);
        if (const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !shots.isEmpty())
            shown.image.save(shots + u"/pdf-copy-cropped-page2.png"_s);
        // The 300 × 400 points of the crop box at two pixels a point. A reader that showed the
        // full page would give another size.
        QCOMPARE(shown.image.size(), QSize(600, 800));
        const QTransform toImage = PDFMarkGeometry::pageToImage(QSizeF(300, 400), 0, 2);
        const QPoint onSquare = toImage.map(QPointF(210, 310)).toPoint();
        const QColor stroke = shown.image.pixelColor(onSquare);
        QVERIFY2(stroke.red() > 200 && stroke.green() < 120, qPrintable(stroke.name()));
        const QColor square = shown.image.pixelColor(toImage.map(QPointF(210, 316)).toPoint());
        QVERIFY2(qAbs(square.red() - 128) < 20 && qAbs(square.blue() - 128) < 20, qPrintable(square.name()));
        // The page's whole text is compared, so the word must be there once and in the right order
        // of letters.
        QCOMPARE(shown.text.simplified(), u"Привет"_s);
        for (const QRectF &word : shown.words)
            QVERIFY(QRectF(30, 150, 220, 39.6).adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.center()));
    }

    // `rotation` is that of the first page in the document, whichever page is current. An empty
    // `last` means that no command left an undo entry, and then undo must change nothing either.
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

        // A move beyond either end is refused without an entry in the history; otherwise undo
        // would seem to do nothing.
        QTest::newRow("first page left") << 3 << QStringList{u"left"_s} << QList<int>{1, 2, 3} << qint64(0) << 0
                                         << QString() << QList<int>{1, 2, 3} << qint64(0);
        QTest::newRow("last page right") << 3 << QStringList{u"next"_s, u"next"_s, u"right"_s} << QList<int>{1, 2, 3}
                                         << qint64(2) << 0 << QString() << QList<int>{1, 2, 3} << qint64(2);
        // The last page left can be neither moved nor deleted.
        QTest::newRow("only page") << 1 << QStringList{u"left"_s, u"right"_s, u"delete"_s} << QList<int>{1}
                                   << qint64(0) << 0 << QString() << QList<int>{1} << qint64(0);
        QTest::newRow("move right") << 3 << QStringList{u"right"_s} << QList<int>{2, 1, 3} << qint64(1) << 0
                                    << u"move page"_s << QList<int>{1, 2, 3} << qint64(0);
        // The second page goes left and the view then walks on to the third. Undo puts the order
        // back and also returns to index 1, where the page was when it was moved, not where the
        // view had gone since.
        QTest::newRow("move left, then away") << 3 << QStringList{u"next"_s, u"left"_s, u"next"_s, u"next"_s}
                                              << QList<int>{2, 1, 3} << qint64(2) << 0 << u"move page"_s
                                              << QList<int>{1, 2, 3} << qint64(1);
        QTest::newRow("rotate once") << 2 << QStringList{u"rotate"_s} << QList<int>{1, 2} << qint64(0) << 90
                                     << u"rotate"_s << QList<int>{1, 2} << qint64(0);
        // Four quarter turns come round to 0 and still leave four entries. After one undo "rotate"
        // is the last action again, so the test stops before the checks meant for an empty
        // history.
        QTest::newRow("rotate four times") << 2 << QStringList{u"rotate"_s, u"rotate"_s, u"rotate"_s, u"rotate"_s}
                                           << QList<int>{1, 2} << qint64(0) << 0 << u"rotate"_s << QList<int>{1, 2}
                                           << qint64(0);
        QTest::newRow("rotate, then away") << 2 << QStringList{u"rotate"_s, u"next"_s} << QList<int>{1, 2}
                                           << qint64(1) << 90 << u"rotate"_s << QList<int>{1, 2} << qint64(0);
        // Index 2 no longer exists after the deletion, so the new last page, 1, becomes current.
        // Undo brings back both the page and the index.
        QTest::newRow("delete the last page") << 3 << QStringList{u"next"_s, u"next"_s, u"delete"_s}
                                              << QList<int>{1, 2} << qint64(1) << 0 << u"delete page"_s
                                              << QList<int>{1, 2, 3} << qint64(2);
        // The index stays 0 and now means the page that was second.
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

        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        QVERIFY(openAndWait(model, fixture(u"pages.pdf"_s, PDFFixtures::numberedPages(pages))));
        for (const QString &command : commands) {
            if (command == "left"_L1)
                model.movePdfPage(-1);
            else if (command == "right"_L1)
                model.movePdfPage(1);
            else if (command == "rotate"_L1)
                model.rotatePdfPage();
            else if (command == "delete"_L1)
                model.deletePdfPage();
            else if (command == "next"_L1)
                model.nextPdfPage();
        }
        QCOMPARE(pdfOrder(model), order);
        QCOMPARE(model.pdfPageIndex(), index);
        QCOMPARE(model.pdfPageCount(), order.size());
        QCOMPARE(model.pdfSession().document->pages.first()->rotation, rotation);
        QCOMPARE(model.pdfLastAction(), last.isEmpty() ? std::nullopt : std::optional(last));

        // Called for the rows without an entry too, where it has to be harmless.
        model.undoPdfEdit();
        if (!last.isEmpty() && model.pdfLastAction())
            return; // several entries: one undo takes only the newest back
        QCOMPARE(pdfOrder(model), orderAfterUndo);
        QCOMPARE(model.pdfPageIndex(), indexAfterUndo);
        QCOMPARE(model.pdfSession().document->pages.first()->rotation, 0);
        QVERIFY(!model.pdfLastAction());
    }

    // Follows one document through a mix of edits, a save and the start of the next save. A
    // successful save makes the copy the current document: the history is emptied, the shown file
    // name is the copy's, and the next suggested name is built from it. The source must keep its
    // bytes through all of this.
    void savedCopyHoldsTheEditsAndTheSourceStays()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        PDFScriptedPanels panels;
        const QString source = fixture(u"Report.pdf"_s, PDFFixtures::numberedPages(3));
        const QByteArray before = pdfFileBytes(source);
        QVERIFY(openAndWait(model, source));

        // Saving is refused while nothing is unsaved.
        model.savePdfCopy();
        // The absence of a panel cannot be waited for, so pending work gets its chance to run
        // before the list is checked.
        AsyncTestSupport::settle();
        QVERIFY(panels.shown.isEmpty());

        model.movePdfPage(1);     // 2 1 3, page "1" current
        model.previousPdfPage();
        model.rotatePdfPage();    // page "2" at 90
        model.nextPdfPage();
        model.nextPdfPage();
        model.deletePdfPage();    // 2 1, page "1" current
        QCOMPARE(model.pdfPageIndex(), 1);
        // From here on the marks go to index 1, the page that was first in the source. It is 301
        // wide, which is how it is found again in the copy.
        model.addPdfStroke(1, {QPointF(20, 30), QPointF(120, 30)}, false, u"blue"_s);
        model.placePdfText(1, 40, 200, u"  Signed (ok)  "_s, u"Times New Roman"_s, 18, true, false, u"green"_s);
        QCOMPARE(model.pdfLastAction(), std::optional(u"text"_s));
        // The page as the band shows it: rendered by poppler with both marks over it.
        QTRY_VERIFY_WITH_TIMEOUT(model.pdfPageImage().pixelColor(70 * 2, (400 - 30) * 2).red() < 60, pdfWorkerTimeout);
        // The sample is the middle of the stroke, x 70 and 30 points above the bottom edge, so
        // pixel (140, 740). Low red with high blue rules out white paper, which is high in both.
        QVERIFY(model.pdfPageImage().pixelColor(70 * 2, (400 - 30) * 2).blue() > 200);
        if (const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !shots.isEmpty())
            model.pdfPageImage().save(shots + u"/pdf-page-with-marks.png"_s);

        const QString target = m_folder.filePath(u"Report edited.pdf"_s);
        panels.answer = QUrl::fromLocalFile(target);
        model.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfStatus(), u"Saved Report edited.pdf."_s, pdfWorkerTimeout);
        // One panel in all, so the save tried before the edits did not ask for one.
        QCOMPARE(panels.shown.size(), 1);
        QCOMPARE(panels.shown.first().kind, FilePanel::Kind::save);
        QCOMPARE(panels.shown.first().mimeTypes, QStringList{u"application/pdf"_s});
        QCOMPARE(panels.shown.first().suggestedName, u"Report edited.pdf"_s);
        // The saved state is clean: there is nothing left to undo, and closing would not ask.
        QVERIFY(!model.pdfLastAction());
        QCOMPARE(model.pdfFileName(), u"Report edited.pdf"_s);
        QCOMPARE(pdfFileBytes(source), before);

        const PDFDocumentReader::Summary saved = PDFDocumentReader::summarize(pdfFileBytes(target));
        if (const QString shots = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !shots.isEmpty()) {
            // The copy as another reader shows it: its marks drawn from their own appearance.
            PDFEditedPage written;
            // Pages are counted in the copy here, where the page that came first in the source is
            // now second.
            written.sourceIndex = 1;
            written.size = QSizeF(301, 400);
            PDFDocumentReader::render(pdfFileBytes(target), written, 2).save(shots + u"/pdf-saved-copy-page2.png"_s);
        }
        QVERIFY(saved.readable);
        // numberedPages() makes page n 300 + n wide, so 302 and then 301 show the new order and
        // that page 3 is gone. The size is the unturned one; the quarter turn is stored apart, as
        // the rotations show.
        QCOMPARE(saved.pageSizes, (QList<QSizeF>{QSizeF(302, 400), QSizeF(301, 400)}));
        QCOMPARE(saved.rotations, (QList<int>{90, 0}));
        QCOMPARE(saved.annotations.size(), 2);
        const PDFDocumentReader::Annotation ink = saved.annotations[0];
        QCOMPARE(ink.page, 1);
        QCOMPARE(ink.subtype, u"Ink"_s);
        QCOMPARE(ink.inkPathCount, 1);
        // A level stroke: 100 wide and 1 high, grown by 2.25 on every side.
        QVERIFY(qAbs(ink.bounds.left() - 17.75) < 0.01 && qAbs(ink.bounds.width() - 104.5) < 0.01);
        QVERIFY(qAbs(ink.bounds.top() - 27.75) < 0.01 && qAbs(ink.bounds.height() - 5.5) < 0.01);
        // "blue" is the name of a colour in the editor's own set, not Qt's pure blue.
        QCOMPARE(ink.color.name(), u"#007aff"_s);
        const PDFDocumentReader::Annotation text = saved.annotations[1];
        QCOMPARE(text.subtype, u"FreeText"_s);
        // The outer spaces must survive. The parentheses are a case of their own, since they
        // enclose strings in PDF syntax and would cut the text short if written as they are.
        QCOMPARE(text.contents, u"  Signed (ok)  "_s);
        QVERIFY(qAbs(text.bounds.left() - 40) < 0.01 && qAbs(text.bounds.top() - 200) < 0.01);
        QVERIFY(qAbs(text.bounds.width() - 220) < 0.01 && qAbs(text.bounds.height() - 39.6) < 0.01);

        // The next copy follows the saved one's name.
        model.rotatePdfPage();
        // Dismisses the next panel. The test wants to see the name it suggests, not another file.
        panels.answer.reset();
        model.savePdfCopy();
        QTRY_COMPARE(panels.shown.size(), 2);
        QCOMPARE(panels.shown.last().suggestedName, u"Report edited edited.pdf"_s);
    }

    // Choosing the opened file in the save panel must be refused before anything is written: its
    // bytes stay, the edit can still be undone and the name does not change. As the edit is then
    // still unsaved, a second save can be tried at once, this time into a folder that does not
    // exist.
    void theOpenedFileIsNeverOverwritten()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        PDFScriptedPanels panels;
        const QString source = fixture(u"Keep.pdf"_s, PDFFixtures::numberedPages(2));
        const QByteArray before = pdfFileBytes(source);
        QVERIFY(openAndWait(model, source));
        model.rotatePdfPage();
        panels.answer = QUrl::fromLocalFile(source);
        model.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfStatus(),
                                  u"The opened PDF is never overwritten. Save the copy under another name."_s,
                                  pdfWorkerTimeout);
        QCOMPARE(pdfFileBytes(source), before);
        QCOMPARE(model.pdfLastAction(), std::optional(u"rotate"_s));
        QCOMPARE(model.pdfFileName(), u"Keep.pdf"_s);

        // A folder that cannot be written: the failure sentence, and the edits stay.
        panels.answer = QUrl::fromLocalFile(m_folder.filePath(u"missing/folder/Keep edited.pdf"_s));
        model.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfStatus(), u"Could not save the edited PDF."_s, pdfWorkerTimeout);
        QCOMPARE(model.pdfLastAction(), std::optional(u"rotate"_s));
    }

    // The first closePdf() with unsaved edits arms a question, and a second one closes. An edit in
    // between takes the question back, so the presses here run: ask, edit, ask again, close.
    // Closing drops the history and returns to the sentence shown before a file was opened.
    void closeAsksFirstWithUnsavedEdits()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        QVERIFY(openAndWait(model, fixture(u"close.pdf"_s, PDFFixtures::numberedPages(2))));
        model.rotatePdfPage();
        model.closePdf();
        QVERIFY(model.pdfConfirmingClose());
        QVERIFY(model.pdfDocumentOpen());
        // A page edit disarms the confirmation: two more presses.
        model.rotatePdfPage();
        QVERIFY(!model.pdfConfirmingClose());
        model.closePdf();
        QVERIFY(model.pdfDocumentOpen());
        model.closePdf();
        QVERIFY(!model.pdfDocumentOpen());
        QVERIFY(!model.pdfConfirmingClose());
        QVERIFY(!model.pdfLastAction());
        QCOMPARE(model.pdfStatus(), u"Open or drop a PDF to edit its pages."_s);

        // Without edits one press closes.
        QVERIFY(openAndWait(model, m_folder.filePath(u"close.pdf"_s)));
        // The file was opened afresh and not edited, so there is nothing to ask about.
        model.closePdf();
        QVERIFY(!model.pdfDocumentOpen());
    }

    // Walks through the question asked before unsaved edits are replaced. choosePdf() and
    // openPdf() share one such question: it may be raised by either and answered by the other. The
    // close question is separate, and raising one of them takes the other back.
    void openOverUnsavedEditsAsksFirst()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        PDFScriptedPanels panels;
        QVERIFY(openAndWait(model, fixture(u"first.pdf"_s, PDFFixtures::numberedPages(2))));
        const QString second = fixture(u"second.pdf"_s, PDFFixtures::numberedPages(3));
        // True while an open would go ahead at once: with no edits, or after the user has been
        // asked. An edit without a question turns it off, as the next check shows.
        QVERIFY(model.pdfOpenReplaces());
        model.rotatePdfPage();
        QVERIFY(!model.pdfOpenReplaces());

        // The first Open PDF only asks: no panel, the edits stay, and the band says the next
        // open or drop replaces the document.
        model.choosePdf();
        // Time for a panel to appear if one were wrongly asked for.
        AsyncTestSupport::settle();
        QVERIFY(panels.shown.isEmpty());
        QVERIFY(model.pdfConfirmingReplace());
        QVERIFY(!model.pdfConfirmingClose());
        QVERIFY(model.pdfOpenReplaces());
        QCOMPARE(model.pdfLastAction(), std::optional(u"rotate"_s));

        // Asked: the next open replaces the document.
        model.openPdf(QUrl::fromLocalFile(second));
        // The question came from choosePdf() and the answer is an openPdf(), so this stands for a
        // drop after pressing the button.
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfFileName(), u"second.pdf"_s, pdfWorkerTimeout);
        QCOMPARE(model.pdfPageCount(), 3);
        // The new document starts with no history and no open question, since both belonged to the
        // one replaced.
        QVERIFY(!model.pdfLastAction());
        QVERIFY(!model.pdfConfirmingReplace());
        QCOMPARE(model.pdfStatus(), u"Ready to edit."_s);

        // A drop over unsaved edits asks the same way; a page edit takes the question back,
        // and a close press asks its own.
        model.rotatePdfPage();
        model.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"first.pdf"_s)));
        AsyncTestSupport::settle();
        QVERIFY(model.pdfConfirmingReplace());
        // The name is still the old one after the pending work has run, so the dropped file was
        // not taken in.
        QCOMPARE(model.pdfFileName(), u"second.pdf"_s);
        model.rotatePdfPage();
        QVERIFY(!model.pdfConfirmingReplace());
        QVERIFY(!model.pdfOpenReplaces());
        model.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"first.pdf"_s)));
        // Closing while the open question stands swaps it for the close question rather than
        // closing. The document is still there.
        model.closePdf();
        QVERIFY(model.pdfConfirmingClose());
        QVERIFY(!model.pdfConfirmingReplace());
        QVERIFY(model.pdfDocumentOpen());
        // Once asked to discard the edits, an open replaces the document at once.
        QVERIFY(model.pdfOpenReplaces());
        model.openPdf(QUrl::fromLocalFile(m_folder.filePath(u"first.pdf"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfFileName(), u"first.pdf"_s, pdfWorkerTimeout);
        QVERIFY(!model.pdfConfirmingClose());
    }

    // One mark goes through its whole life here: drawn, selected, moved, resized, deleted and
    // brought back. A move changes the mark object itself, while a resize puts a scaled copy in
    // its place, and undo must bring back the same object in either case. The history is checked
    // along the way, because later steps depend on how many entries the earlier ones left.
    void marksAreSelectedMovedResizedAndUndone()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        QVERIFY(openAndWait(model, fixture(u"marks.pdf"_s, PDFFixtures::numberedPages(2))));
        // The pointer is kept for the whole test. The edits work on this same page object, so its
        // marks can be read without asking the session again.
        const PDFPagePtr page = model.pdfSession().document->pages.last();

        // A click without a drag adds nothing; blank text places nothing.
        model.addPdfStroke(1, {QPointF(10, 10)}, false, u"red"_s);
        model.placePdfText(1, 10, 10, u"   "_s, u"Helvetica"_s, 18, false, false, u"red"_s);
        QVERIFY(page->marks.isEmpty());
        QVERIFY(!model.pdfLastAction());

        // Marks go on the page the canvas pressed, not the current one.
        model.addPdfStroke(1, {QPointF(50, 50), QPointF(100, 100)}, true, u"black"_s);
        QCOMPARE(model.pdfLastAction(), std::optional(u"highlight"_s));
        // The stroke went to page 1 while page 0 stays current; in a column of pages the two need
        // not be the same.
        QCOMPARE(model.pdfPageIndex(), 0);
        // Kept to compare identity later: it tells a mark changed in place from one that was
        // replaced.
        const PDFMarkPtr first = page->marks.first();
        QCOMPARE(first->lineWidth, 12.0);
        // A highlight is 12 wide and grows by 7 on each side, so 50 - 7 = 43 and 50 + 14 = 64. A
        // new mark is selected at once.
        QCOMPARE(pdfSelection(model), QRectF(43, 43, 64, 64));
        QCOMPARE(model.pdfSelectionPage(), 1);

        // A press 3 points outside selects it; 5 points outside does not; nor does the other page.
        model.selectPdfMark(1, 40, 60);
        QCOMPARE(pdfSelection(model), first->bounds);
        // The box starts at 43, so 40 is still within reach and 38 is not. A press that misses
        // also clears the selection.
        model.selectPdfMark(1, 38, 60);
        QVERIFY(pdfSelection(model).isEmpty());
        QCOMPARE(model.pdfSelectionPage(), -1);
        model.selectPdfMark(0, 60, 60);
        QVERIFY(pdfSelection(model).isEmpty());

        // The mark follows every drag event at once; the release records one move.
        model.selectPdfMark(1, 60, 60);
        model.dragPdfMark(QRectF(45, 43, 64, 64), false);
        QCOMPARE(first->bounds, QRectF(45, 43, 64, 64));
        QCOMPARE(pdfSelection(model), QRectF(45, 43, 64, 64));
        model.dragPdfMark(QRectF(53, 43, 64, 64), false);
        QCOMPARE(first->bounds, QRectF(53, 43, 64, 64));
        // Between the first drag event and the release the newest entry is still the highlight.
        // Recording each event would make one drag take many undos.
        QVERIFY(!model.pdfLastAction() || *model.pdfLastAction() == u"highlight"_s);
        const qsizetype entries = model.pdfSession().history.count();
        model.endPdfMarkDrag();
        QCOMPARE(model.pdfLastAction(), std::optional(u"move"_s));
        QCOMPARE(model.pdfSession().history.count(), entries + 1);

        // Several resize events of one press: the page holds one scaled version at a time, the
        // release one entry, and undo brings back the first object with its first bounds.
        model.selectPdfMark(1, 110, 100);
        // The moved box ends at (117, 107), and the press at (110, 100) lies within it. The model
        // takes the resize from the flag, not from where the press was.
        model.dragPdfMark(QRectF(53, 43, 100, 50), true);
        QCOMPARE(page->marks.size(), 1);
        QVERIFY(page->marks.first() != first);
        model.dragPdfMark(QRectF(53, 43, 128, 32), true);
        QCOMPARE(page->marks.size(), 1);
        QCOMPARE(page->marks.first()->bounds, QRectF(53, 43, 128, 32));
        // The stroke's last point was at 100 - 43 = 57 in both directions inside a 64 × 64 box. At
        // 128 × 32 that becomes 57 × 2 = 114 and 57 / 2 = 28.5, so the path is scaled with its box
        // on each axis.
        QCOMPARE(page->marks.first()->paths.first().last(), QPointF(114, 28.5));
        // The first object keeps its own bounds during the resize, which lets undo simply put it
        // back.
        QCOMPARE(first->bounds, QRectF(53, 43, 64, 64));
        model.endPdfMarkDrag();
        QCOMPARE(model.pdfLastAction(), std::optional(u"resize"_s));
        QCOMPARE(model.pdfSession().history.count(), entries + 2);

        model.undoPdfEdit(); // resize: the first object back with its bounds
        QCOMPARE(page->marks.size(), 1);
        QCOMPARE(page->marks.first(), first);
        QCOMPARE(first->bounds, QRectF(53, 43, 64, 64));
        // Undo also clears the selection, so no frame is left around a mark that is no longer on
        // the page.
        QVERIFY(pdfSelection(model).isEmpty());

        // A press and release without a drag records nothing.
        model.selectPdfMark(1, 60, 60);
        model.endPdfMarkDrag();
        // Still the move: the resize has been undone, and a release without a drag adds no entry.
        QCOMPARE(model.pdfLastAction(), std::optional(u"move"_s));

        model.selectPdfMark(1, 60, 60);
        model.deletePdfMark();
        QCOMPARE(model.pdfLastAction(), std::optional(u"delete mark"_s));
        QVERIFY(page->marks.isEmpty());
        model.undoPdfEdit();
        // Undoing the deletion returns the same object, so the older move entry can still act on
        // it in the next step.
        QCOMPARE(page->marks.first(), first);
        model.undoPdfEdit(); // move
        QCOMPARE(first->bounds, QRectF(43, 43, 64, 64));
        model.undoPdfEdit(); // highlight
        QVERIFY(page->marks.isEmpty());
        QVERIFY(!model.pdfLastAction());
    }

    // `inkBounds` is where the file's own ink must be in the copy, also in the rows that edit
    // something else. The counts show whether an annotation was lost or written twice.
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
    // The file's ink and text box become marks when it is opened, and on saving they must appear
    // once each, not as the old annotation plus a new one. The link is no mark, yet it has to
    // reach the copy as well.
    void theFilesOwnMarksAreEditedAndWrittenOnce()
    {
        QFETCH(QString, edit);
        QFETCH(int, inks);
        QFETCH(int, texts);
        QFETCH(QRectF, inkBounds);
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        PDFScriptedPanels panels;
        QVERIFY(openAndWait(model, fixture(u"annotated.pdf"_s, PDFFixtures::annotated())));
        const PDFPagePtr page = model.pdfSession().document->pages.first();
        // The ink and the text box are marks; the link is not.
        QCOMPARE(page->marks.size(), 2);
        // Nothing lies at this point, so the press selects nothing. The next one is at the middle
        // of the ink's box, 40 to 140 across and 50 to 80 up.
        model.selectPdfMark(0, 50, 310);
        QVERIFY(pdfSelection(model).isEmpty());
        model.selectPdfMark(0, 90, 65);
        QCOMPARE(model.pdfSelectionPage(), 0);
        QVERIFY(qAbs(model.pdfSelectionX() - 40) < 0.01 && qAbs(model.pdfSelectionWidth() - 100) < 0.01);
        QVERIFY(qAbs(model.pdfSelectionY() - 50) < 0.01 && qAbs(model.pdfSelectionHeight() - 30) < 0.01);

        if (edit == "rotate"_L1) {
            // Releases the selected ink without having dragged it, then turns the page. The marks
            // are untouched, but the document now counts as edited and can be saved.
            model.endPdfMarkDrag();
            model.rotatePdfPage();
        } else if (edit == "move"_L1) {
            model.dragPdfMark(QRectF(70, 90, 100, 30), false);
            model.endPdfMarkDrag();
        } else if (edit == "resize"_L1) {
            model.dragPdfMark(QRectF(40, 50, 120, 40), true);
            model.endPdfMarkDrag();
        } else if (edit == "delete"_L1) {
            // This press moves the selection from the ink to the text box, so the deletion takes
            // the text and leaves the ink.
            model.selectPdfMark(0, 100, 220);
            model.deletePdfMark();
        } else {
            model.selectPdfMark(0, 100, 220);
            model.dragPdfMark(QRectF(60, 150, 220, 40), false);
            model.endPdfMarkDrag();
            // Adds a second ink. The bounds below are checked on the first one found, which must
            // still be the file's own.
            model.addPdfStroke(0, {QPointF(20, 20), QPointF(60, 20)}, false, u"red"_s);
        }
        // Saving without an unsaved edit is refused, so each branch must have left an entry or the
        // wait for the saved status would run out.
        QVERIFY(model.pdfLastAction());

        const QString target = m_folder.filePath(u"annotated edited.pdf"_s);
        panels.answer = QUrl::fromLocalFile(target);
        model.savePdfCopy();
        QTRY_COMPARE_WITH_TIMEOUT(model.pdfStatus(), u"Saved annotated edited.pdf."_s, pdfWorkerTimeout);

        const PDFDocumentReader::Summary saved = PDFDocumentReader::summarize(pdfFileBytes(target));
        QVERIFY(saved.readable);
        QList<PDFDocumentReader::Annotation> foundInks;
        int foundTexts = 0;
        int links = 0;
        // Whatever is neither ink nor text counts as a link, so an unexpected annotation would
        // also break the count.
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
        QCOMPARE(links, 1);
        const QRectF written = foundInks.first().bounds;
        QVERIFY2(qAbs(written.left() - inkBounds.left()) < 0.01 && qAbs(written.top() - inkBounds.top()) < 0.01
                     && qAbs(written.width() - inkBounds.width()) < 0.01
                     && qAbs(written.height() - inkBounds.height()) < 0.01,
                 qPrintable(u"ink at %1 %2 %3 %4"_s.arg(written.left()).arg(written.top()).arg(written.width())
                                .arg(written.height())));
        // The ink keeps the colour it had in the file through moving and resizing.
        QCOMPARE(foundInks.first().color.name(), u"#0000ff"_s);

        // Opened again, the copy has the same marks, each once.
        QVERIFY(openAndWait(model, target));
        QCOMPARE(model.pdfSession().document->pages.first()->marks.size(), inks + texts);
    }

    // `held` has one value for each "quit" among the steps, in order; the other steps add none.
    // True means that this press was stopped with a warning.
    void quitWithUnsavedEditsWarnsOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("held");
        QTest::newRow("nothing open") << QStringList{u"quit"_s} << QList<bool>{false};
        QTest::newRow("no edits") << QStringList{u"open"_s, u"quit"_s} << QList<bool>{false};
        QTest::newRow("unsaved: the second quit goes")
            << QStringList{u"open"_s, u"rotate"_s, u"quit"_s, u"quit"_s} << QList<bool>{true, false};
        // The first quit is held, the rotation takes the warning back, and the next quit is held
        // again. The third follows with no edit between and goes through, which gives true, true,
        // false.
        QTest::newRow("an edit between asks again")
            << QStringList{u"open"_s, u"rotate"_s, u"quit"_s, u"rotate"_s, u"quit"_s, u"quit"_s}
            << QList<bool>{true, true, false};
        // With its one edit undone the document is clean, so there is nothing to warn about.
        QTest::newRow("undone to clean") << QStringList{u"open"_s, u"rotate"_s, u"undo"_s, u"quit"_s}
                                         << QList<bool>{false};
    }
    void quitWithUnsavedEditsWarnsOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, held);
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        QList<bool> answers;
        for (const QString &step : steps) {
            if (step == "open"_L1)
                QVERIFY(openAndWait(model, fixture(u"quit.pdf"_s, PDFFixtures::numberedPages(2))));
            else if (step == "rotate"_L1)
                model.rotatePdfPage();
            else if (step == "undo"_L1)
                model.undoPdfEdit();
            else {
                // As "Quit Corvane" in the settings asks the model; held, it arms the warning
                // (the band's status line and a desktop notification) instead of quitting.
                const bool armed = model.pdfConfirmingQuit();
                model.quitApp();
                // A press counts as held if the warning was off before it and on after it. A
                // second press finds it already on and counts as let through, whatever the flag
                // says afterwards.
                answers.append(!armed && model.pdfConfirmingQuit());
            }
        }
        QCOMPARE(answers, held);
        // A held quit loses nothing.
        if (held.contains(true))
            QVERIFY(model.pdfLastAction());
    }
};

} // namespace PDFQuickEditModelTest

// The fixtures paint text, and fonts need a GUI application object, which this macro sets up
// before the tests run.
QTEST_MAIN(PDFQuickEditModelTest::tst_PDFQuickEditModel)
#include "tst_PDFQuickEditModel.moc"
