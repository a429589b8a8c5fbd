#pragma once

// A page of a written PDF as poppler, the PDF reader, shows it to anyone who opens the file:
// its text (annotation appearances included), where each word lies, its fonts and its picture.
#include <poppler-qt6.h>

#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <memory>

namespace PDFReadBack {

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
    read.text = page->text(QRectF());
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

} // namespace PDFReadBack
