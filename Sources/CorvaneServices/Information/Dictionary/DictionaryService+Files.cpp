// Reading a StarDict folder's files: which dictionary a folder holds, the information, index
// and synonym files, the gzip-compressed definitions, and the key every table is looked up by.
#include "DictionaryService.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QStringDecoder>
#include <QtCore/QtEndian>

#include <zlib.h>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

/// A whole decimal number with an optional sign and nothing else, as a 64-bit integer.
std::optional<qint64> wholeNumber(const QString &text)
{
    // The sign is stepped over here but left in the text, since toLongLong reads it itself. An
    // empty text or a lone sign has no digits and is refused.
    const qsizetype digitsFrom = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    // The digits are checked by hand because toLongLong would also accept surrounding white space,
    // such as " 12".
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // With the form already checked, this fails only on overflow, for example 9223372036854775808.
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

/// Records of "text, zero byte, fixed-size tail", as the index and synonym files hold them.
/// Stops at a record without a zero byte or one that runs past the end.
template <typename Take>
void forEachRecord(const QByteArray &bytes, qsizetype tailSize, Take take)
{
    // With an eight-byte tail, "cat" has its zero at 3, its tail at 4 to 11, and the next record
    // starts at 12.
    qsizetype position = 0;
    while (position < bytes.size()) {
        const qsizetype zero = bytes.indexOf('\0', position);
        // This bound is what lets the callback read tailSize bytes without a check of its own.
        if (zero < 0 || zero + 1 + tailSize > bytes.size())
            return;
        take(QString::fromUtf8(bytes.constData() + position, zero - position),
             reinterpret_cast<const uchar *>(bytes.constData()) + zero + 1);
        position = zero + 1 + tailSize;
    }
}

bool isSpaceOrPunctuation(char32_t c)
{
    // Tab, the line breaks and next line are control characters to Unicode, not separators, so the
    // category switch below would miss them.
    if (c == u'\t' || (c >= 0x0A && c <= 0x0D) || c == 0x85)
        return true;
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;
    }
}

/// The code point that ends just before `end` in `text`.
char32_t codePointBefore(QStringView text, qsizetype end, qsizetype *length)
{
    // A surrogate without its partner is returned as it stands with length 1, so a caller stepping
    // by length still moves on. The caller must pass an end of at least 1.
    if (end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(text[end - 2], text[end - 1]);
    }
    *length = 1;
    return text[end - 1].unicode();
}

char32_t codePointAt(QStringView text, qsizetype at, qsizetype *length)
{
    if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    *length = 1;
    return text[at].unicode();
}

} // namespace

std::optional<QString> DictionaryService::basename(const QStringList &fileNames)
{
    QSet<QString> infos;
    QSet<QString> indexes;
    for (const QString &name : fileNames) {
        if (name.endsWith(u".ifo"_s))
            infos.insert(name.chopped(4));
        else if (name.endsWith(u".idx"_s))
            indexes.insert(name.chopped(4));
    }
    // Only names that have both files survive: a.ifo, b.ifo and b.idx leave just "b".
    infos.intersect(indexes);
    if (infos.isEmpty())
        return std::nullopt;
    // A set has no fixed order, so the smallest name is taken to make the choice repeatable when a
    // folder holds several dictionaries.
    return *std::min_element(infos.cbegin(), infos.cend());
}

std::optional<std::pair<QString, QString>> DictionaryService::languageCodes(const QString &basename)
{
    // The last two pieces count: "freedict-eng-ind" gives ENG and IND, and "en-id" gives EN and
    // ID. Empty pieces are skipped, so a doubled hyphen does no harm.
    const QStringList pieces = basename.split(u'-', Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return std::nullopt;
    const auto isCode = [](const QString &piece) {
        // Length is measured in code points, so a letter stored as a surrogate pair counts once.
        const QList<uint> codePoints = piece.toUcs4();
        return codePoints.size() >= 2 && codePoints.size() <= 3
            && std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint c) { return QChar::isLetter(char32_t(c)); });
    };
    const QString &source = pieces[pieces.size() - 2];
    const QString &target = pieces.last();
    if (!isCode(source) || !isCode(target))
        return std::nullopt;
    return std::pair(source.toUpper(), target.toUpper());
}

