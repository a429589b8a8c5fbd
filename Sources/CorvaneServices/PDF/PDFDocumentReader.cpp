#include "PDFDocumentReader.h"

#include "PDFMarkGeometry.h"

#include <poppler-qt6.h>
#include <poppler-annotation.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFile>
#include <algorithm>
#include <QtCore/QFuture>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

int degreesOf(Poppler::Page::Orientation orientation)
{
    switch (orientation) {
    case Poppler::Page::Landscape: return 90;
    case Poppler::Page::UpsideDown: return 180;
    case Poppler::Page::Seascape: return 270;
    case Poppler::Page::Portrait: break;
    }
    return 0;
}

Poppler::Page::Rotation popplerRotation(int degrees)
{
    switch (((degrees % 360) + 360) % 360) {
    case 90: return Poppler::Page::Rotate90;
    case 180: return Poppler::Page::Rotate180;
    case 270: return Poppler::Page::Rotate270;
    default: return Poppler::Page::Rotate0;
    }
}

/// The page's size before its own rotation: poppler gives it as shown.
QSizeF unrotatedSize(const Poppler::Page &page)
{
    const QSizeF shown = page.pageSizeF();
    return degreesOf(page.orientation()) % 180 == 0 ? shown : shown.transposed();
}

std::unique_ptr<Poppler::Document> load(const QByteArray &data)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(data);
    return document;
}

QString baseFamily(const QString &fontName)
{
    if (fontName == "Times New Roman"_L1)
        return u"Liberation Serif"_s;
    if (fontName == "Menlo"_L1)
        return u"Liberation Mono"_s;
    return u"Liberation Sans"_s;
}

/// A font name of the file as one of the editor's three families.
QString editorFont(const QString &family)
{
    if (family.contains("Times"_L1, Qt::CaseInsensitive) || family.contains("Serif"_L1, Qt::CaseInsensitive))
        return u"Times New Roman"_s;
    if (family.contains("Courier"_L1, Qt::CaseInsensitive) || family.contains("Mono"_L1, Qt::CaseInsensitive))
        return u"Menlo"_s;
    return u"Helvetica"_s;
}

/// The ink and free-text annotations of the file's page become marks of the edited page, so
/// they are selected, moved, resized and deleted like the marks made here. Other kinds (links,
/// notes, form fields, text markup) stay in the file as they are and are never marks.
void readMarks(const Poppler::Page &popplerPage, PDFEditedPage &page)
{
    const QTransform toPage = PDFDocumentReader::fromAnnotationSpace(page.size, page.rotation);
    for (const std::unique_ptr<Poppler::Annotation> &annotation : popplerPage.annotations()) {
        auto mark = std::make_shared<PDFMark>();
        const Poppler::Annotation::Style style = annotation->style();
        mark->bounds = toPage.mapRect(annotation->boundary());
        if (annotation->subType() == Poppler::Annotation::AInk) {
            const auto *ink = static_cast<const Poppler::InkAnnotation *>(annotation.get());
            mark->kind = PDFMark::Kind::ink;
            mark->color = style.color().isValid() ? style.color() : QColor(Qt::black);
            mark->color.setAlphaF(std::clamp(style.opacity(), 0.0, 1.0));
            mark->lineWidth = style.width() > 0 ? style.width() : 1;
            for (const QList<QPointF> &path : ink->inkPaths()) {
                QPolygonF relative;
                for (const QPointF &point : path)
                    relative.append(toPage.map(point) - mark->bounds.topLeft());
                if (!relative.isEmpty())
                    mark->paths.append(relative);
            }
        } else if (annotation->subType() == Poppler::Annotation::AText) {
            const auto *text = static_cast<const Poppler::TextAnnotation *>(annotation.get());
            // A linked text annotation is a note, not text on the page.
            if (text->textType() != Poppler::TextAnnotation::InPlace)
                continue;
            mark->kind = PDFMark::Kind::freeText;
            mark->text = text->contents();
            const QFont font = text->textFont();
            mark->fontName = editorFont(font.family());
            mark->fontSize = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
            mark->bold = font.bold();
            mark->italic = font.italic();
            mark->color = text->textColor().isValid() ? text->textColor() : QColor(Qt::black);
        } else {
            continue;
        }
        mark->fileBounds = mark->bounds;
        page.fileMarks.append({mark->kind, mark->bounds});
        page.marks.append(mark);
    }
}

} // namespace

QTransform PDFDocumentReader::fromAnnotationSpace(QSizeF size, int fileRotation)
{
    const bool turned = ((fileRotation % 180) + 180) % 180 == 90;
    const QSizeF shown = turned ? size.transposed() : size;
    if (shown.isEmpty())
        return {};
    const QTransform toUnit = PDFMarkGeometry::pageToImage(size, fileRotation, 1)
                              * QTransform::fromScale(1 / shown.width(), 1 / shown.height());
    return toUnit.inverted();
}

PDFDocumentReader::Opened PDFDocumentReader::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > sizeLimit)
        return {Failure::unreadable, nullptr};
    return readData(file.readAll());
}

