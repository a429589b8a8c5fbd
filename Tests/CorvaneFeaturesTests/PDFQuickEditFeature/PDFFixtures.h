#pragma once

// Small PDFs made by the tests themselves: pages of given sizes, each with its number written
// large, so page order and rotation can be checked after a round trip.
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

namespace PDFFixtures {

inline QByteArray pages(const QList<QSizeF> &sizes)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (sizes.isEmpty())
        return {};
    writer.setPageSize(QPageSize(sizes.first(), QPageSize::Point));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(sizes[i], QPageSize::Point));
            writer.newPage();
        }
        QFont font = painter.font();
        font.setPixelSize(40);
        painter.setFont(font);
        painter.drawText(QRectF(20, 20, 200, 60), QString::number(i + 1));
    }
    painter.end();
    return bytes;
}

inline QByteArray pages(int count)
{
    return pages(QList<QSizeF>(count, QSizeF(300, 400)));
}

/// A PDF with every page at its own width, so a page is known by its width: 301, 302, ...
inline QByteArray numberedPages(int count)
{
    QList<QSizeF> sizes;
    for (int i = 0; i < count; ++i)
        sizes.append(QSizeF(301 + i, 400));
    return pages(sizes);
}

/// A PDF of the given objects (object n is objects[n - 1]; the first is the catalog).
inline QByteArray fromObjects(const QList<QByteArray> &objects)
{
    QByteArray pdf("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

/// A one-page PDF (300 × 400 points) as another program would leave it: a blue ink stroke at
/// [40 50 140 80], a free-text box at [60 200 280 240] and a link at [10 300 100 320].
inline QByteArray annotated()
{
    return fromObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 4 0 R /Annots [5 0 R 6 0 R 7 0 R] >>",
        "<< /Length 3 >>\nstream\nq Q\nendstream",
        "<< /Type /Annot /Subtype /Ink /Rect [40 50 140 80] /InkList [[45 55 90 70 135 75]] /C [0 0 1]"
        " /BS << /W 3 >> /F 4 >>",
        "<< /Type /Annot /Subtype /FreeText /Rect [60 200 280 240] /Contents (Hello) /DA (/Helv 12 Tf 0 0 0 rg)"
        " /F 4 >>",
        "<< /Type /Annot /Subtype /Link /Rect [10 300 100 320] /Border [0 0 0]"
        " /A << /S /URI /URI (https://example.com/) >> >>",
    });
}

/// One empty page of 300 × 400 points.
inline QByteArray blank()
{
    return fromObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 4 0 R >>",
        "<< /Length 3 >>\nstream\nq Q\nendstream",
    });
}

/// A one-page PDF (300 × 400 points) with a free-text box of `contents` (any script: written
/// as UTF-16) at [40 300 260 339.6] in 18-point blue type.
inline QByteArray freeText(const QString &contents)
{
    QByteArray utf16("FEFF");
    for (const QChar c : contents)
        utf16 += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return fromObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 4 0 R /Annots [5 0 R] >>",
        "<< /Length 3 >>\nstream\nq Q\nendstream",
        "<< /Type /Annot /Subtype /FreeText /Rect [40 300 260 339.6] /Contents <" + utf16
            + "> /DA (/Helv 18 Tf 0 0 1 rg) /F 4 >>",
    });
}

/// Two pages whose second is shown through a crop box away from the origin: page 1 is 300 × 400
/// points; page 2 is 500 × 700 with the crop box [100 150 400 550] (300 × 400 as shown), a grey
/// square filling [300 450 320 470] and a blue ink stroke at [140 200 240 230] (in the space of
/// the page as shown: the square at (200, 300), the stroke at [40 50 100 30]).
inline QByteArray offsetCrop()
{
    const QByteArray square("0.5 g 300 450 20 20 re f\n");
    return fromObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 4 0 R >>",
        "<< /Length 3 >>\nstream\nq Q\nendstream",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 700] /CropBox [100 150 400 550] /Contents 6 0 R"
        " /Annots [7 0 R] >>",
        "<< /Length " + QByteArray::number(square.size()) + " >>\nstream\n" + square + "endstream",
        "<< /Type /Annot /Subtype /Ink /Rect [140 200 240 230] /InkList [[145 205 190 220 235 225]] /C [0 0 1]"
        " /BS << /W 3 >> /F 4 >>",
    });
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace PDFFixtures
