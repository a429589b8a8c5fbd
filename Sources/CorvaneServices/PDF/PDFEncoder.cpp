// Built as C++17: qpdf 11.3's JSON header does not compile as C++20 under clang (a vector of
// its own incomplete class), so the qpdf calls live here, apart from the coroutines.
#include "PDFEncoder.h"

// The shared pointers of qpdf 12, not its old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QtCore/QLoggingCategory>
#include <QtCore/QStringList>

#include <exception>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPDFWriter, "corvane.pdf.writer")

namespace {

QString number(double value)
{
    return QString::number(value, 'f', 3);
}

std::string rectText(const QRectF &rect)
{
    return u"[%1 %2 %3 %4]"_s.arg(number(rect.left()), number(rect.top()), number(rect.right()), number(rect.bottom()))
        .toStdString();
}

std::string colorText(const QColor &color)
{
    return u"%1 %2 %3"_s.arg(number(color.redF()), number(color.greenF()), number(color.blueF())).toStdString();
}

/// One of the standard fonts every PDF reader has, for the chosen family and face.
std::string standardFont(const PDFMark &mark)
{
    if (mark.fontName == "Times New Roman"_L1) {
        if (mark.bold && mark.italic)
            return "/Times-BoldItalic";
        if (mark.bold)
            return "/Times-Bold";
        return mark.italic ? "/Times-Italic" : "/Times-Roman";
    }
    const std::string family = mark.fontName == "Menlo"_L1 ? "/Courier" : "/Helvetica";
    if (mark.bold && mark.italic)
        return family + "-BoldOblique";
    if (mark.bold)
        return family + "-Bold";
    return mark.italic ? family + "-Oblique" : family;
}

/// A PDF literal string of Latin-1 text (what the standard fonts' encoding holds).
std::string literal(const QString &text)
{
    std::string out = "(";
    for (const QChar c : text) {
        const ushort code = c.unicode();
        const char byte = code < 256 ? char(code) : '?';
        if (byte == '(' || byte == ')' || byte == '\\')
            out += '\\';
        out += byte;
    }
    out += ')';
    return out;
}

QPDFObjectHandle appearance(QPDF &pdf, const PDFMark &mark, const std::string &content,
                            QPDFObjectHandle resources)
{
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, content);
    QPDFObjectHandle dict = stream.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey("/BBox", QPDFObjectHandle::parse(rectText(mark.bounds)));
    dict.replaceKey("/Resources", resources);
    return stream;
}

QPDFObjectHandle inkAnnotation(QPDF &pdf, const PDFMark &mark)
{
    std::string content = "q /GS0 gs " + colorText(mark.color) + " RG " + number(mark.lineWidth).toStdString()
                          + " w 1 J 1 j\n";
    std::string inkList = "[";
    for (const QPolygonF &path : mark.paths) {
        inkList += "[";
        for (qsizetype i = 0; i < path.size(); ++i) {
            const QPointF point = path[i] + mark.bounds.topLeft();
            const std::string xy = number(point.x()).toStdString() + " " + number(point.y()).toStdString();
            inkList += xy + " ";
            content += xy + (i == 0 ? " m\n" : " l\n");
        }
        inkList += "]";
    }
    inkList += "]";
    content += "S Q\n";
    const std::string alpha = number(mark.color.alphaF()).toStdString();
    QPDFObjectHandle resources = QPDFObjectHandle::parse("<< /ExtGState << /GS0 << /CA " + alpha + " >> >> >>");
    QPDFObjectHandle annotation = QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Ink /F 4 /Rect " + rectText(mark.bounds) + " /C [" + colorText(mark.color)
        + "] /CA " + alpha + " /BS << /W " + number(mark.lineWidth).toStdString() + " >> /InkList " + inkList + " >>");
    QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
    ap.replaceKey("/N", appearance(pdf, mark, content, resources));
    annotation.replaceKey("/AP", ap);
    return annotation;
}

QPDFObjectHandle textAnnotation(QPDF &pdf, const PDFMark &mark)
{
    const std::string font = standardFont(mark);
    const std::string size = number(mark.fontSize).toStdString();
    const std::string color = colorText(mark.color);
    // Lines as typed, from the box's top downward.
    std::string content = "BT /F1 " + size + " Tf " + color + " rg\n";
    const double leading = mark.fontSize * 1.2;
    const QStringList lines = mark.text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double y = mark.bounds.bottom() - mark.fontSize - i * leading;
        if (y < mark.bounds.top())
            break;
        content += "1 0 0 1 " + number(mark.bounds.left()).toStdString() + " " + number(y).toStdString() + " Tm "
                   + literal(lines[i]) + " Tj\n";
    }
    content += "ET\n";
    QPDFObjectHandle resources = QPDFObjectHandle::parse("<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont "
                                                         + font + " /Encoding /WinAnsiEncoding >> >> >>");
    QPDFObjectHandle annotation = QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /FreeText /F 4 /Rect " + rectText(mark.bounds) + " /BS << /W 0 >> /DA ("
        + font.substr(1) + " " + size + " Tf " + color + " rg) >>");
    // The resources name the font /F1; the default appearance names it by its own name.
    annotation.replaceKey("/DA", QPDFObjectHandle::newString("/F1 " + size + " Tf " + color + " rg"));
    annotation.replaceKey("/DR", resources);
    annotation.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(mark.text.toStdString()));
    annotation.replaceKey("/C", QPDFObjectHandle::parse("[" + color + "]"));
    QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
    ap.replaceKey("/N", appearance(pdf, mark, content, resources));
    annotation.replaceKey("/AP", ap);
    return annotation;
}

} // namespace

QByteArray PDFEncoder::encode(const PDFEditDocument &document)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("edited.pdf", document.source.constData(), size_t(document.source.size()));
        pdf.pushInheritedAttributesToPage();
        const std::vector<QPDFObjectHandle> source = pdf.getAllPages();
        for (const QPDFObjectHandle &page : source)
            pdf.removePage(page);
        for (const PDFPagePtr &edited : document.pages) {
            if (edited->sourceIndex < 0 || size_t(edited->sourceIndex) >= source.size())
                return {};
            QPDFObjectHandle page = source[size_t(edited->sourceIndex)];
            page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(edited->rotation));
            if (!edited->marks.isEmpty()) {
                QPDFObjectHandle annots = page.getKey("/Annots");
                if (!annots.isArray()) {
                    annots = QPDFObjectHandle::newArray();
                    page.replaceKey("/Annots", annots);
                }
                for (const PDFMarkPtr &mark : edited->marks) {
                    QPDFObjectHandle annotation = mark->kind == PDFMark::Kind::ink ? inkAnnotation(pdf, *mark)
                                                                                  : textAnnotation(pdf, *mark);
                    annotation.replaceKey("/P", page);
                    annots.appendItem(pdf.makeIndirectObject(annotation));
                }
            }
            pdf.addPage(page, false);
        }
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception &error) {
        qCWarning(lcPDFWriter, "cannot write the edited PDF: %s", error.what());
        return {};
    }
}

