// Built as C++17: qpdf 11.3's JSON header does not compile as C++20 under clang (a vector of
// its own incomplete class), so the qpdf calls live here, apart from the coroutines.
#include "CorvanePlatform/Core/EngineLibrary.h"
#include "CorvaneServices/PDF/PDFWriterEngine.h"

// The shared pointers of qpdf 12, not its old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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

QPDFObjectHandle appearance(QPDF &pdf, const std::string &bbox, const std::string &content,
                            QPDFObjectHandle resources)
{
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, content);
    QPDFObjectHandle dict = stream.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey("/BBox", QPDFObjectHandle::parse(bbox));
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
    ap.replaceKey("/N", appearance(pdf, rectText(mark.bounds), content, resources));
    annotation.replaceKey("/AP", ap);
    return annotation;
}

/// The documents the copy's text appearances were drawn into: the copy's streams read from
/// them until it is written, so they live as long as the write.
struct TextSource {
    QByteArray bytes;
    QPDF pdf;
};
using TextSources = std::vector<std::unique_ptr<TextSource>>;

std::optional<QRectF> boxOf(QPDFObjectHandle rect)
{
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

/// A free-text box whose appearance shows the lines as the canvas draws them: each line is
/// the page PDFTextAppearance drew it on, as a form of its own, in a marked span whose actual
/// text is the line (where one is given), so a reader extracts the text as typed, whatever
/// glyphs shaping chose.
QPDFObjectHandle textAnnotation(QPDF &pdf, const PDFMark &mark, const PDFWriterEngine::TextPagesMaker &makePages,
                                TextSources &sources)
{
    PDFTextPages pages = makePages ? makePages(mark) : PDFTextPages{};
    if (pages.pdf.isEmpty())
        throw std::runtime_error("a text mark's appearance could not be drawn");
    auto &source = *sources.emplace_back(std::make_unique<TextSource>());
    source.bytes = std::move(pages.pdf);
    source.pdf.setSuppressWarnings(true);
    source.pdf.processMemoryFile("text appearance", source.bytes.constData(), size_t(source.bytes.size()));
    std::vector<QPDFPageObjectHelper> lines = QPDFPageDocumentHelper(source.pdf).getAllPages();

    // The box lies at the top left of every page, which is drawn from its top down.
    double left = 0;
    double top = mark.bounds.height();
    if (!lines.empty()) {
        if (const std::optional<QRectF> media = boxOf(lines.front().getMediaBox())) {
            left = media->left();
            top = media->bottom();
        }
    }
    const std::string bbox = rectText(QRectF(left, top - mark.bounds.height(), mark.bounds.width(),
                                             mark.bounds.height()));
    QPDFObjectHandle forms = QPDFObjectHandle::newDictionary();
    std::string content;
    const size_t count = std::min(lines.size(), size_t(pages.lines.size()));
    for (size_t i = 0; i < count; ++i) {
        QPDFObjectHandle form = pdf.copyForeignObject(lines[i].getFormXObjectForPage(false));
        form.getDict().replaceKey("/BBox", QPDFObjectHandle::parse(bbox));
        const std::string name = "/L" + std::to_string(i);
        forms.replaceKey(name, form);
        const QString &text = pages.lines[qsizetype(i)];
        if (text.isEmpty())
            content += name + " Do\n";
        else
            content += "/Span << /ActualText " + QPDFObjectHandle::newUnicodeString(text.toStdString()).unparse()
                       + " >> BDC " + name + " Do EMC\n";
    }
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", forms);

    const std::string font = standardFont(mark);
    const std::string size = number(mark.fontSize).toStdString();
    const std::string color = colorText(mark.color);
    QPDFObjectHandle annotation = QPDFObjectHandle::parse("<< /Type /Annot /Subtype /FreeText /F 4 /Rect "
                                                          + rectText(mark.bounds) + " /BS << /W 0 >> >>");
    // For a reader that draws the box afresh: the family as a standard font, named /F1.
    annotation.replaceKey("/DA", QPDFObjectHandle::newString("/F1 " + size + " Tf " + color + " rg"));
    annotation.replaceKey("/DR", QPDFObjectHandle::parse("<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont "
                                                         + font + " /Encoding /WinAnsiEncoding >> >> >>"));
    annotation.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(mark.text.toStdString()));
    annotation.replaceKey("/C", QPDFObjectHandle::parse("[" + color + "]"));
    QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
    ap.replaceKey("/N", appearance(pdf, bbox, content, resources));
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

bool near(const QRectF &a, const QRectF &b)
{
    constexpr double tolerance = 0.5;
    return std::abs(a.left() - b.left()) < tolerance && std::abs(a.top() - b.top()) < tolerance
           && std::abs(a.right() - b.right()) < tolerance && std::abs(a.bottom() - b.bottom()) < tolerance;
}

/// The page's annotations after editing: each ink or text annotation the file had is written
/// once. One still where the file had it stays the file's own; a moved, resized or new mark is
/// written afresh, and one deleted is left out (with its pop-up). Other annotations stay.
void writeMarks(QPDF &pdf, QPDFObjectHandle page, const PDFEditedPage &edited, QPointF origin,
                const PDFWriterEngine::TextPagesMaker &makePages, TextSources &sources)
{
    QPDFObjectHandle annots = page.getKey("/Annots");
    const int count = annots.isArray() ? annots.getArrayNItems() : 0;
    std::vector<std::optional<PDFMark::Kind>> kinds(static_cast<size_t>(count));
    std::vector<std::optional<QRectF>> rects(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        kinds[size_t(i)] = markKind(annots.getArrayItem(i));
        rects[size_t(i)] = boxOf(annots.getArrayItem(i).getKey("/Rect"));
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
                if (pass == 0 && !(rects[size_t(i)] && near(rects[size_t(i)]->translated(-origin), bounds)))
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
        // Marks lie in the space of the page as shown, whose origin is its crop box's corner.
        PDFMark placed = *mark;
        placed.bounds.translate(origin);
        QPDFObjectHandle annotation = mark->kind == PDFMark::Kind::ink
                                          ? inkAnnotation(pdf, placed)
                                          : textAnnotation(pdf, placed, makePages, sources);
        annotation.replaceKey("/P", page);
        written.appendItem(pdf.makeIndirectObject(annotation));
    }
    page.replaceKey("/Annots", written);
}

/// The lower-left corner of the page as readers show it, its
/// crop box within its media box, in the page's user space.
QPointF shownOrigin(QPDFObjectHandle page)
{
    QPDFPageObjectHelper helper(page);
    const std::optional<QRectF> media = boxOf(helper.getMediaBox());
    const std::optional<QRectF> crop = boxOf(helper.getCropBox());
    if (!media)
        return crop ? crop->topLeft() : QPointF();
    if (!crop)
        return media->topLeft();
    const QRectF shown = crop->intersected(*media);
    return shown.isValid() ? shown.topLeft() : crop->topLeft();
}

class QpdfEngine final : public PDFWriterEngine
{
public:
    QByteArray write(const PDFEditDocument &document, const TextPagesMaker &textPages,
                     QString &error) const override;
};

} // namespace

CORVANE_ENGINE(QpdfEngine)

QByteArray QpdfEngine::write(const PDFEditDocument &document, const TextPagesMaker &textPages, QString &error) const
{
    try {
        TextSources sources;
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
                writeMarks(pdf, page, *edited, shownOrigin(page), textPages, sources);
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