std::optional<StarDictInfo> DictionaryService::parseInfo(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The conversion to QString is what runs the decoder, so hasError can be asked only
    // afterwards.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || !text.startsWith(u"StarDict's dict ifo file"_s))
        return std::nullopt;

    // A line feed after a carriage return does not end a line: such a file reads as one line.
    QHash<QString, QString> values;
    qsizetype lineStart = 0;
    // The line is cut at its first equals sign, so "bookname=A=B" has the value "A=B". Lines
    // without one are ignored, and a repeated key keeps its last value.
    const auto takeLine = [&](qsizetype end) {
        const QStringView line = QStringView(text).sliced(lineStart, end - lineStart);
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0)
            values.insert(line.first(equals).toString(), line.sliced(equals + 1).toString());
        lineStart = end + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            takeLine(i);
    }
    // The last line may lack a line feed. If the text ends with one, this takes an empty line,
    // which adds nothing.
    takeLine(text.size());

    // The word count is the one required key: missing or not a whole number, it rejects the file,
    // while the other keys fall back to defaults.
    const std::optional<qint64> wordCount = values.contains(u"wordcount"_s)
        ? wholeNumber(values.value(u"wordcount"_s)) : std::nullopt;
    if (!wordCount)
        return std::nullopt;

    StarDictInfo info;
    info.bookName = values.value(u"bookname"_s, u"Dictionary"_s);
    info.wordCount = *wordCount;
    info.synWordCount = wholeNumber(values.value(u"synwordcount"_s)).value_or(0);
    if (values.contains(u"sametypesequence"_s))
        info.sameTypeSequence = values.value(u"sametypesequence"_s);
    // Only an exact 64 selects wide offsets; a missing, malformed or different value means 32.
    info.idxOffsetBits = wholeNumber(values.value(u"idxoffsetbits"_s)) == 64 ? 64 : 32;
    return info;
}

QList<DictionaryIndexRecord> DictionaryService::parseIndex(const QByteArray &bytes, int offsetBits)
{
    const bool wide = offsetBits == 64;
    QList<DictionaryIndexRecord> records;
    // The tail is an offset of 4 or 8 bytes followed by a 4-byte size, both big-endian. In the
    // narrow form, 00 00 01 00 00 00 00 20 is offset 256, size 32.
    forEachRecord(bytes, (wide ? 8 : 4) + 4, [&](QString word, const uchar *tail) {
        if (word.isEmpty())
            return;
        // An offset beyond the signed range comes out negative and is never shown.
        const qint64 offset = wide ? qint64(qFromBigEndian<quint64>(tail)) : qint64(qFromBigEndian<quint32>(tail));
        // Read as unsigned and then widened, so a size is never negative.
        const qint64 size = qFromBigEndian<quint32>(tail + (wide ? 8 : 4));
        records.append({std::move(word), offset, size});
    });
    return records;
}

QList<std::pair<QString, int>> DictionaryService::parseSyn(const QByteArray &bytes, qsizetype wordCount)
{
    QList<std::pair<QString, int>> pairs;
    forEachRecord(bytes, 4, [&](QString synonym, const uchar *tail) {
        const quint32 position = qFromBigEndian<quint32>(tail);
        // A position must lie inside the word list: with 100 words, 99 is kept and 100 is dropped.
        if (!synonym.isEmpty() && position < quint64(wordCount))
            pairs.append({std::move(synonym), int(position)});
    });
    return pairs;
}

