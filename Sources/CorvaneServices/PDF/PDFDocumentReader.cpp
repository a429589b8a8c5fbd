/*
 * Turns the bytes of a PDF into an editable document and draws its pages with their marks. Reading
 * goes from the file through the reader engine to one edited page per file page, with ink and
 * free-text annotations converted from poppler's unit square to page space. Rendering takes the
 * same source bytes back to the engine for the page's image and then paints the marks over it with
 * the same page geometry. The background variants run this work on the application's pool and hand
 * the result to the awaiting coroutine.
 */
#include "PDFDocumentReader.h"

#include "CorvanePlatform/Concurrency/ApplicationPool.h"
#include "CorvanePlatform/Core/EngineLibrary.h"
#include "PDFMarkGeometry.h"
#include "PDFReaderEngine.h"
#include "PDFTextBox.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <QtCore/QFile>
#include <QtCore/QFuture>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using FilePage = PDFReaderEngine::Page;
using FileAnnotation = PDFReaderEngine::Annotation;

// Can be null, which callers have to handle: readPages() answers unreadable and renderPage() a
// null image.
const PDFReaderEngine *engine()
{
    return EngineLibrary::engine<PDFReaderEngine>("pdfreader");
}

/// The file's pages as poppler reads them; unreadable when its engine cannot be loaded.
PDFReaderEngine::Outcome readPages(const QByteArray &data, QList<std::optional<FilePage>> &pages)
{
    const PDFReaderEngine *reader = engine();
    return reader ? reader->read(data, pages) : PDFReaderEngine::Outcome::unreadable;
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
void readMarks(const FilePage &filePage, PDFEditedPage &page)
{
    // Boundaries and ink points both come as fractions of the page as shown, so one transform
    // serves them all.
    const QTransform toPage = PDFDocumentReader::fromAnnotationSpace(page.size, page.rotation);
    for (const FileAnnotation &annotation : filePage.annotations) {
        auto mark = std::make_shared<PDFMark>();
        mark->bounds = toPage.mapRect(annotation.boundary);
        if (annotation.kind == FileAnnotation::Kind::ink) {
            mark->kind = PDFMark::Kind::ink;
            mark->color = annotation.color.isValid() ? annotation.color : QColor(Qt::black);
            // Opacity is kept as the colour's alpha, the place inkAnnotation() reads it from when
            // it writes the mark again.
            mark->color.setAlphaF(std::clamp(annotation.opacity, 0.0, 1.0));
            mark->lineWidth = annotation.width > 0 ? annotation.width : 1;
            for (const QList<QPointF> &path : annotation.inkPaths) {
                QPolygonF relative;
                // Points are stored relative to the corner of the bounds with the smallest x and
                // y, so moving a mark changes only its bounds. paintMarks() and the writer add
                // that corner back.
                for (const QPointF &point : path)
                    relative.append(toPage.map(point) - mark->bounds.topLeft());
                if (!relative.isEmpty())
                    mark->paths.append(relative);
            }
        } else if (annotation.kind == FileAnnotation::Kind::freeText) {
            mark->kind = PDFMark::Kind::freeText;
            mark->text = annotation.contents;
            mark->fontName = editorFont(annotation.fontFamily);
            mark->fontSize = annotation.fontSize > 0 ? annotation.fontSize : 12;
            mark->bold = annotation.bold;
            mark->italic = annotation.italic;
            mark->color = annotation.textColor.isValid() ? annotation.textColor : QColor(Qt::black);
        } else {
            // Drops the mark just made. As the kind is not listed in fileMarks either, the writer
            // leaves such annotations in place.
            continue;
        }
        // The same rectangle goes into fileBounds and fileMarks because the writer compares the
        // two for exact equality to tell which file annotation a mark came from. The entries also
        // have to stay in file order, since the writer falls back to order when no place matches.
        mark->fileBounds = mark->bounds;
        page.fileMarks.append({mark->kind, mark->bounds});
        page.marks.append(mark);
    }
}

} // namespace

// Maps the unit square of the page as shown to the page's unrotated space, by building the
// opposite way (page to image at scale 1, then divided by the shown size) and inverting it. A 200
// by 100 page turned by 90 is shown as 100 by 200, so unit x is stretched by 100 and unit y by 200
// before the turn is undone.
QTransform PDFDocumentReader::fromAnnotationSpace(QSizeF size, int fileRotation)
{
    // Adding 180 before the second remainder makes negative turns work: -90 and 270 both give 90.
    const bool turned = ((fileRotation % 180) + 180) % 180 == 90;
    const QSizeF shown = turned ? size.transposed() : size;
    // An empty size would divide by zero below; the identity is returned instead.
    if (shown.isEmpty())
        return {};
    const QTransform toUnit = PDFMarkGeometry::pageToImage(size, fileRotation, 1)
                              * QTransform::fromScale(1 / shown.width(), 1 / shown.height());
    return toUnit.inverted();
}

PDFDocumentReader::Opened PDFDocumentReader::read(const QString &path)
{
    QFile file(path);
    // The size is checked before readAll(), so a file over the limit is never loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > sizeLimit)
        return {Failure::unreadable, nullptr};
    return readData(file.readAll());
}

