#pragma once

#include "CorvaneModels/Media/M3UChannel.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QUrl>

#include <optional>

/// Reads playlist text line by line, in pieces, so a large playlist need not be decoded
/// whole (see M3UParser::parse for the rules). Pure; any thread.
class M3UReader
{
public:
    /// `base` is the playlist's own address: relative entries and logos resolve against it,
    /// and only a local playlist may name files.
    explicit M3UReader(std::optional<QUrl> base);

    /// Reads the lines of `text`. Its end ends a line, so a piece must not split one.
    void read(QStringView text);
    /// The channels read so far, in line order; the reader is empty afterwards.
    [[nodiscard]] QList<M3UChannel> take();

private:
    struct Pending {
        std::optional<QString> name;
        std::optional<QUrl> logo;
        std::optional<QString> group;
    };

    void readLine(QStringView line);
    void entry(QStringView line);
    [[nodiscard]] std::optional<QUrl> logo(QStringView line);
    [[nodiscard]] QString group(QStringView title);
    [[nodiscard]] static QUrl sharingServer(QUrl url, QUrl &model);

    std::optional<QUrl> m_base;
    bool m_localPlaylist;
    Pending m_pending;
    /// One copy of each group title, shared by its channels.
    QHash<QString, QString> m_groups;
    /// The last entry and logo addresses, whose server parts the next ones share when equal.
    QUrl m_lastEntry;
    QUrl m_lastLogo;
    QList<M3UChannel> m_channels;
};