PDFDocumentReader::Opened PDFDocumentReader::readData(const QByteArray &data)
{
    const std::unique_ptr<Poppler::Document> document = load(data);
    if (!document)
        return {Failure::unreadable, nullptr};
    if (document->isLocked())
        return {Failure::locked, nullptr};
    const int count = document->numPages();
    if (count < 1)
        return {Failure::unreadable, nullptr};
    auto opened = std::make_shared<PDFEditDocument>();
    opened->source = data;
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page)
            return {Failure::unreadable, nullptr};
        auto edited = std::make_shared<PDFEditedPage>();
        edited->sourceIndex = i;
        edited->size = unrotatedSize(*page);
        edited->rotation = degreesOf(page->orientation());
        readMarks(*page, *edited);
        opened->pages.append(edited);
    }
    return {Failure::none, opened};
}

QCoro::Task<PDFDocumentReader::Opened> PDFDocumentReader::readInBackground(QString path)
{
    QFuture<Opened> work = QtConcurrent::run([path] { return read(path); });
    Opened opened = co_await work;
    co_return opened;
}

namespace {

QImage renderPage(const QByteArray &source, const PDFEditedPage &page, double scale)
{
    const std::unique_ptr<Poppler::Document> document = load(source);
    if (!document || document->isLocked())
        return {};
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const std::unique_ptr<Poppler::Page> popplerPage = document->page(page.sourceIndex);
    if (!popplerPage)
        return {};
    // Poppler turns the page by its own rotation and then by the one asked for.
    const int extra = page.rotation - degreesOf(popplerPage->orientation());
    const double dpi = 72.0 * scale;
    QImage image = popplerPage->renderToImage(dpi, dpi, -1, -1, -1, -1, popplerRotation(extra));
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage PDFDocumentReader::render(const QByteArray &source, const PDFEditedPage &page, double scale)
{
    QImage image = renderPage(source, page, scale);
    if (!image.isNull())
        paintMarks(image, page, scale);
    return image;
}

QCoro::Task<PDFDocumentReader::Layers> PDFDocumentReader::renderLayersInBackground(QByteArray source,
                                                                                  PDFEditedPage page, double scale,
                                                                                  QImage rendered)
{
    QFuture<Layers> work = QtConcurrent::run([source, page, scale, rendered] {
        Layers layers{rendered.isNull() ? renderPage(source, page, scale) : rendered, {}};
        if (layers.page.isNull())
            return layers;
        layers.shown = layers.page.copy();
        paintMarks(layers.shown, page, scale);
        return layers;
    });
    Layers layers = co_await work;
    co_return layers;
}

QCoro::Task<QImage> PDFDocumentReader::renderInBackground(QByteArray source, PDFEditedPage page, double scale)
{
    QFuture<QImage> work = QtConcurrent::run([source, page, scale] { return render(source, page, scale); });
    QImage image = co_await work;
    co_return image;
}

void PDFDocumentReader::paintMarks(QImage &image, const PDFEditedPage &page, double scale)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toImage = PDFMarkGeometry::pageToImage(page.size, page.rotation, scale);
    for (const PDFMarkPtr &mark : page.marks) {
        if (mark->kind == PDFMark::Kind::ink) {
            painter.setTransform(QTransform::fromTranslate(mark->bounds.x(), mark->bounds.y()) * toImage);
            QPen pen(mark->color, mark->lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            for (const QPolygonF &path : mark->paths)
                painter.drawPolyline(path);
            continue;
        }
        // Text reads downward from the box's top left: flip page space's y there.
        painter.setTransform(QTransform(1, 0, 0, -1, mark->bounds.left(), mark->bounds.bottom()) * toImage);
        QFont font(baseFamily(mark->fontName));
        font.setPixelSize(std::max(1, qRound(mark->fontSize)));
        font.setBold(mark->bold);
        font.setItalic(mark->italic);
        painter.setFont(font);
        painter.setPen(mark->color);
        painter.drawText(QRectF(QPointF(0, 0), mark->bounds.size()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         mark->text);
    }
}

PDFDocumentReader::Summary PDFDocumentReader::summarize(const QByteArray &data)
{
    Summary summary;
    const std::unique_ptr<Poppler::Document> document = load(data);
    if (!document || document->isLocked())
        return summary;
    summary.readable = true;
    for (int i = 0; i < document->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page)
            continue;
        const QSizeF size = unrotatedSize(*page);
        summary.pageSizes.append(size);
        summary.rotations.append(degreesOf(page->orientation()));
        for (const std::unique_ptr<Poppler::Annotation> &annotation : page->annotations()) {
            Annotation read;
            read.page = i;
            switch (annotation->subType()) {
            case Poppler::Annotation::AInk: {
                read.subtype = u"Ink"_s;
                read.inkPathCount = int(static_cast<Poppler::InkAnnotation *>(annotation.get())->inkPaths().size());
                break;
            }
            case Poppler::Annotation::AText:
                read.subtype = static_cast<Poppler::TextAnnotation *>(annotation.get())->textType()
                                       == Poppler::TextAnnotation::InPlace
                                   ? u"FreeText"_s
                                   : u"Text"_s;
                break;
            default:
                read.subtype = u"Other"_s;
                break;
            }
            read.bounds = fromAnnotationSpace(size, degreesOf(page->orientation())).mapRect(annotation->boundary());
            read.contents = annotation->contents();
            read.color = annotation->style().color();
            summary.annotations.append(read);
        }
    }
    return summary;
}
