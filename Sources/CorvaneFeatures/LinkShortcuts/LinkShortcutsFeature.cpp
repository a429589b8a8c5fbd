// The link shortcuts: the list, its titles, its groups and the page previews, each written to
// the settings at the moment it changes.
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneFeatures/Kit/PlainClipboard.h"
#include "CorvaneModels/Links/LinkShortcut.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcLinkShortcuts, "Shortcuts")

namespace {

/// A link's key in the titles, groups and previews: its absolute text, as stored.
QString shortcutKey(const QUrl &url)
{
    // Titles, groups and previews are matched by this text alone, so a change to id() would cut
    // stored entries off from their links.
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

/// A group identifier as the views hand it over; none for text that is not one.
std::optional<QUuid> groupUuid(const QString &text)
{
    // QUuid::fromString() gives a null identifier for malformed text, so the null test stands for
    // "could not be read".
    const QUuid id = QUuid::fromString(text);
    return id.isNull() ? std::nullopt : std::optional<QUuid>(id);
}

/// Fetches the previews of `wanted` one after the other and stores each as it comes; a later
/// preview of the same link wins. Nothing is touched once the feature is gone.
QCoro::Task<void> fetchPreviews(LinkShortcutsFeature *feature, LinkPreviewService &service, LivenessToken alive,
                                QList<QUrl> wanted, std::function<void()> persist)
{
    // The list is a by-value parameter and so lives in the coroutine's frame; it stays valid
    // across the waits below, whatever happens to the saved links.
    for (const QUrl &url : wanted) {
        std::optional<LinkPreview> preview = co_await service.fetch(url);
        // The feature may have been destroyed during the wait, so the token is tested before
        // `feature` or `persist` is used again.
        if (!alive)
            co_return;
        // A failed fetch leaves the link as it was: without a preview, so that a later refresh
        // tries again, or with its old one when the refresh was forced.
        if (!preview)
            continue;
        LinkShortcutsState &state = *feature->state();
        // Read after the wait and not before the loop, so previews stored by another refresh in
        // the meantime are kept.
        QMap<QString, LinkPreview> previews = state.linkPreviews();
        previews.insert(shortcutKey(url), *preview);
        state.setLinkPreviews(previews);
        // Each one at once, so a later failure loses none fetched so far.
        persist();
    }
}

} // namespace

LinkShortcutsFeature::LinkShortcutsFeature(FeatureContext context, LinkShortcutsServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new LinkShortcutsState(this))
{
}

// A fetch the preview service ends as it goes finds the feature gone already.
LinkShortcutsFeature::~LinkShortcutsFeature()
{
    // A destructor's body runs before the members are destroyed, so the tokens have ended by the
    // time the preview service goes.
    m_liveness.end();
}

// Only fills the state: nothing is written back and no preview is fetched here. Of three stored
// texts with one malformed, two links come out, in their stored order.
void LinkShortcutsFeature::load(const SettingsReader &read)
{
    QList<QUrl> links;
    for (const QString &text : read.value(SettingKeys::shortcutLinks)) {
        const QUrl link(text, QUrl::StrictMode);
        if (link.isValid() && !link.isEmpty())
            links.append(link);
    }
    m_state->setShortcuts(links);
    // A missing value gives an empty collection here and in the two lines below, which is also
    // what clearShortcuts() relies on after removing the keys.
    m_state->setLinkPreviews(read.value(SettingKeys::linkPreviews).value_or(QMap<QString, LinkPreview>()));
    m_state->setShortcutTitles(read.textMap(SettingKeys::shortcutTitles).value_or(QMap<QString, QString>()));
    m_state->setShortcutGroups(read.value(SettingKeys::shortcutGroups).value_or(QList<ShortcutGroup>()));
}

// A link that is already saved counts as added too: it moves to the front and the result is true.
bool LinkShortcutsFeature::addShortcutFromClipboard()
{
    m_context.traceOperation("addShortcutFromClipboard"_L1);
    const QString text = m_services.clipboard.text();
    // Empty text is not handed to the parser; it takes the same way out as text that is no link.
    if (const std::optional<QUrl> url = text.isEmpty() ? std::nullopt : LinkShortcut::parse(text)) {
        addShortcuts({*url});
        return true;
    }
    m_context.requests.showWorkspaceMessage(u"Copy a link first — the clipboard holds no URL."_s);
    return false;
}

bool LinkShortcutsFeature::clipboardHoldsLink() const
{
    const QString text = m_services.clipboard.text();
    return !text.isEmpty() && LinkShortcut::parse(text).has_value();
}

// The other ways of adding a link end here, so the list is written and previews are requested in
// one place. Links go in one by one: adding a, then b, to [c] gives [b, a, c].
void LinkShortcutsFeature::addShortcuts(const QList<QUrl> &urls)
{
    m_context.traceOperation("addShortcuts"_L1);
    QList<QUrl> list = m_state->shortcuts();
    for (const QUrl &url : urls)
        list = LinkShortcut::adding(url, list);
    m_state->setShortcuts(list);
    m_context.requests.showWorkspaceMessage(std::nullopt);
    persistShortcuts();
    // Comes after the list is set, because it walks the saved links. It covers those without a
    // preview, not just the new ones, so an earlier failed fetch gets another try.
    refreshLinkPreviews();
}

void LinkShortcutsFeature::addShortcut(const QString &text)
{
    m_context.traceOperation("addShortcut"_L1);
    // The parser decides what counts as a link. The message below quotes the text as it was typed,
    // not a cleaned form of it.
    const std::optional<QUrl> url = LinkShortcut::parse(text);
    if (!url) {
        m_context.requests.showWorkspaceMessage(text + u" is not a link."_s);
        return;
    }
    addShortcuts({*url});
}

void LinkShortcutsFeature::addSuggestedClipboardLink()
{
    m_context.traceOperation("addSuggestedClipboardLink"_L1);
    const std::optional<QUrl> suggested = m_state->suggestedClipboardURL();
    if (!suggested)
        return;
    // The offer is withdrawn before the link is saved; `suggested` is a copy, so clearing the
    // state does not lose the address.
    m_state->setSuggestedClipboardURL(std::nullopt);
    addShortcuts({*suggested});
}

void LinkShortcutsFeature::offerClipboardLink(const QString &text)
{
    // Text that is no link parses to none, and storing that none below is what withdraws an
    // earlier offer.
    std::optional<QUrl> suggestion = LinkShortcut::parse(text);
    // A link already saved is nothing to suggest.
    if (suggestion && m_state->shortcuts().contains(*suggestion))
        suggestion.reset();
    m_state->setSuggestedClipboardURL(suggestion);
}

// Does not ask whether the link is saved; the title is simply filed under the link's key.
void LinkShortcutsFeature::renameShortcut(const QUrl &url, const QString &title)
{
    m_context.traceOperation("renameShortcut"_L1);
    QMap<QString, QString> titles = m_state->shortcutTitles();
    const QString trimmed = title.trimmed();
    // Dropping the entry, instead of storing a blank, lets displayTitle() go back to the page
    // title or the address.
    if (trimmed.isEmpty())
        titles.remove(shortcutKey(url));
    else
        titles.insert(shortcutKey(url), trimmed);
    m_state->setShortcutTitles(titles);
    persistShortcutTitles();
}

void LinkShortcutsFeature::openShortcut(const QUrl &url)
{
    m_context.traceOperation("openShortcut"_L1);
    // A saved link may be any text the user once copied; only web and mail links are handed
    // on, so a one-click tile can never start some other handler.
    if (const std::optional<LinkOpener::Error> error = m_services.links().open(url)) {
        // open() returns a value only on failure. The log gets the scheme alone, so the address
        // stays out of it.
        qCWarning(lcLinkShortcuts) << "shortcut not opened, scheme" << url.scheme();
        m_context.requests.showWorkspaceMessage(LinkOpener::message(*error));
    }
}

void LinkShortcutsFeature::copyShortcut(const QUrl &url)
{
    m_context.traceOperation("copyShortcut"_L1);
    // The key is the link's absolute text, so what is copied equals what is stored.
    PlainClipboard::copy(shortcutKey(url));
}

// Takes the link out of four collections, each read as a copy, changed, set and written on its
// own. The list holds addresses, while titles, groups and previews go by the key text, so both
// forms are used. A link that has no title or group still causes those two to be written again.
void LinkShortcutsFeature::removeShortcut(const QUrl &url)
{
    m_context.traceOperation("removeShortcut"_L1);
    const QString key = shortcutKey(url);
    QList<QUrl> list = m_state->shortcuts();
    list.removeAll(url);
    m_state->setShortcuts(list);

    QMap<QString, QString> titles = m_state->shortcutTitles();
    titles.remove(key);
    m_state->setShortcutTitles(titles);
    persistShortcutTitles();

    // An emptied group stays: the user named it and may fill it again.
    QList<ShortcutGroup> groups = m_state->shortcutGroups();
    for (ShortcutGroup &group : groups)
        group.urls.removeAll(key);
    m_state->setShortcutGroups(groups);
    persistShortcutGroups();

    QMap<QString, LinkPreview> previews = m_state->linkPreviews();
    if (const auto found = previews.constFind(key); found != previews.cend()) {
        // Copied before the erase, which ends the map entry; the service still needs the preview
        // to find its picture.
        const LinkPreview removed = found.value();
        previews.erase(found);
        m_state->setLinkPreviews(previews);
        // The picture goes with the preview; the stored list need not wait for it.
        m_services.previews->removePreview(removed);
        // Written only when a preview was actually taken out, unlike the titles, groups and list.
        persistLinkPreviews();
    }
    persistShortcuts();
}

void LinkShortcutsFeature::clearShortcuts()
{
    m_context.traceOperation("clearShortcuts"_L1);
    if (m_state->shortcuts().isEmpty())
        return;
    // Kept as a copy because the state is emptied next, and the loop at the end still needs the
    // previews to delete their pictures.
    const QMap<QString, LinkPreview> previews = m_state->linkPreviews();
    m_state->setShortcuts({});
    m_state->setLinkPreviews({});
    m_state->setShortcutTitles({});
    m_state->setShortcutGroups({});
    // The keys are removed instead of being stored empty.
    m_context.settings.remove(SettingKeys::shortcutLinks);
    m_context.settings.remove(SettingKeys::linkPreviews);
    m_context.settings.remove(SettingKeys::shortcutTitles);
    m_context.settings.remove(SettingKeys::shortcutGroups);
    // The pictures go with the previews; the lists above are already cleared.
    for (const LinkPreview &preview : previews)
        m_services.previews->removePreview(preview);
}

void LinkShortcutsFeature::addGroup(const QString &name)
{
    m_context.traceOperation("addGroup"_L1);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    // The comparison ignores case and uses the trimmed name: with "Work" present, " work " is
    // refused and the message shows "work".
    for (const ShortcutGroup &group : m_state->shortcutGroups()) {
        if (group.name.compare(trimmed, Qt::CaseInsensitive) == 0) {
            m_context.requests.showWorkspaceMessage(u"\""_s + trimmed + u"\" already exists."_s);
            return;
        }
    }
    QList<ShortcutGroup> groups = m_state->shortcutGroups();
    // The new group starts without links and goes to the end of the list, so existing groups keep
    // their order.
    ShortcutGroup group;
    group.name = trimmed;
    groups.append(group);
    m_state->setShortcutGroups(groups);
    m_context.requests.showWorkspaceMessage(std::nullopt);
    persistShortcutGroups();
}

void LinkShortcutsFeature::renameGroup(const QString &groupID, const QString &name)
{
    m_context.traceOperation("renameGroup"_L1);
    const QString trimmed = name.trimmed();
    const std::optional<QUuid> id = groupUuid(groupID);
    if (trimmed.isEmpty() || !id)
        return;
    QList<ShortcutGroup> groups = m_state->shortcutGroups();
    const auto found = std::find_if(groups.begin(), groups.end(), [&](const ShortcutGroup &g) { return g.id == *id; });
    // An unknown identifier and an unchanged name both end here, without a write. The comparison
    // is exact, so changing "work" to "Work" does go through.
    if (found == groups.end() || found->name == trimmed)
        return;
    // `found` points into the local copy; the state sees the new name once the list is set on the
    // next line.
    found->name = trimmed;
    m_state->setShortcutGroups(groups);
    persistShortcutGroups();
}

void LinkShortcutsFeature::removeGroup(const QString &groupID)
{
    m_context.traceOperation("removeGroup"_L1);
    // Text that is no identifier changes nothing. A well-formed one that matches no group removes
    // nothing, and the same list is written again.
    const std::optional<QUuid> id = groupUuid(groupID);
    if (!id)
        return;
    QList<ShortcutGroup> groups = m_state->shortcutGroups();
    // The group's links stay saved and show as ungrouped.
    groups.removeIf([&](const ShortcutGroup &group) { return group.id == *id; });
    m_state->setShortcutGroups(groups);
    persistShortcutGroups();
}

void LinkShortcutsFeature::setShortcutGroup(const QUrl &url, const QString &groupID)
{
    m_context.traceOperation("setShortcutGroup"_L1);
    // groupUuid() gives none for text that is no identifier, and moving() then has no group to put
    // the link in. It returns the whole new list, which replaces the old one.
    m_state->setShortcutGroups(ShortcutGroup::moving(shortcutKey(url), groupUuid(groupID), m_state->shortcutGroups()));
    persistShortcutGroups();
}

// Collects the links first and then lets a detached coroutine fetch them, so the call returns
// without waiting for the network. With three links saved and one preview present it fetches two,
// with `force` all three. The callback captures the feature, which holds because fetchPreviews()
// tests the token before calling it.
void LinkShortcutsFeature::refreshLinkPreviews(bool force)
{
    m_context.traceOperation("refreshLinkPreviews"_L1);
    QList<QUrl> wanted;
    for (const QUrl &url : m_state->shortcuts())
        if (force || !m_state->linkPreviews().contains(shortcutKey(url)))
            wanted.append(url);
    if (wanted.isEmpty())
        return;
    // Not kept: each refresh runs to its end, and a later preview of the same link wins.
    Async::detach(fetchPreviews(this, *m_services.previews, m_liveness.token(), std::move(wanted),
                                [this] { persistLinkPreviews(); }));
}

void LinkShortcutsFeature::setSuppressAutoDismiss(bool suppress)
{
    m_state->setSuppressAutoDismiss(suppress);
}

// Tries three sources in order and treats a blank one like a missing one. With a custom title of
// spaces and a page title "News", the result is "News"; with neither, the shortcut makes its own
// from the address.
QString LinkShortcutsFeature::displayTitle(const LinkShortcut &shortcut) const
{
    const QString key = shortcut.id();
    // Trimmed again here because load() takes stored titles as they are, while renameShortcut()
    // trims before storing.
    const QString custom = m_state->shortcutTitles().value(key).trimmed();
    if (!custom.isEmpty())
        return custom;
    const QMap<QString, LinkPreview> &previews = m_state->linkPreviews();
    const auto preview = previews.constFind(key);
    if (preview != previews.cend() && preview->title) {
        const QString title = preview->title->trimmed();
        if (!title.isEmpty())
            return title;
    }
    return shortcut.title();
}

QString LinkShortcutsFeature::shortcutDisplayTitle(const QUrl &url) const
{
    return displayTitle(LinkShortcut{url});
}

// Gives an empty address in two cases: no preview is known for the link, or the service has no
// picture for the preview.
QUrl LinkShortcutsFeature::shortcutPreviewImage(const QUrl &url) const
{
    const QMap<QString, LinkPreview> &previews = m_state->linkPreviews();
    const auto preview = previews.constFind(shortcutKey(url));
    if (preview == previews.cend())
        return {};
    return m_services.previews->imageURL(*preview).value_or(QUrl());
}

QList<QUrl> LinkShortcutsFeature::shortcutsIn(const ShortcutGroup &group) const
{
    // A set, so each saved link is tested without walking the group's list. The result follows the
    // saved links, so a member that is no longer saved is left out.
    const QSet<QString> members(group.urls.cbegin(), group.urls.cend());
    QList<QUrl> links;
    for (const QUrl &url : m_state->shortcuts())
        if (members.contains(shortcutKey(url)))
            links.append(url);
    return links;
}

QList<QUrl> LinkShortcutsFeature::ungroupedShortcuts() const
{
    // Gathers the members of all groups first, so one pass over the saved links is enough. With a,
    // b and c saved and b in some group, the result is a, c.
    QSet<QString> grouped;
    for (const ShortcutGroup &group : m_state->shortcutGroups())
        for (const QString &member : group.urls)
            grouped.insert(member);
    QList<QUrl> links;
    for (const QUrl &url : m_state->shortcuts())
        if (!grouped.contains(shortcutKey(url)))
            links.append(url);
    return links;
}

std::optional<QString> LinkShortcutsFeature::groupName(const QUrl &url) const
{
    const QString key = shortcutKey(url);
    // Groups are searched in list order and the first match wins, which matters only if stored
    // groups name the same link twice.
    for (const ShortcutGroup &group : m_state->shortcutGroups()) {
        if (group.urls.contains(key))
            return group.name;
    }
    return std::nullopt;
}

// Writes the whole list in its present order, in the key form that load() parses back, so it has
// to run after the state has been changed.
void LinkShortcutsFeature::persistShortcuts()
{
    QStringList texts;
    texts.reserve(m_state->shortcuts().size());
    for (const QUrl &url : m_state->shortcuts())
        texts.append(shortcutKey(url));
    m_context.settings.set(SettingKeys::shortcutLinks, texts);
}

void LinkShortcutsFeature::persistShortcutTitles()
{
    // The typed map is turned into a QVariantMap for the store; load() reads it back through
    // textMap().
    m_context.settings.set(SettingKeys::shortcutTitles, storedShortcutTitles(m_state->shortcutTitles()));
}

void LinkShortcutsFeature::persistShortcutGroups()
{
    m_context.settings.set(SettingKeys::shortcutGroups, Json::encodeBytes(m_state->shortcutGroups()));
}

// Besides removeShortcut(), each fetched preview ends here through the callback, and the whole map
// is encoded each time: five previews fetched mean five writes.
void LinkShortcutsFeature::persistLinkPreviews()
{
    m_context.settings.set(SettingKeys::linkPreviews, Json::encodeBytes(m_state->linkPreviews()));
}

#include "moc_LinkShortcutsFeature.cpp"
