// Runs the PDF band's and editor's Quick Tests with `pdfFixtures` (page pictures QML cannot
// make) and `screenshotDirectory` (where pictures of the views are saved, when set).
#include "CorvaneFeatures/PDFQuickEdit/PDFShownPage.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include "QuickTestRegistration.h"

class PDFQuickEditFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A white page of `width` × `height` pixels with a dark band of "text" across its top.
    Q_INVOKABLE QVariant pageImage(int width, int height) const
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(QRect(width / 10, height / 10, width * 8 / 10, height / 20), QColor(40, 40, 40));
        painter.fillRect(QRect(width / 10, height / 5, width * 6 / 10, height / 40), QColor(90, 90, 90));
        return image;
    }
    /// Pages of a document as the model lays them out, from [width, height, rotation] triples
    /// (points), each with its picture at one pixel a point, turned; a fourth item false leaves
    /// a page without its picture, as one out of view.
    Q_INVOKABLE QVariant shownPages(const QVariantList &pages) const
    {
        QList<PDFShownPage> shown;
        for (const QVariant &entry : pages) {
            const QVariantList page = entry.toList();
            PDFShownPage item{page.value(0).toDouble(), page.value(1).toDouble(), page.value(2).toLongLong(), {}};
            if (page.size() < 4 || page.value(3).toBool()) {
                const bool turned = item.rotation % 180 == 90;
                item.image = pageImage(int(turned ? item.height : item.width), int(turned ? item.width : item.height))
                                 .value<QImage>();
            }
            shown.append(item);
        }
        return QVariant::fromValue(shown);
    }
};

class PDFQuickEditQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("pdfFixtures"), new PDFQuickEditFixtures(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(pdfQuickEdit, PDFQuickEditQuickSetup)
#include "PDFQuickEditQuickMain.moc"
