// Forward look-up: the keys tried for a typed word (Malay and Indonesian affixes, English
// suffixes) and definitions turned into plain text.
#include "DictionaryService.h"

#include "LoadedDictionary.h"

#include "CorvaneModels/Clipboard/Graphemes.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Each matching prefix is tried, not just the first; the order here sets the order of the keys,
// and the first key found wins.
const std::array prefixes{u"menge"_s, u"meng"_s, u"meny"_s, u"mem"_s, u"men"_s, u"peng"_s,
                          u"peny"_s, u"pem"_s, u"pen"_s, u"ber"_s, u"ter"_s, u"per"_s,
                          u"pel"_s, u"me"_s, u"pe"_s, u"di"_s, u"ke"_s, u"se"_s};

/// A prefix that swallowed the first consonant of the stem, and that consonant.
struct Elision {
    QString prefix;
    QString restored;
};
// An entry takes effect only if its prefix is also in the list above, because candidates reaches
// elisions through that list.
const std::array elisions{Elision{u"mem"_s, u"p"_s}, Elision{u"men"_s, u"t"_s}, Elision{u"meng"_s, u"k"_s},
                          Elision{u"meny"_s, u"s"_s}, Elision{u"pem"_s, u"p"_s}, Elision{u"pen"_s, u"t"_s},
                          Elision{u"peng"_s, u"k"_s}, Elision{u"peny"_s, u"s"_s}};

// Longer endings stand before the shorter ones they contain, so "kannya" is tried before "nya".
const std::array suffixes{u"kannya"_s, u"annya"_s, u"kan"_s, u"nya"_s, u"lah"_s, u"kah"_s, u"an"_s, u"i"_s};
const std::array englishSuffixes{u"ies"_s, u"es"_s, u"s"_s, u"ed"_s, u"ing"_s, u"ly"_s};

/// Tags after which markup gets a line break.
const std::array blockTags{u"br"_s, u"p"_s, u"div"_s, u"li"_s, u"tr"_s};

/// `text` with every run of spaces in a line made one, lines trimmed of spaces, empty lines
/// dropped.
QString collapsedSpaces(const QString &text)
{
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        QString collapsed;
        bool pendingSpace = false;
        for (const QChar c : line) {
            if (c == u' ') {
                // A space is only noted here and written once another character follows, so
                // leading and trailing runs vanish: "  a   b " becomes "a b".
                pendingSpace = !collapsed.isEmpty();
                continue;
            }
            if (pendingSpace)
                collapsed.append(u' ');
            pendingSpace = false;
            collapsed.append(c);
        }
        if (!collapsed.isEmpty())
            lines.append(collapsed);
    }
    return lines.join(u'\n').trimmed();
}

} // namespace

QStringList DictionaryService::candidates(const QString &query)
{
    const QString base = normalize(query);
    if (base.isEmpty())
        return {};
    // The normalized query itself is exempt from the two-character minimum, so a one-letter word
    // can still be looked up.
    QStringList keys{base};
    const auto add = [&keys](const QString &key) {
        const QString composed = key.normalized(QString::NormalizationForm_C);
        if (Graphemes::count(composed) >= 2 && !keys.contains(composed))
            keys.append(composed);
    };

    // A reduplicated word falls back to its first half: "anak-anak" adds "anak".
    const QStringList pieces = base.split(u'-', Qt::SkipEmptyParts);
    if (pieces.size() >= 2)
        add(pieces.first());
    for (const QString &prefix : prefixes) {
        if (!base.startsWith(prefix))
            continue;
        const QString stem = base.sliced(prefix.size());
        // "memukul" adds "ukul" and then, with the swallowed consonant restored, "pukul"; the
        // later prefix "me" adds "mukul".
        add(stem);
        for (const Elision &elision : elisions) {
            if (elision.prefix == prefix)
                add(elision.restored + stem);
        }
    }
    // Endings come off the whole query, not off the stems found above: "makanan" adds "makan".
    for (const QString &suffix : suffixes) {
        if (base.endsWith(suffix))
            add(base.chopped(suffix.size()));
    }
    // Several endings can match one word: "boxes" adds "box" for "es" and then "boxe" for "s".
    for (const QString &suffix : englishSuffixes) {
        if (base.endsWith(suffix))
            add(base.chopped(suffix.size()));
    }
    return keys;
}

