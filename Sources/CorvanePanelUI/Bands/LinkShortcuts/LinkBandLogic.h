#pragma once

#include "CorvaneModels/Links/ShortcutGroup.h"
#include "CorvanePanelUI/Bands/LinkShortcuts/LinkBandChip.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the link shortcuts band and its tiles show, as the singleton `LinkBandLogic`: the group
/// in effect and its links, the chips, the hint, which link a change of the list added, which
/// dropped addresses are kept, and the tile's texts. What takes the lists of the state reaches
/// QML through ShortcutStrip.
class LinkBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// What the band shows under its header.
    enum class Content { NoLinks, GroupEmpty, Strip };
    Q_ENUM(Content)

    using QObject::QObject;

    /// The id of the group the user picked while it still exists; empty for "All".
    [[nodiscard]] static QString effectiveGroup(const QList<ShortcutGroup> &groups,
                                                            const QString &selectedID);
    /// The links the strip shows: all of them for no group, else the group's, in list order.
    [[nodiscard]] static QList<QUrl> visibleLinks(const QList<QUrl> &links,
                                                              const QList<ShortcutGroup> &groups,
                                                              const QString &groupID);
    /// Whether `url` is among the links of the group `groupID`.
    [[nodiscard]] static bool groupHolds(const QList<ShortcutGroup> &groups, const QString &groupID,
                                                     const QUrl &url);
    [[nodiscard]] static QString groupName(const QList<ShortcutGroup> &groups, const QString &groupID);
    /// The chip row: "All" first, then one chip per group, "name · links"; empty without groups.
    [[nodiscard]] static QList<LinkBandChip> chips(const QList<QUrl> &links,
                                                               const QList<ShortcutGroup> &groups, const QString &groupID);
    /// The header's hint: the failed add first, else the empty band's prompt, else nothing.
    Q_INVOKABLE [[nodiscard]] static QString hint(bool showsAddHint, bool hasLinks);
    /// NoLinks, GroupEmpty (the group has none) or Strip.
    // The enumeration named with its class, as QML's compiler finds it only so.
    Q_INVOKABLE [[nodiscard]] static LinkBandLogic::Content content(int linkCount, int visibleCount);
    Q_INVOKABLE [[nodiscard]] static QString groupEmptyText(const QString &name);
    /// "Add example.com?" for the suggested link.
    Q_INVOKABLE [[nodiscard]] static QString suggestionText(const QUrl &url);

    /// The link a change of the list added: the first new one, else a saved one moved to the
    /// front; an empty address when nothing was added.
    [[nodiscard]] static QUrl addedLink(const QList<QUrl> &before, const QList<QUrl> &after);
    /// Whether two addresses are the same; an empty one is the same only as another empty one.
    Q_INVOKABLE [[nodiscard]] static bool same(const QUrl &first, const QUrl &second) { return first == second; }
    /// The address as text, for a drag's data.
    Q_INVOKABLE [[nodiscard]] static QString text(const QUrl &url) { return url.toString(QUrl::FullyEncoded); }
    /// Whether a drop carries a link the band keeps.
    Q_INVOKABLE [[nodiscard]] static bool keepsLink(const QList<QUrl> &urls) { return !droppedLinks(urls).isEmpty(); }
    /// Where `url` is in `links`; -1 when it is not.
    [[nodiscard]] static int indexOf(const QList<QUrl> &links, const QUrl &url) { return int(links.indexOf(url)); }
    /// The dropped addresses that have a host, in drop order.
    Q_INVOKABLE [[nodiscard]] static QList<QUrl> droppedLinks(const QList<QUrl> &urls);

    // One tile.
    Q_INVOKABLE [[nodiscard]] static QString host(const QUrl &url);
    /// The site's icon address; empty when the link has no host.
    Q_INVOKABLE [[nodiscard]] static QUrl faviconURL(const QUrl &url);
    /// The icon's stand-in: the host's first character upper-cased, "?" for an empty host.
    Q_INVOKABLE [[nodiscard]] static QString placeholderLetter(const QUrl &url);
    /// The title, a line break and the link's address.
    Q_INVOKABLE [[nodiscard]] static QString toolTip(const QString &title, const QUrl &url);
    /// "title, host".
    Q_INVOKABLE [[nodiscard]] static QString accessibleName(const QString &title, const QUrl &url);
};
