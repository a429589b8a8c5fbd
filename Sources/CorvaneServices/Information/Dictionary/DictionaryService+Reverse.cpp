// The reversed direction: short English glosses harvested from every definition, indexed back
// to the headwords that carry them.
#include "DictionaryService.h"

#include "LoadedDictionary.h"

#include <QtCore/QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace {

/// Labels that open a sense section in a definition.
const QSet<QString> &partsOfSpeech()
{
    static const QSet<QString> labels{
        u"noun"_s, u"proper noun"_s, u"verb"_s, u"adjective"_s, u"adverb"_s, u"pronoun"_s, u"preposition"_s,
        u"conjunction"_s, u"interjection"_s, u"numeral"_s, u"particle"_s, u"determiner"_s, u"prefix"_s,
        u"suffix"_s, u"affix"_s, u"classifier"_s, u"abbreviation"_s, u"phrase"_s, u"proverb"_s, u"idiom"_s};
    return labels;
}

// Each word ends in a space, so "to " does not bite into "tomato". gloss walks the list once, in
// this order: "to a halt" loses "to ", then "a ", and leaves "halt".
const std::array leadWords{u"to "_s, u"a "_s, u"an "_s, u"the "_s};

// The ASCII hyphen is not among these, so "well-known" is not cut at its hyphen when glosses
// truncates a line.
bool isDash(QChar c)
{
    return c == QChar(0x2015) || c == QChar(0x2014) || c == QChar(0x2013) || c == QChar(0x2012);
}

/// Spaces and tabs, not line breaks.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// The result is a copy that owns its text, which lets callers assign it back to the very string
// the view was taken from.
QString trimmedBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from).toString();
}

// A first character outside the basic plane is joined from its surrogate pair before the test.
// Digits and other characters without case count as not upper case.
bool startsUpperCase(const QString &text)
{
    if (text.isEmpty())
        return false;
    const char32_t first = text[0].isHighSurrogate() && text.size() > 1
        ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
    return QChar::isUpper(first);
}

qsizetype wordCount(const QString &text)
{
    // A run of spaces counts as one break, and an empty text has no words.
    return text.split(u' ', Qt::SkipEmptyParts).size();
}

/// One piece of a sense line as a gloss, or nothing when it is not a short plain English one.
std::optional<QString> gloss(QStringView piece)
{
    QString text = trimmedBlanks(piece).toLower();
    // Pieces were split at commas before this, so a bracket may be cut in two: "house (small,
    // old)" arrives as "house (small" and "old)", and gives "house" and "old".
    if (const qsizetype bracket = text.indexOf(u'('); bracket >= 0)
        text.truncate(bracket);
    text = trimmedBlanks(text);
    for (const QString &lead : leadWords) {
        if (text.startsWith(lead))
            text.remove(0, lead.size());
    }
    // This runs after the lead words are removed, so an article hidden behind a quotation mark
    // stays in the gloss.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && (text[from].isSpace() || text[from].isPunct()))
        ++from;
    while (to > from && (text[to - 1].isSpace() || text[to - 1].isPunct()))
        --to;
    text = text.sliced(from, to - from);

    const qsizetype words = wordCount(text);
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u' ' || c == u'-' || c == u'\'';
    });
    const bool voiced = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
    });
    // An empty text passes the `plain` test, so the word count is what refuses it. "rhythm" fails
    // for want of a vowel and "café" for its accent.
    if (words < 1 || words > 3 || text.size() < 2 || !voiced || !plain)
        return std::nullopt;
    return text;
}

/// `text` split at every comma and semicolon, empty pieces dropped.
QList<QStringView> piecesOf(QStringView text)
{
    // The pieces are views into `text`, so the string behind it must outlive them and stay
    // unchanged.
    QList<QStringView> pieces;
    qsizetype start = 0;
    // The loop runs one step past the last character, so the final piece is closed without a
    // separator after it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u',' && text[i] != u';')
            continue;
        if (i > start)
            pieces.append(text.sliced(start, i - start));
        start = i + 1;
    }
    return pieces;
}

} // namespace

