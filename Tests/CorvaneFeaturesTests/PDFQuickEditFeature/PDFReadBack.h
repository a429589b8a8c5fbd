#pragma once

// A page of a written PDF as poppler, the PDF reader, shows it to anyone who opens the file:
// its text (annotation appearances included), where each word lies, its fonts and its picture.
#include <poppler-qt6.h>

#include <QtCore/QRectF>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <memory>

namespace PDFReadBack {

using namespace Qt::StringLiterals;

struct Page {
    bool readable = false;
    QString text;
    /// Each word's box in the space of the page as shown (points, y up).
    QList<QRectF> words;
    /// The fonts of the document, each with whether it is embedded.
    QList<std::pair<QString, bool>> fonts;
    QImage image;
};

inline Page page(const QByteArray &pdf, int index, double dotsPerInch = 144)
{
    Page read;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
    if (!document || document->isLocked())
        return read;
    const std::unique_ptr<Poppler::Page> page = document->page(index);
    if (!page)
        return read;
    read.readable = true;
    // The whole page as shown, named: without a rectangle poppler reads its crop box's
    // place in the file as if it were the page's own.
    read.text = page->text(QRectF(QPointF(0, 0), page->pageSizeF()));
    const double height = page->pageSizeF().height();
    for (const std::unique_ptr<Poppler::TextBox> &box : page->textList()) {
        const QRectF down = box->boundingBox();
        read.words.append(QRectF(down.left(), height - down.bottom(), down.width(), down.height()));
    }
    for (const Poppler::FontInfo &font : document->fonts())
        read.fonts.append({font.name(), font.isEmbedded()});
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    read.image = page->renderToImage(dotsPerInch, dotsPerInch);
    return read;
}

/// Text as a reader hands it on: bidirectional marks left out, presentation forms (the shaped
/// Arabic letters) as the letters they show, white space as single spaces.
inline QString plain(QString text)
{
    text.remove(QRegularExpression(u"[\u202A-\u202E\u2066-\u2069]"_s));
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

} // namespace PDFReadBack