PDFDocumentReader::Opened PDFDocumentReader::readData(const QByteArray &data)
{
    QList<std::optional<FilePage>> pages;
    switch (readPages(data, pages)) {
    case PDFReaderEngine::Outcome::read: break;
    case PDFReaderEngine::Outcome::unreadable: return {Failure::unreadable, nullptr};
    case PDFReaderEngine::Outcome::locked: return {Failure::locked, nullptr};
    }
    if (pages.isEmpty())
        return {Failure::unreadable, nullptr};
    auto opened = std::make_shared<PDFEditDocument>();
    // The original bytes stay with the document: both rendering and writing start from them again.
    opened->source = data;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // One unreadable page refuses the whole document, so an opened one has an edited page for
        // every page of the file.
        if (!pages[i])
            return {Failure::unreadable, nullptr};
        auto edited = std::make_shared<PDFEditedPage>();
        edited->sourceIndex = int(i);
        edited->size = pages[i]->size;
        edited->rotation = pages[i]->rotation;
        readMarks(*pages[i], *edited);
        opened->pages.append(edited);
    }
    return {Failure::none, opened};
}

QCoro::Task<PDFDocumentReader::Opened> PDFDocumentReader::readInBackground(QString path)
{
    // The worker has its own copy of the path and does not depend on the coroutine's frame.
    QFuture<Opened> work = QtConcurrent::run(ApplicationPool::current(), [path] { return read(path); });
    Opened opened = co_await work;
    co_return opened;
}

namespace {

QImage renderPage(const QByteArray &source, const PDFEditedPage &page, double scale)
{
    const PDFReaderEngine *reader = engine();
    if (!reader)
        return {};
    // A PDF point is 1/72 inch, so scale 1 gives one pixel per point and scale 2 asks for 144 dots
    // per inch.
    const QImage image = reader->render(source, page.sourceIndex, page.rotation, 72.0 * scale);
    if (image.isNull())
        return {};
    // Premultiplied ARGB is a format QPainter can draw on, which paintMarks() needs.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage PDFDocumentReader::render(const QByteArray &source, const PDFEditedPage &page, double scale)
{
    QImage image = renderPage(source, page, scale);
    // QPainter cannot paint on a null image, so a failed render is returned as it is.
    if (!image.isNull())
        paintMarks(image, page, scale);
    return image;
}

QCoro::Task<PDFDocumentReader::Layers> PDFDocumentReader::renderLayersInBackground(QByteArray source,
                                                                                  PDFEditedPage page, double scale,
                                                                                  QImage rendered)
{
    QFuture<Layers> work = QtConcurrent::run(ApplicationPool::current(), [source, page, scale, rendered] {
        // A page image passed in saves loading and rendering the PDF again. It has to come from
        // the same page, rotation and scale, or the marks land in the wrong place.
        Layers layers{rendered.isNull() ? renderPage(source, page, scale) : rendered, {}};
        if (layers.page.isNull())
            return layers;
        // The marks go onto a copy, so the page layer stays as it came and can be passed in again
        // as `rendered` when only the marks change.
        layers.shown = layers.page.copy();
        paintMarks(layers.shown, page, scale);
        return layers;
    });
    Layers layers = co_await work;
    co_return layers;
}

QCoro::Task<QImage> PDFDocumentReader::renderInBackground(QByteArray source, PDFEditedPage page, double scale)
{
    QFuture<QImage> work = QtConcurrent::run(ApplicationPool::current(),
        [source, page, scale] { return render(source, page, scale); });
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
            // Qt applies the left transform first: points move from the mark's corner into page
            // space, then into the image. The pen is scaled as well, so a width of 2 at scale 3 is
            // drawn 6 pixels wide.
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
        // Page y grows upward, so bounds.bottom(), the larger y, is the visual top. For a box from
        // y 100 to 120, text at local y 0 lies at 120 and at local y 5 at 115.
        PDFTextBox(*mark).draw(painter);
    }
}

// Reads the file's own annotations, notes and other kinds included, without making marks of them.
// Data that cannot be read gives a summary with `readable` still unset.
PDFDocumentReader::Summary PDFDocumentReader::summarize(const QByteArray &data)
{
    Summary summary;
    QList<std::optional<FilePage>> pages;
    if (readPages(data, pages) != PDFReaderEngine::Outcome::read)
        return summary;
    summary.readable = true;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Unlike readData(), an unreadable page is only skipped: it adds no size or rotation,
        // while `read.page` keeps counting by the file's index.
        if (!pages[i])
            continue;
        const FilePage &page = *pages[i];
        summary.pageSizes.append(page.size);
        summary.rotations.append(page.rotation);
        const QTransform toPage = fromAnnotationSpace(page.size, page.rotation);
        for (const FileAnnotation &annotation : page.annotations) {
            Annotation read;
            read.page = int(i);
            switch (annotation.kind) {
            case FileAnnotation::Kind::ink:
                read.subtype = u"Ink"_s;
                read.inkPathCount = int(annotation.inkPaths.size());
                break;
            case FileAnnotation::Kind::freeText: read.subtype = u"FreeText"_s; break;
            case FileAnnotation::Kind::note: read.subtype = u"Text"_s; break;
            case FileAnnotation::Kind::other: read.subtype = u"Other"_s; break;
            }
            read.bounds = toPage.mapRect(annotation.boundary);
            read.contents = annotation.contents;
            // This is the annotation's style colour; for free text it is not the text colour that
            // readMarks() uses.
            read.color = annotation.color;
            summary.annotations.append(read);
        }
    }
    return summary;
}