// Walks the lines with one piece of state, whether a sense section is open. "Noun", "a house, the
// home", "Etymology", "from Malay" on four lines give "house" and "home": the first line opens the
// section and the third closes it. Repeated glosses are kept here.
QStringList DictionaryService::glosses(const QString &definition)
{
    QStringList found;
    bool inSection = false;
    for (const QStringView rawLine : QStringView(definition).split(u'\n', Qt::SkipEmptyParts)) {
        QString text = trimmedBlanks(rawLine);
        // A leading label such as "(colloquial)" is dropped.
        if (text.startsWith(u'(') && text.contains(u')'))
            text = trimmedBlanks(QStringView(text).sliced(text.indexOf(u')') + 1));
        // "to live: tinggal" keeps "to live"; "Synonyms: rumah" is a label line.
        if (const qsizetype colon = text.indexOf(u':'); colon >= 0) {
            text = trimmedBlanks(QStringView(text).first(colon));
            // A label line is skipped without closing the section, so senses below it are still
            // harvested.
            if (text.isEmpty() || startsUpperCase(text))
                continue;
        }
        if (text.isEmpty())
            continue;
        // This must come before the heading test, since "Noun" is also a short capitalised line
        // and would otherwise close the section.
        if (partsOfSpeech().contains(text.toLower())) {
            inSection = true;
            continue;
        }
        if (wordCount(text) < 3 && startsUpperCase(text) && !text.endsWith(u'.')) {
            inSection = false; // a heading such as "Etymology"
            continue;
        }
        if (!inSection || text.contains(u"spelling"_s))
            continue;

        const bool onlyDashes = std::all_of(text.cbegin(), text.cend(), isDash);
        // Only what stands before the first dash is kept: "house — a building" becomes "house".
        // Without a dash the search ends at the end of the text and nothing is cut.
        if (!onlyDashes) {
            const auto dash = std::find_if(text.cbegin(), text.cend(), isDash);
            text.truncate(dash - text.cbegin());
        }
        const QList<QStringView> pieces = piecesOf(text);
        // "Jakarta, Surabaya" is taken for a list of names and skipped. One piece in lower case,
        // or an empty one between commas, is enough to keep the line.
        const bool listOfNames = pieces.size() >= 2 && std::all_of(pieces.cbegin(), pieces.cend(), [](QStringView piece) {
            const QString trimmed = trimmedBlanks(piece);
            return !trimmed.isEmpty() && startsUpperCase(trimmed);
        });
        if (listOfNames)
            continue;
        for (const QStringView piece : pieces) {
            if (std::optional<QString> harvested = gloss(piece))
                found.append(std::move(*harvested));
        }
    }
    return found;
}

DictionaryService::ReverseIndex DictionaryService::buildReverseIndex(const LoadedDictionary &dictionary)
{
    ReverseIndex reverse;
    for (int position = 0; position < dictionary.words.size(); ++position) {
        const DictionaryIndexRecord &record = dictionary.words[position];
        // The slice below must lie inside the data, so a record pointing outside it is passed
        // over.
        if (!dictionary.holds(record))
            continue;
        const QString text = definition(QByteArrayView(dictionary.dict).sliced(record.offset, record.size),
                                        dictionary.info.sameTypeSequence);
        for (const QString &harvested : glosses(text)) {
            // lookUp puts the query through the same normalize, which is what makes the two keys
            // meet.
            const QString key = normalize(harvested);
            if (key.isEmpty())
                continue;
            // Positions arrive in ascending order, so a repeat can only be the last one.
            QList<int> &positions = reverse[key];
            if (positions.isEmpty() || positions.last() != position)
                positions.append(position);
        }
    }
    return reverse;
}
