// The shortcuts band's links: the list, its titles, its groups and the page previews, each
// written to the settings at the moment it changes.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvaneModels/Links/LinkShortcut.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcModelShortcuts, "Shortcuts")

namespace {

/// A link's key in the titles, groups and previews: its absolute text, as stored.
QString shortcutKey(const QUrl &url)
{
    return LinkShortcut{url}.id();
}

/// The titles in the store's map form.
QVariantMap storedShortcutTitles(const QMap<QString, QString> &titles)
{
    QVariantMap map;
    for (auto it = titles.cbegin(); it != titles.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

bool AppModel::addShortcutFromClipboard()
{
    trace("addShortcutFromClipboard"_L1);
    const QString text = m_factory->clipboardCounter().text();
    if (const std::optional<QUrl> url = text.isEmpty() ? std::nullopt : LinkShortcut::parse(text)) {
        addShortcuts({*url});
        return true;
    }
    setWorkspaceMessage(u"Copy a link first — the clipboard holds no URL."_s);
    return false;
}

bool AppModel::clipboardHoldsLink() const
{
    const QString text = m_factory->clipboardCounter().text();
    return !text.isEmpty() && LinkShortcut::parse(text).has_value();
}

bool AppModel::desktopClipboardHoldsLink()
{
    const QString text = QGuiApplication::clipboard()->text();
    return !text.isEmpty() && LinkShortcut::parse(text).has_value();
}

QString AppModel::shortcutDisplayTitle(const QUrl &url) const
{
    return displayTitle(LinkShortcut{url});
}

QUrl AppModel::shortcutPreviewImage(const QUrl &url) const
{
    return previewImageURL(url).value_or(QUrl());
}

void AppModel::addShortcuts(const QList<QUrl> &urls)
{
    trace("addShortcuts"_L1);
    QList<QUrl> list = shortcuts();
    for (const QUrl &url : urls)
        list = LinkShortcut::adding(url, list);
    setShortcuts(list);
    setWorkspaceMessage(std::nullopt);
    persistShortcuts();
    refreshLinkPreviews();
}

void AppModel::persistShortcuts()
{
    QStringList texts;
    texts.reserve(shortcuts().size());
    for (const QUrl &url : shortcuts())
        texts.append(shortcutKey(url));
    defaults().set(SettingKeys::shortcutLinks, texts);
}

void AppModel::renameShortcut(const QUrl &url, const QString &title)
{
    QMap<QString, QString> titles = shortcutTitles();
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        titles.remove(shortcutKey(url));
    else
        titles.insert(shortcutKey(url), trimmed);
    setShortcutTitles(titles);
    defaults().set(SettingKeys::shortcutTitles, storedShortcutTitles(titles));
}

QList<QUrl> AppModel::shortcutsIn(const ShortcutGroup &group) const
{
    const QSet<QString> members(group.urls.cbegin(), group.urls.cend());
    QList<QUrl> links;
    for (const QUrl &url : shortcuts())
        if (members.contains(shortcutKey(url)))
            links.append(url);
    return links;
}

QList<QUrl> AppModel::ungroupedShortcuts() const
{
    QSet<QString> grouped;
    for (const ShortcutGroup &group : shortcutGroups())
        for (const QString &member : group.urls)
            grouped.insert(member);
    QList<QUrl> links;
    for (const QUrl &url : shortcuts())
        if (!grouped.contains(shortcutKey(url)))
            links.append(url);
    return links;
}

void AppModel::persistShortcutGroups()
{
    defaults().set(SettingKeys::shortcutGroups, Json::encodeBytes(shortcutGroups()));
}

void AppModel::openShortcut(const QUrl &url)
{
    trace("openShortcut"_L1);
    // A saved link may be any text the user once copied; only web and mail links are handed
    // on, so a one-click tile can never start some other handler.
    if (const std::optional<LinkOpener::Error> error = m_factory->linkOpener().open(url)) {
        qCWarning(lcModelShortcuts) << "shortcut not opened, scheme" << url.scheme();
        setWorkspaceMessage(LinkOpener::message(*error));
    }
}

void AppModel::copyShortcut(const QUrl &url)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(shortcutKey(url));
}

void AppModel::removeShortcut(const QUrl &url)
{
    trace("removeShortcut"_L1);
    const QString key = shortcutKey(url);
    QList<QUrl> list = shortcuts();
    list.removeAll(url);
    setShortcuts(list);

    QMap<QString, QString> titles = shortcutTitles();
    titles.remove(key);
    setShortcutTitles(titles);
    defaults().set(SettingKeys::shortcutTitles, storedShortcutTitles(titles));

    // An emptied group stays: the user named it and may fill it again.
    QList<ShortcutGroup> groups = shortcutGroups();
    for (ShortcutGroup &group : groups)
        group.urls.removeAll(key);
    setShortcutGroups(groups);
    persistShortcutGroups();

    QMap<QString, LinkPreview> previews = linkPreviews();
    if (const auto found = previews.constFind(key); found != previews.cend()) {
        const LinkPreview removed = found.value();
        previews.erase(found);
        setLinkPreviews(previews);
        // The picture goes with the preview; the stored list need not wait for it.
        linkPreviewService().removePreview(removed);
        persistLinkPreviews();
    }
    persistShortcuts();
}

void AppModel::refreshLinkPreviews(bool force)
{
    trace("refreshLinkPreviews"_L1);
    QList<QUrl> wanted;
    for (const QUrl &url : shortcuts())
        if (force || !linkPreviews().contains(shortcutKey(url)))
            wanted.append(url);
    if (wanted.isEmpty())
        return;
    // Not kept: each refresh runs to its end, and a later preview of the same link wins.
    static_cast<void>(TaskHandle::start([this, wanted](CancellationToken) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        for (const QUrl &url : wanted) {
            std::optional<LinkPreview> preview = co_await linkPreviewService().fetch(url);
            if (!alive)
                co_return;
            if (!preview)
                continue;
            QMap<QString, LinkPreview> previews = linkPreviews();
            previews.insert(shortcutKey(url), *preview);
            setLinkPreviews(previews);
            // Each one at once, so a later failure loses none fetched so far.
            persistLinkPreviews();
        }
    }));
}

void AppModel::persistLinkPreviews()
{
    defaults().set(SettingKeys::linkPreviews, Json::encodeBytes(linkPreviews()));
}
