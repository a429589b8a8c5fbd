// Quran bookmarks ("surah:ayah" keys, newest first) and copying the selected ayah.
#include "CorvaneFeatures/Quran/QuranFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// (surah, ayah) of a bookmark key: the pieces between colons that read as whole numbers
/// (an optional sign, then digits); usable only when exactly two of them do.
std::optional<std::pair<qint64, qint64>> bookmarkPosition(QStringView key)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QList<qint64> numbers;
    // Empty pieces are skipped, so "2::255" reads the same as "2:255".
    for (const QStringView piece : key.tokenize(u':', Qt::SkipEmptyParts)) {
        // The sign is set aside only for the digit check; a lone "-" leaves no digits and is
        // skipped.
        const QStringView digits = piece.startsWith(u'+') || piece.startsWith(u'-') ? piece.sliced(1) : piece;
        // A piece that is no number is passed over and does not spoil the key: "x:2:255" still
        // gives (2, 255).
        if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
            continue;
        bool ok = false;
        const qint64 number = piece.startsWith(u'+') ? digits.toLongLong(&ok) : piece.toLongLong(&ok);
        // A number too large for 64 bits fails to convert and is left out like any other
        // unreadable piece.
        if (ok)
            numbers.append(number);
    }
    // "2" gives one number and "1:2:3" gives three, so neither is a position.
    if (numbers.size() != 2)
        return std::nullopt;
    return std::pair{numbers.at(0), numbers.at(1)};
}

} // namespace

QString QuranFeature::quranCurrentKey() const
{
    // Builds the form bookmarkPosition() takes apart: surah 2, ayah 255 becomes "2:255".
    return QString::number(m_state->quranSurahNumber()) + u':' + QString::number(m_state->quranAyahNumber());
}

bool QuranFeature::isQuranAyahBookmarked() const
{
    return m_state->quranBookmarks().contains(quranCurrentKey());
}

void QuranFeature::toggleQuranBookmark()
{
    m_context.traceOperation("toggleQuranBookmark"_L1);
    const QString key = quranCurrentKey();
    QList<QString> bookmarks = m_state->quranBookmarks();
    // Removes every copy of the key, so a list that holds it twice is unbookmarked in one go.
    if (bookmarks.contains(key))
        bookmarks.removeAll(key);
    else
        bookmarks.prepend(key);
    m_state->setQuranBookmarks(bookmarks);
    m_context.settings.set(SettingKeys::quranBookmarks, QStringList(bookmarks));
}

void QuranFeature::openQuranBookmark(const QString &key)
{
    m_context.traceOperation("openQuranBookmark"_L1);
    // An unreadable key does nothing; the range of the surah is left to selectQuranSurah(), which
    // ignores anything outside 1 to 114.
    if (const std::optional<std::pair<qint64, qint64>> position = bookmarkPosition(key))
        selectQuranSurah(position->first, position->second);
}

QString QuranFeature::quranBookmarkTitle(const QString &key) const
{
    const std::optional<std::pair<qint64, qint64>> position = bookmarkPosition(key);
    // A key without a position is shown as it stands.
    if (!position)
        return key;
    const auto [surah, ayah] = *position;
    const QList<QuranSurah> &surahs = m_state->quranSurahs();
    const auto listed = std::find_if(surahs.cbegin(), surahs.cend(),
                                     [surah](const QuranSurah &entry) { return entry.number == surah; });
    // Until the surah list has arrived the number stands in for the name, so "2:255" reads "Surah
    // 2 2:255".
    const QString name = listed != surahs.cend() ? listed->englishName : u"Surah "_s + QString::number(surah);
    return name + u' ' + QString::number(surah) + u':' + QString::number(ayah);
}

void QuranFeature::copyQuranAyah()
{
    m_context.traceOperation("copyQuranAyah"_L1);
    QStringList parts{m_state->quranArabic(), m_state->quranTranslation(),
                      u"Quran "_s + quranCurrentKey() + u" · "_s + m_state->quranSurahName()};
    // Drops the Arabic or the translation when it is empty, so no blank line is copied; the
    // reference line always has text.
    parts.removeAll(QString());
    // A program without a GUI (a headless test) has no clipboard to write to.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(parts.join(u'\n'));
}
