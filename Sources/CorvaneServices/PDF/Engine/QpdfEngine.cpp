// Built as C++17: qpdf 11.3's JSON header does not compile as C++20 under clang (a vector of
// its own incomplete class), so the qpdf calls live here, apart from the coroutines.
#include "CorvanePlatform/Core/EngineLibrary.h"
#include "CorvaneServices/PDF/PDFWriterEngine.h"

// The shared pointers of qpdf 12, not its old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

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

std::optional<PDFMark::Kind> markKind(QPDFObjectHandle annotation)
{
    if (!annotation.isDictionary() || !annotation.getKey("/Subtype").isName())
        return std::nullopt;
    const std::string subtype = annotation.getKey("/Subtype").getName();
    if (subtype == "/Ink")
        return PDFMark::Kind::ink;
    if (subtype == "/FreeText")
        return PDFMark::Kind::freeText;
    return std::nullopt;
}

std::optional<QRectF> rectOf(QPDFObjectHandle annotation)
{
    QPDFObjectHandle rect = annotation.getKey("/Rect");
    if (!rect.isArray() || rect.getArrayNItems() != 4)
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        QPDFObjectHandle item = rect.getArrayItem(i);
        if (!item.isNumber())
            return std::nullopt;
        v[i] = item.getNumericValue();
    }
    return QRectF(QPointF(std::min(v[0], v[2]), std::min(v[1], v[3])), QPointF(std::max(v[0], v[2]), std::max(v[1], v[3])));
}

bool near(const QRectF &a, const QRectF &b)
{
    constexpr double tolerance = 0.5;
    return std::abs(a.left() - b.left()) < tolerance && std::abs(a.top() - b.top()) < tolerance
           && std::abs(a.right() - b.right()) < tolerance && std::abs(a.bottom() - b.bottom()) < tolerance;
}

/// The page's annotations after editing: each ink or text annotation the file had is written
/// once. One still where the file had it stays the file's own; a moved, resized or new mark is
/// written afresh, and one deleted is left out (with its pop-up). Other annotations stay.
void writeMarks(QPDF &pdf, QPDFObjectHandle page, const PDFEditedPage &edited)
{
    QPDFObjectHandle annots = page.getKey("/Annots");
    const int count = annots.isArray() ? annots.getArrayNItems() : 0;
    std::vector<std::optional<PDFMark::Kind>> kinds(static_cast<size_t>(count));
    std::vector<std::optional<QRectF>> rects(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        kinds[size_t(i)] = markKind(annots.getArrayItem(i));
        rects[size_t(i)] = rectOf(annots.getArrayItem(i));
    }
    // Which of the file's annotations each mark read from the file was: by place, else by order.
    std::vector<bool> claimed(size_t(count), false);
    std::vector<int> entryOf(size_t(edited.fileMarks.size()), -1);
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype m = 0; m < edited.fileMarks.size(); ++m) {
            if (entryOf[size_t(m)] >= 0)
                continue;
            const auto &[kind, bounds] = edited.fileMarks[m];
            for (int i = 0; i < count; ++i) {
                if (claimed[size_t(i)] || kinds[size_t(i)] != kind)
                    continue;
                if (pass == 0 && !(rects[size_t(i)] && near(*rects[size_t(i)], bounds)))
                    continue;
                claimed[size_t(i)] = true;
                entryOf[size_t(m)] = i;
                break;
            }
        }
    }
    std::vector<bool> kept(size_t(count), false);
    std::vector<bool> usedFileMark(size_t(edited.fileMarks.size()), false);
    QList<PDFMarkPtr> fresh;
    for (const PDFMarkPtr &mark : edited.marks) {
        int entry = -1;
        if (mark->fileBounds && near(mark->bounds, *mark->fileBounds)) {
            for (qsizetype m = 0; m < edited.fileMarks.size(); ++m) {
                if (!usedFileMark[size_t(m)] && edited.fileMarks[m].first == mark->kind
                    && edited.fileMarks[m].second == *mark->fileBounds && entryOf[size_t(m)] >= 0) {
                    usedFileMark[size_t(m)] = true;
                    entry = entryOf[size_t(m)];
                    break;
                }
            }
        }
        if (entry >= 0)
            kept[size_t(entry)] = true;
        else
            fresh.append(mark);
    }
    std::vector<QPDFObjGen> dropped;
    for (int i = 0; i < count; ++i) {
        if (claimed[size_t(i)] && !kept[size_t(i)])
            dropped.push_back(annots.getArrayItem(i).getObjGen());
    }
    QPDFObjectHandle written = QPDFObjectHandle::newArray();
    for (int i = 0; i < count; ++i) {
        QPDFObjectHandle annotation = annots.getArrayItem(i);
        if (claimed[size_t(i)] && !kept[size_t(i)])
            continue;
        if (annotation.isDictionary() && annotation.getKey("/Subtype").isName()
            && annotation.getKey("/Subtype").getName() == "/Popup") {
            const QPDFObjGen parent = annotation.getKey("/Parent").getObjGen();
            if (std::find(dropped.begin(), dropped.end(), parent) != dropped.end())
                continue;
        }
        written.appendItem(annotation);
    }
    for (const PDFMarkPtr &mark : fresh) {
        QPDFObjectHandle annotation = mark->kind == PDFMark::Kind::ink ? inkAnnotation(pdf, *mark)
                                                                      : textAnnotation(pdf, *mark);
        annotation.replaceKey("/P", page);
        written.appendItem(pdf.makeIndirectObject(annotation));
    }
    page.replaceKey("/Annots", written);
}

class QpdfEngine final : public PDFWriterEngine
{
public:
    QByteArray write(const PDFEditDocument &document, QString &error) const override;
};

} // namespace

CORVANE_ENGINE(QpdfEngine)

QByteArray QpdfEngine::write(const PDFEditDocument &document, QString &error) const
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
            if (!edited->marks.isEmpty() || !edited->fileMarks.isEmpty())
                writeMarks(pdf, page, *edited);
            pdf.addPage(page, false);
        }
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception &thrown) {
        error = QString::fromLocal8Bit(thrown.what());
        return {};
    }
}

