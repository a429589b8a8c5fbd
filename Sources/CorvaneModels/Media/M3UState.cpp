#include "M3UState.h"

#include <QtCore/QHash>
#include <QtCore/QStringView>

#include <algorithm>
#include <utility>

namespace {

/// Orders by code point; UTF-16 code units would put U+10000 and above before U+E000–U+FFFF.
/// The code point at `at`, moving `at` past it; a lone surrogate stands for itself.
char32_t nextCodePoint(QStringView text, qsizetype &at)
{
    const QChar first = text[at++];
    if (first.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[at++]);
    return first.unicode();
}

/// Orders by code point; UTF-16 code units would put U+10000 and above before U+E000–U+FFFF.
bool codePointLess(QStringView left, QStringView right)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < left.size() && j < right.size()) {
        const char32_t a = nextCodePoint(left, i);
        const char32_t b = nextCodePoint(right, j);
        if (a != b)
            return a < b;
    }
    return i == left.size() && j < right.size();
}

} // namespace

std::optional<M3UChannel> M3UState::current() const
{
    if (!currentID)
        return std::nullopt;
    const auto found = std::find_if(channels.cbegin(), channels.cend(),
                                    [this](const M3UChannel &channel) { return channel.id() == *currentID; });
    if (found == channels.cend())
        return std::nullopt;
    return *found;
}

QList<M3UChannel> M3UState::playable() const
{
    QList<M3UChannel> playable;
    std::copy_if(channels.cbegin(), channels.cend(), std::back_inserter(playable),
                 [](const M3UChannel &channel) { return channel.isPlayable(); });
    return playable;
}

QStringList M3UState::groups() const
{
    // Canonically equal titles are one group; the first spelling met stands for it.
    QHash<QString, QString> spellings;
    for (const M3UChannel &channel : channels) {
        if (!channel.group)
            continue;
        const QString key = channel.group->normalized(QString::NormalizationForm_C);
        if (!spellings.contains(key))
            spellings.insert(key, *channel.group);
    }
    QList<std::pair<QString, QString>> keyed;
    keyed.reserve(spellings.size());
    for (auto it = spellings.cbegin(); it != spellings.cend(); ++it)
        keyed.append({it.key(), it.value()});
    std::sort(keyed.begin(), keyed.end(), [](const auto &left, const auto &right) {
        return codePointLess(left.first, right.first);
    });
    QStringList groups;
    groups.reserve(keyed.size());
    for (const auto &[key, spelling] : keyed)
        groups.append(spelling);
    return groups;
}

#include "moc_M3UState.cpp"
