#include "PDFDocumentReader.h"

#include "PDFMarkGeometry.h"

#include <poppler-qt6.h>
#include <poppler-annotation.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFile>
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

} // namespace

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

QImage PDFDocumentReader::render(const QByteArray &source, const PDFEditedPage &page, double scale)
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
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    paintMarks(image, page, scale);
    return image;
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
                read.subtype = u"FreeText"_s;
                break;
            default:
                read.subtype = u"Other"_s;
                break;
            }
            // Poppler gives the rectangle as fractions of the page, y downward.
            const QRectF unit = annotation->boundary();
            read.bounds = QRectF(unit.left() * size.width(), (1 - unit.bottom()) * size.height(),
                                 unit.width() * size.width(), unit.height() * size.height());
            read.contents = annotation->contents();
            read.color = annotation->style().color();
            summary.annotations.append(read);
        }
    }
    return summary;
}
