// The PDF band as the deck makes it: the band row for the PDF editor module on the real model
// gets the model's PDF quick editor, a dropped PDF opens through it (over unsaved edits only
// the second drop), the band shows the document it then holds, page commands and all, and the
// canvas follows the current page.
#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"
#include "FakeAppModelFactory.h"
#include "../../CorvaneFeaturesTests/PDFQuickEditFeature/PDFFixtures.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvanePanelUI/Bands/PDFQuickEdit/PDFMarkupLogic.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExpression>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace PDFQuickEditOnModelTest {

using DeckCellOnModel::childText;

namespace {

/// The item named `name` below `root` in the item tree (a repeater's items have no object parent).
QQuickItem *pdfChildItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = pdfChildItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class tst_PDFQuickEditOnModel : public QObject
{
    Q_OBJECT

private slots:
    void droppedPdfOpensOnTheModel()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"Deck.pdf"_s);
        QVERIFY(PDFFixtures::write(path, PDFFixtures::pages(2)));
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *model, u"pdfEditor"_s, 620);
        QVERIFY(row);
        auto *band = row->property("view").value<QQuickItem *>();
        QVERIFY(band);
        QCOMPARE(band->objectName(), u"PDFQuickEditBand"_s);
        QCOMPARE(childText(band, u"pdfEmptyStatus"_s), u"Open or drop a PDF to edit its pages."_s);

        // As a drop of a text file and the PDF on the band hands them on.
        QQmlExpression drop(qmlContext(band), band,
                            u"dropUrls([\"%1\", \"%2\"])"_s.arg(QUrl::fromLocalFile(folder.filePath(u"a.txt"_s)).toString(),
                                                                QUrl::fromLocalFile(path).toString()));
        QVERIFY(drop.evaluate().toBool());
        QVERIFY(!drop.hasError());
        QTRY_VERIFY_WITH_TIMEOUT(model->pdfQuickEdit()->state()->pdfDocumentOpen(), 20000);
        QTRY_COMPARE(childText(band, u"pdfTitle"_s), u"Deck.pdf"_s);
        QCOMPARE(childText(band, u"pdfCounter"_s), u"1 / 2"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!model->pdfQuickEdit()->state()->pdfPageImage().isNull(), 20000);

        QQuickItem *rotate = pdfChildItem(band, u"pdfPage_rotate"_s);
        QVERIFY(rotate);
        QVERIFY(QMetaObject::invokeMethod(rotate, "clicked"));
        QCOMPARE(model->pdfQuickEdit()->state()->pdfLastAction(), std::optional(u"rotate"_s));
        QCOMPARE(childText(band, u"pdfStatusLine"_s), u"Unsaved changes · Save a copy to keep them."_s);

        // "Quit Corvane" asks the PDF quick editor first: the unsaved edit holds the quit back.
        model->quitApp();
        QVERIFY(model->pdfQuickEdit()->state()->pdfConfirmingQuit());
        QCOMPARE(childText(band, u"pdfStatusLine"_s), u"Unsaved changes. Quit again to discard them."_s);
    }

    void aDropOverUnsavedEditsAsksFirst()
    {
        QTemporaryDir folder;
        const QString first = folder.filePath(u"First.pdf"_s);
        const QString second = folder.filePath(u"Second.pdf"_s);
        QVERIFY(PDFFixtures::write(first, PDFFixtures::pages(2)));
        QVERIFY(PDFFixtures::write(second, PDFFixtures::pages(3)));
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *model, u"pdfEditor"_s, 620);
        QVERIFY(row);
        auto *band = row->property("view").value<QQuickItem *>();
        QVERIFY(band);
        model->pdfQuickEdit()->openPdf(QUrl::fromLocalFile(first));
        QTRY_COMPARE_WITH_TIMEOUT(childText(band, u"pdfTitle"_s), u"First.pdf"_s, 20000);
        QVERIFY(QMetaObject::invokeMethod(pdfChildItem(band, u"pdfPage_rotate"_s), "clicked"));

        // The first drop opens nothing, so it is refused; the status line says what the next does.
        QQmlExpression drop(qmlContext(band), band,
                            u"dropUrls([\"%1\"])"_s.arg(QUrl::fromLocalFile(second).toString()));
        QVERIFY(!drop.evaluate().toBool());
        QVERIFY(!drop.hasError());
        AsyncTestSupport::settle();
        QCOMPARE(childText(band, u"pdfTitle"_s), u"First.pdf"_s);
        QCOMPARE(model->pdfQuickEdit()->state()->pdfLastAction(), std::optional(u"rotate"_s));
        QCOMPARE(childText(band, u"pdfStatusLine"_s), u"Unsaved changes. Open or drop a PDF again to replace this one."_s);

        // Dropped again, it replaces the document.
        QVERIFY(drop.evaluate().toBool());
        QTRY_COMPARE_WITH_TIMEOUT(childText(band, u"pdfTitle"_s), u"Second.pdf"_s, 20000);
        QCOMPARE(childText(band, u"pdfCounter"_s), u"1 / 3"_s);
        QCOMPARE(childText(band, u"pdfStatusLine"_s), u"Ready to edit."_s);
    }

    void theCanvasFollowsTheCurrentPage()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"Cropped.pdf"_s);
        QVERIFY(PDFFixtures::write(path, PDFFixtures::offsetCrop()));
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *model, u"pdfEditor"_s, 620);
        QVERIFY(row);
        auto *band = row->property("view").value<QQuickItem *>();
        QVERIFY(band);
        model->pdfQuickEdit()->openPdf(QUrl::fromLocalFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(model->pdfQuickEdit()->state()->pdfPages().size() == 2, 20000);
        QQuickItem *canvas = nullptr;
        QTRY_VERIFY((canvas = pdfChildItem(band, u"pdfCanvas"_s)) != nullptr && canvas->height() > 0);
        QQuickItem *column = pdfChildItem(canvas, u"pdfCanvasColumn"_s);
        QVERIFY(column);
        QCOMPARE(column->property("contentY").toDouble(), 0.0);

        // "Next page" on the band: the canvas scrolls to the second page.
        QVERIFY(QMetaObject::invokeMethod(pdfChildItem(band, u"pdfPage_next"_s), "clicked"));
        QCOMPARE(model->pdfQuickEdit()->state()->pdfPageIndex(), 1);
        const auto secondPageTop = [&] {
            const QList<QRectF> rects = PDFMarkupLogic::column(model->pdfQuickEdit()->state()->pdfPages(), canvas->width());
            const double bottom = column->property("contentHeight").toDouble() - column->height();
            return std::min(rects[1].y() - rects[0].y(), bottom);
        };
        QTRY_VERIFY(qAbs(column->property("contentY").toDouble() - secondPageTop()) < 0.5);
        QVERIFY(column->property("contentY").toDouble() > 0);
        QVERIFY(QMetaObject::invokeMethod(pdfChildItem(band, u"pdfPage_previous"_s), "clicked"));
        QTRY_COMPARE(column->property("contentY").toDouble(), 0.0);
    }

    void theCanvasShowsTheModelsPagesInView()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"Long.pdf"_s);
        QVERIFY(PDFFixtures::write(path, PDFFixtures::pages(6)));
        const auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> row = DeckCellOnModel::makeBandRow(engine, *model, u"pdfEditor"_s, 620);
        QVERIFY(row);
        auto *band = row->property("view").value<QQuickItem *>();
        QVERIFY(band);

        model->pdfQuickEdit()->openPdf(QUrl::fromLocalFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(model->pdfQuickEdit()->state()->pdfPages().size() == 6, 20000);
        QQuickItem *canvas = nullptr;
        QTRY_VERIFY((canvas = pdfChildItem(band, u"pdfCanvas"_s)) != nullptr && canvas->height() > 0);
        QCOMPARE(canvas->property("pageCount").toInt(), 6);
        // The first page is rendered at the column's scale (again, if the canvas's width changed
        // while the first picture was made); the pages far below are not.
        const auto firstPageFitsTheColumn = [&] {
            const double scale = canvas->property("columnScale").toDouble();
            const QImage &image = model->pdfQuickEdit()->state()->pdfPages().first().image;
            return scale > 0 && !image.isNull() && qAbs(image.width() - 300 * scale) <= 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstPageFitsTheColumn(), 20000);
        QVERIFY(model->pdfQuickEdit()->state()->pdfPages().last().image.isNull());
        QCOMPARE(pdfChildItem(band, u"pdfCanvasPage_5"_s)->property("y").toDouble(),
                 PDFMarkupLogic::column(model->pdfQuickEdit()->state()->pdfPages(), canvas->width()).last().y());
    }
};

} // namespace PDFQuickEditOnModelTest

QTEST_MAIN(PDFQuickEditOnModelTest::tst_PDFQuickEditOnModel)
#include "tst_PDFQuickEditOnModel.moc"