std::optional<QByteArray> DictionaryService::inflateGzip(const QByteArray &bytes, qint64 limit)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype length = bytes.size();
    // Ten header bytes, eight trailer bytes and at least one between them make 19. The length test
    // comes first, so the fixed-position reads below stay in bounds.
    if (length < 19 || data[0] != 0x1F || data[1] != 0x8B || data[2] != 0x08)
        return std::nullopt;

    enum Flag : uchar { headerChecksum = 2, extra = 4, fileName = 8, comment = 16 };
    const uchar flags = data[3];
    qsizetype start = 10;
    // The extra field has a two-byte length at offset 10 and its data from 12; a length of 6 moves
    // the start to 18.
    if (flags & extra)
        start = 12 + qFromLittleEndian<quint16>(data + 10);
    // The name precedes the comment in the header, so the order of this list matters.
    for (const Flag text : {fileName, comment}) {
        if (!(flags & text))
            continue;
        // The extra field's length comes from the file and may point past the end, hence the test
        // before searching.
        const qsizetype zero = start < length ? bytes.indexOf('\0', start) : -1;
        if (zero < 0)
            return std::nullopt;
        start = zero + 1;
    }
    // The header checksum is two bytes long and is stepped over.
    if (flags & headerChecksum)
        start += 2;
    // At least one compressed byte must remain before the trailer, which also keeps the slice
    // below from having a negative length.
    if (start >= length - 8)
        return std::nullopt;

    // The last four bytes hold the uncompressed size modulo 2^32, so a larger file gives a smaller
    // number.
    const qint64 hint = qFromLittleEndian<quint32>(data + length - 4);
    return inflateRawDeflate(QByteArrayView(bytes).sliced(start, length - 8 - start), hint, limit);
}

std::optional<QByteArray> DictionaryService::inflateRawDeflate(QByteArrayView deflated, qint64 hint, qint64 limit)
{
    z_stream stream{};
    // Negative window bits select raw deflate, since the caller has already removed the gzip
    // header and trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    // Set up only once initialisation has succeeded; from here each return releases the stream.
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });

    // The trailer's size is only a hint from the file: it sizes the work buffer and the first
    // reservation, both bounded.
    constexpr qint64 maxReservation = 64LL * 1024 * 1024;
    // A hint of 1,000 gives the minimum of 64 KiB, and one of 10 MiB the maximum of 4 MiB.
    const qint64 workSize = std::clamp<qint64>(hint, 64 * 1024, 4 * 1024 * 1024);
    QByteArray work(workSize, Qt::Uninitialized);
    QByteArray result;
    result.reserve(std::min({std::max<qint64>(hint, deflated.size()), maxReservation, limit}));

    const auto *input = reinterpret_cast<const Bytef *>(deflated.data());
    qsizetype inputLeft = deflated.size();
    for (;;) {
        if (stream.avail_in == 0 && inputLeft > 0) {
            // zlib counts its input in a uInt, so data too long for that is fed in several pieces.
            const auto piece = uInt(std::min<qsizetype>(inputLeft, std::numeric_limits<uInt>::max()));
            stream.next_in = const_cast<Bytef *>(input);
            stream.avail_in = piece;
            input += piece;
            inputLeft -= piece;
        }
        // The same work buffer is offered afresh each round, as its contents have been appended by
        // then.
        stream.next_out = reinterpret_cast<Bytef *>(work.data());
        stream.avail_out = uInt(workSize);
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return std::nullopt; // corrupt, or the input ended before the last block
        const qint64 produced = workSize - stream.avail_out;
        // Tested before appending, so the result never grows past the limit, whatever size the
        // trailer gave.
        if (result.size() + produced > limit)
            return std::nullopt;
        result.append(work.constData(), produced);
        if (status == Z_STREAM_END)
            break;
    }
    // A stream that inflates to nothing counts as a failure.
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

QString DictionaryService::normalize(const QString &text)
{
    const QStringView view(text);
    // Trimming works inward from both ends and leaves punctuation inside the word alone, so
    // "(well-known)" keeps its hyphen. Text made only of punctuation ends up empty.
    qsizetype from = 0;
    qsizetype to = view.size();
    qsizetype length = 0;
    while (from < to && isSpaceOrPunctuation(codePointAt(view, from, &length)))
        from += length;
    while (to > from && isSpaceOrPunctuation(codePointBefore(view, to, &length)))
        to -= length;

    // Decomposition splits a letter from its accent, so the loop below can drop the mark: "Café"
    // ends as "cafe".
    const QString decomposed = view.sliced(from, to - from).toString().normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); i += length) {
        const char32_t c = codePointAt(decomposed, i, &length);
        if (QChar::category(c) != QChar::Mark_NonSpacing)
            bare.append(QStringView(decomposed).sliced(i, length));
    }
    // Composing again joins what decomposition split but the loop kept, such as Hangul syllables,
    // so that equal words give equal keys.
    return bare.toCaseFolded().normalized(QString::NormalizationForm_C);
}