QString DictionaryService::definition(QByteArrayView bytes, const std::optional<QString> &sameTypeSequence)
{
    if (bytes.isEmpty())
        return {};
    char type = 0;
    QByteArrayView text;
    if (sameTypeSequence && !sameTypeSequence->isEmpty()) {
        // Several types in the sequence still read as one text: only the first type counts.
        type = sameTypeSequence->toUtf8().front();
        text = bytes;
    } else {
        // Without a sequence the entry names its own type: the bytes "mhello" followed by zero are
        // type m and the text "hello". Anything after the zero is left out.
        type = bytes.front();
        text = bytes.sliced(1);
        const qsizetype zero = text.indexOf('\0');
        if (zero >= 0)
            text = text.first(zero);
    }
    const QString decoded = QString::fromUtf8(text);
    // These two types hold markup; the others are shown as they are, apart from trimming.
    if (type == 'h' || type == 'x')
        return plainText(decoded);
    return decoded.trimmed();
}

QString DictionaryService::plainText(const QString &markup)
{
    QString output;
    output.reserve(markup.size());
    QString tag;
    bool inTag = false;
    for (const QChar c : markup) {
        if (c == u'<') {
            tag.clear();
            inTag = true;
        } else if (c == u'>' && inTag) {
            const QString lowered = tag.toLower();
            // Leading slashes are skipped and the name ends at the first non-letter, so "/p",
            // "br/" and "div class" are recognised as p, br and div.
            qsizetype start = 0;
            while (start < lowered.size() && lowered[start] == u'/')
                ++start;
            qsizetype end = start;
            while (end < lowered.size() && lowered[end].isLetter())
                ++end;
            const QStringView name = QStringView(lowered).sliced(start, end - start);
            if (std::find(blockTags.cbegin(), blockTags.cend(), name) != blockTags.cend())
                output.append(u'\n');
            inTag = false;
        } else if (inTag) {
            tag.append(c);
        } else {
            output.append(c);
        }
    }
    // "&amp;" goes last, so an escaped entity is decoded once only.
    output.replace(u"&nbsp;"_s, u" "_s)
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&#39;"_s, u"'"_s)
        .replace(u"&amp;"_s, u"&"_s);
    // This runs last because tags and entities add breaks and spaces: "</p><p>" leaves two line
    // feeds, of which one remains.
    return collapsedSpaces(output);
}

QList<DictionaryEntry> DictionaryService::entries(const QList<int> &positions, const LoadedDictionary &dictionary)
{
    QList<DictionaryEntry> result;
    // The number is the place in positions, so a skipped record leaves a gap in the numbering.
    for (int number = 0; number < positions.size(); ++number) {
        const int position = positions[number];
        if (position < 0 || position >= dictionary.words.size())
            continue;
        const DictionaryIndexRecord &record = dictionary.words[position];
        // The slice below needs a range inside the definition data, so a record that fails this
        // test is passed over.
        if (!dictionary.holds(record))
            continue;
        const QByteArrayView bytes = QByteArrayView(dictionary.dict).sliced(record.offset, record.size);
        result.append({number, record.word, definition(bytes, dictionary.info.sameTypeSequence)});
    }
    return result;
}

QList<DictionaryEntry> DictionaryService::lookUpForward(const QString &query, const LoadedDictionary &dictionary)
{
    // The first key present decides, even when none of its records can be shown.
    for (const QString &key : candidates(query)) {
        // For each key the headwords come before the synonyms, and both before the next, looser
        // key.
        if (const auto found = dictionary.index.constFind(key); found != dictionary.index.cend())
            return entries(*found, dictionary);
        // A synonym leads to a single position, wrapped in a list to share the path above.
        if (const auto found = dictionary.synonyms.constFind(key); found != dictionary.synonyms.cend())
            return entries({*found}, dictionary);
    }
    return {};
}
