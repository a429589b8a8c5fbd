#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class ClipboardChangeCounter;
class LinkOpener;
class LinkPreviewService;
class SettingsReader;
struct LinkShortcut;

/// What the link shortcuts are handed: the clipboard a link is added from (outlives the
/// feature), the opener that hands a link to the desktop, and the service that fetches page
/// previews, which the feature owns, so no fetch outlives it.
struct LinkShortcutsServices {
    const ClipboardChangeCounter &clipboard;
    std::function<const LinkOpener &()> links;
    std::unique_ptr<LinkPreviewService> previews;
};

/// The link shortcuts: the saved web links (newest first, at most twenty), their own titles,
/// their named groups and their page previews, each written to the settings at the moment it
/// changes, and the link on the clipboard the band offers to save. The one writer of its
/// state; the shortcuts band and its tiles, the module editor's section, the Studio's preview
/// and the application menu read the state and call these operations, and the model's
/// clipboard poll hands it each new clipboard text.
class LinkShortcutsFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its clipboard and preview service.")
    Q_PROPERTY(LinkShortcutsState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("linkShortcuts"); }
    /// Made from its services and the features it needs (LinkShortcutsFeature+Registration.cpp).
    [[nodiscard]] static LinkShortcutsFeature *make(FeatureBuild<LinkShortcutsFeature> &build);

    LinkShortcutsFeature(FeatureContext context, LinkShortcutsServices services, QObject *parent = nullptr);
    ~LinkShortcutsFeature() override;

    [[nodiscard]] LinkShortcutsState *state() const { return m_state; }

    /// Reads the stored links, previews, titles and groups; a stored link text that is no
    /// address is dropped (the stored list keeps it until it is next written).
    void load(const SettingsReader &read) override;

    /// Adds the clipboard's link; false, with a sentence for the workspace, when it holds none.
    Q_INVOKABLE bool addShortcutFromClipboard();
    /// Whether the clipboard's text reads as a link: what addShortcutFromClipboard() would add.
    Q_INVOKABLE [[nodiscard]] bool clipboardHoldsLink() const;
    /// Adds each link in turn at the front (an equal one moves there, the oldest fall off past
    /// twenty), clears the workspace sentence, stores the list and fetches missing previews.
    Q_INVOKABLE void addShortcuts(const QList<QUrl> &urls);
    /// Adds the typed text as a link; text that is no link says so in the workspace.
    Q_INVOKABLE void addShortcut(const QString &text);
    /// Adds the link the band offers and stops offering it.
    Q_INVOKABLE void addSuggestedClipboardLink();
    /// Sets the link's own title, trimmed; a blank one removes it.
    Q_INVOKABLE void renameShortcut(const QUrl &url, const QString &title);
    /// Opens a web or mail link; any other says why not in the workspace.
    Q_INVOKABLE void openShortcut(const QUrl &url);
    /// Puts the link's absolute text on the clipboard.
    Q_INVOKABLE void copyShortcut(const QUrl &url);
    /// Removes the link with its title, its places in groups and its preview and picture.
    Q_INVOKABLE void removeShortcut(const QUrl &url);
    /// Forgets every link, preview, title and group and deletes the pictures; nothing happens
    /// while no link is saved.
    Q_INVOKABLE void clearShortcuts();
    /// Adds a group of that name, trimmed; blank names and names already used (in any case)
    /// add nothing.
    Q_INVOKABLE void addGroup(const QString &name);
    /// Renames the group; a blank name keeps the old one.
    Q_INVOKABLE void renameGroup(const QString &groupID, const QString &name);
    /// Removes the group; its links stay saved, in no group.
    Q_INVOKABLE void removeGroup(const QString &groupID);
    /// Puts the link in the group `groupID` only, or in none for text that names no group.
    Q_INVOKABLE void setShortcutGroup(const QUrl &url, const QString &groupID);
    /// Fetches the previews of the links without one (all with `force`), one after the
    /// other, storing each as it comes.
    Q_INVOKABLE void refreshLinkPreviews(bool force = false);
    /// Whether a tile's rename holds the panel open.
    Q_INVOKABLE void setSuppressAutoDismiss(bool suppress);

    /// The custom title, else the preview's page title, else one made from the address.
    Q_INVOKABLE [[nodiscard]] QString shortcutDisplayTitle(const QUrl &url) const;
    /// Where the link's preview picture is stored; an empty address when it has none.
    Q_INVOKABLE [[nodiscard]] QUrl shortcutPreviewImage(const QUrl &url) const;
    /// The group's links, in the order of the saved links.
    [[nodiscard]] QList<QUrl> shortcutsIn(const ShortcutGroup &group) const;
    /// The links in no group, in the order of the saved links.
    [[nodiscard]] QList<QUrl> ungroupedShortcuts() const;
    /// The name of the first group holding the link; none when no group does.
    [[nodiscard]] std::optional<QString> groupName(const QUrl &url) const;

    /// The clipboard's new text, from the model's poll while the band is on: a link not yet
    /// saved is offered, anything else withdraws the offer.
    void offerClipboardLink(const QString &text);

private:
    void persistShortcuts();
    void persistShortcutTitles();
    void persistShortcutGroups();
    void persistLinkPreviews();
    [[nodiscard]] QString displayTitle(const LinkShortcut &shortcut) const;

    FeatureContext m_context;
    LinkShortcutsServices m_services;
    LinkShortcutsState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
