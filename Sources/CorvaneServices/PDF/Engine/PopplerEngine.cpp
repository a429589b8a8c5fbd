/*
 * Loads a PDF from bytes in memory with poppler and gives back either plain page data or the image
 * of one page. Reading turns each page into its size before rotation, its own rotation and its
 * annotations; rendering works out how far poppler still has to turn a page to reach the rotation
 * wanted. Both load the document afresh from the bytes, so they share no state and can be called
 * in either order.
 */
#include "CorvanePlatform/Core/EngineLibrary.h"
#include "CorvaneServices/PDF/PDFReaderEngine.h"

#include <poppler-annotation.h>
#include <poppler-qt6.h>

#include <QtGui/QFont>

#include <algorithm>
#include <memory>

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

// Brings the angle into 0 to 359 first, because render() passes a difference that can be negative:
// -90 % 360 stays -90 in C++, and adding 360 gives 270. An angle that is no quarter turn counts as
// no turn.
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

PDFReaderEngine::Annotation annotationOf(const Poppler::Annotation &annotation)
{
    using Kind = PDFReaderEngine::Annotation::Kind;
    PDFReaderEngine::Annotation read;
    const Poppler::Annotation::Style style = annotation.style();
    read.boundary = annotation.boundary();
    read.contents = annotation.contents();
    read.color = style.color();
    read.opacity = style.opacity();
    read.width = style.width();
    if (annotation.subType() == Poppler::Annotation::AInk) {
        read.kind = Kind::ink;
        read.inkPaths = static_cast<const Poppler::InkAnnotation &>(annotation).inkPaths();
    } else if (annotation.subType() == Poppler::Annotation::AText) {
        const auto &text = static_cast<const Poppler::TextAnnotation &>(annotation);
        // Text that is not written in place is a note: it returns with the common fields only, its
        // font left unread.
        if (text.textType() != Poppler::TextAnnotation::InPlace) {
            read.kind = Kind::note;
            return read;
        }
        read.kind = Kind::freeText;
        const QFont font = text.textFont();
        read.fontFamily = font.family();
        // QFont reports -1 for a size set in pixels; it becomes 0 here, which readMarks() replaces
        // with 12.
        read.fontSize = std::max(0.0, font.pointSizeF());
        read.bold = font.bold();
        read.italic = font.italic();
        read.textColor = text.textColor();
    }
    return read;
}

class PopplerEngine final : public PDFReaderEngine
{
public:
    Outcome read(const QByteArray &data, QList<std::optional<Page>> &pages) const override;
    QImage render(const QByteArray &data, int index, int rotation, double dotsPerInch) const override;
};

} // namespace

CORVANE_ENGINE(PopplerEngine)

PDFReaderEngine::Outcome PopplerEngine::read(const QByteArray &data, QList<std::optional<Page>> &pages) const
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(data);
    if (!document)
        return Outcome::unreadable;
    if (document->isLocked())
        return Outcome::locked;
    const int count = document->numPages();
    // Cleared only once the document is open and unlocked, so a failed read leaves the caller's
    // list as it was.
    pages.clear();
    pages.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<Poppler::Page> page = document->page(i);
        if (!page) {
            // The empty entry keeps each list index equal to the page's index in the file, which
            // becomes its sourceIndex.
            pages.append(std::nullopt);
            continue;
        }
        Page read;
        read.size = unrotatedSize(*page);
        read.rotation = degreesOf(page->orientation());
        for (const std::unique_ptr<Poppler::Annotation> &annotation : page->annotations())
            read.annotations.append(annotationOf(*annotation));
        pages.append(std::move(read));
    }
    return Outcome::read;
}

QImage PopplerEngine::render(const QByteArray &data, int index, int rotation, double dotsPerInch) const
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(data);
    if (!document || document->isLocked())
        return {};
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const std::unique_ptr<Poppler::Page> page = document->page(index);
    if (!page)
        return {};
    // Poppler turns the page by its own rotation and then by the one asked for.
    const int extra = rotation - degreesOf(page->orientation());
    // A page with its own 90 and a wanted 0 gives -90, so 270: together a full circle. The four -1
    // ask for the whole page.
    return page->renderToImage(dotsPerInch, dotsPerInch, -1, -1, -1, -1, popplerRotation(extra));
}
