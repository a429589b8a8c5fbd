#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"
#include "CorvaneServices/PDF/PDFEditDocument.h"
#include "CorvaneServices/PDF/PDFMarkGeometry.h"
#include "CorvaneServices/PDF/PDFQuickEditSession.h"

#include <QtCore/QFileInfo>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <QtGui/QPainter>

/// The PDF quick editor the views are handed in their tests, its state set from `fields` (the
/// state's property names). `openPages` opens a document of pages made here, read at once; each
/// page is rendered on the next turn of the event loop as a white page with dark lines of "text"
/// and its marks drawn over it, so the views' presses reach a real document. The file panel and
/// the writer never answer. `called` tells each operation by name, and "panel open",
/// "panel save <name>", "read <name>" and "write <name>" for what the feature asks of its
/// services; a read before openPages finds no document.
class PDFQuickEditFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(PDFQuickEditFeature *feature READ feature CONSTANT)
    Q_PROPERTY(PDFQuickEditState *state READ state CONSTANT)

public:
    PDFQuickEditFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_notifications(QDBusConnection(QStringLiteral("no-bus")))
        , m_feature(context(), PDFQuickEditServices{
              .choose = [this](FilePanel panel) -> QCoro::Task<std::optional<QUrl>> {
                  Q_EMIT called(panel.kind == FilePanel::Kind::open ? QStringLiteral("panel open")
                                                                    : QStringLiteral("panel save ") + panel.suggestedName);
                  co_await neverAnswered(m_context.clock);
                  co_return std::nullopt;
              },
              .read = [this](QString path) -> QCoro::Task<PDFDocumentReader::Opened> {
                  Q_EMIT called(QStringLiteral("read ") + QFileInfo(path).fileName());
                  PDFDocumentReader::Opened opened{PDFDocumentReader::Failure::none, m_document};
                  co_return opened;
              },
              .render = [](QByteArray, PDFEditedPage page, double scale,
                           QImage rendered) -> QCoro::Task<PDFDocumentReader::Layers> {
                  // Answered on the next turn of the event loop, as a worker would: never while
                  // the view is still evaluating the binding that asked.
                  co_await Async::sleep(0);
                  PDFDocumentReader::Layers layers{rendered.isNull() ? pageImage(page, scale) : rendered, {}};
                  layers.shown = layers.page.copy();
                  PDFDocumentReader::paintMarks(layers.shown, page, scale);
                  co_return layers;
              },
              .write = [this](std::shared_ptr<const PDFEditDocument>, QString path) -> QCoro::Task<bool> {
                  Q_EMIT called(QStringLiteral("write ") + QFileInfo(path).fileName());
                  co_await neverAnswered(m_context.clock);
                  co_return false;
              },
              .notifications = [this]() -> DesktopNotifications & { return m_notifications; },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~PDFQuickEditFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] PDFQuickEditFeature *feature() { return &m_feature; }
    [[nodiscard]] PDFQuickEditState *state() { return m_feature.state(); }

    /// Opens `name`, a document of the given pages, each [width, height, rotation] in points.
    Q_INVOKABLE void openPages(const QString &name, const QVariantList &pages)
    {
        m_document = std::make_shared<PDFEditDocument>();
        for (const QVariant &entry : pages) {
            const QVariantList page = entry.toList();
            auto made = std::make_shared<PDFEditedPage>();
            made->sourceIndex = int(m_document->pages.size());
            made->size = QSizeF(page.value(0).toDouble(), page.value(1).toDouble());
            made->rotation = page.value(2).toInt();
            m_document->pages.append(made);
        }
        m_feature.openPdf(QUrl::fromLocalFile(QStringLiteral("/fixtures/") + name));
    }

    /// The open document's pages as the source's page numbers from 1, in their order.
    Q_INVOKABLE QList<int> order() const
    {
        QList<int> numbers;
        if (m_document)
            for (const PDFPagePtr &page : m_document->pages)
                numbers.append(page->sourceIndex + 1);
        return numbers;
    }

    /// The marks of page `page`, each as {kind: "ink" or "text", bounds, points of its first
    /// path (page points, y up), color (#rrggbb), lineWidth, text, fontSize, bold}.
    Q_INVOKABLE QVariantList marks(int page) const
    {
        QVariantList found;
        if (!m_document || page < 0 || page >= m_document->pages.size())
            return found;
        for (const PDFMarkPtr &mark : m_document->pages[page]->marks) {
            QVariantList points;
            if (!mark->paths.isEmpty())
                for (const QPointF &point : mark->paths.first())
                    points.append(point + mark->bounds.topLeft());
            found.append(QVariantMap{
                {QStringLiteral("kind"), mark->kind == PDFMark::Kind::ink ? QStringLiteral("ink") : QStringLiteral("text")},
                {QStringLiteral("bounds"), mark->bounds},
                {QStringLiteral("points"), points},
                {QStringLiteral("color"), mark->color.name()},
                {QStringLiteral("lineWidth"), mark->lineWidth},
                {QStringLiteral("text"), mark->text},
                {QStringLiteral("fontSize"), mark->fontSize},
                {QStringLiteral("bold"), mark->bold},
            });
        }
        return found;
    }

    /// The colour (#rrggbb) of the ink named `name` on the editor's palette.
    Q_INVOKABLE QString inkColor(const QString &name) const
    {
        return PDFMarkGeometry::inkColor(name).value_or(QColor()).name();
    }

    /// Puts an ink mark with the frame x, y, width, height (page points, y up) on page `page`,
    /// as one the opened file had.
    Q_INVOKABLE void addMark(int page, double x, double y, double width, double height)
    {
        if (!m_document || page < 0 || page >= m_document->pages.size())
            return;
        auto mark = std::make_shared<PDFMark>();
        mark->bounds = QRectF(x, y, width, height);
        mark->paths = {QPolygonF({QPointF(0, 0), QPointF(width, height)})};
        mark->color = Qt::blue;
        mark->lineWidth = 3;
        m_document->pages[page]->marks.append(mark);
    }

    /// The pages the canvas last said it shows, {first, last, pixelsPerPoint}; last is -1 before
    /// it said.
    Q_INVOKABLE QVariantMap shownRange()
    {
        const PDFQuickEditSession &session = m_feature.pdfSession();
        return {{QStringLiteral("first"), session.firstShown},
                {QStringLiteral("last"), session.lastShown},
                {QStringLiteral("pixelsPerPoint"), session.pixelsPerPoint}};
    }

private:
    /// A white page, turned by its rotation, with a dark band of "text" across its top.
    static QImage pageImage(const PDFEditedPage &page, double scale)
    {
        const bool turned = page.rotation % 180 == 90;
        const QSizeF size = turned ? page.size.transposed() : page.size;
        QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        const int width = image.width();
        const int height = image.height();
        painter.fillRect(QRect(width / 10, height / 10, width * 8 / 10, height / 20), QColor(40, 40, 40));
        painter.fillRect(QRect(width / 10, height / 5, width * 6 / 10, height / 40), QColor(90, 90, 90));
        return image;
    }

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    std::shared_ptr<PDFEditDocument> m_document;
    DesktopNotifications m_notifications;
    PDFQuickEditFeature m_feature;
};

/// Makes the fixtures, as the singleton PDFQuickEditFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class PDFQuickEditFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE PDFQuickEditFeatureFixture *make(const QVariantMap &fields)
    {
        return new PDFQuickEditFeatureFixture(fields, this);
    }
};
