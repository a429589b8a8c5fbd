@doc The link shortcuts band: the saved links, their titles, groups and page previews, the
@doc link on the clipboard it offers, whether the panel stays open while a tile is renamed,
@doc and the band's actions on links.
@include <QtCore/QUrl>

shortcuts
shortcutTitles
shortcutGroups
linkPreviews
suggestedClipboardURL
suppressAutoDismiss

@action addShortcutFromClipboard()
@action addSuggestedClipboardLink()
@action addShortcuts(const QList<QUrl> &urls)
@action openShortcut(const QUrl &url)
@action copyShortcut(const QUrl &url)
@action removeShortcut(const QUrl &url)
@action renameShortcut(const QUrl &url, const QString &title)
@query bool clipboardHoldsLink() = AppModel::desktopClipboardHoldsLink()
@query QString shortcutDisplayTitle(const QUrl &url) = shortcutTitles().value(LinkShortcut{url}.id(), LinkShortcut{url}.title())
@query QUrl shortcutPreviewImage(const QUrl &url) = QUrl()
