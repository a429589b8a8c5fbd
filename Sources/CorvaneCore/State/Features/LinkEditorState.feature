@doc The link shortcuts section of the module editor: the saved links, their titles and
@doc groups, and the actions on links and groups.

shortcuts
shortcutTitles
shortcutGroups

@action addShortcut(const QString &text)
@action addShortcutFromClipboard()
@action addGroup(const QString &name)
@action renameGroup(const QString &groupID, const QString &name)
@action removeGroup(const QString &groupID)
@action setShortcutGroup(const QUrl &url, const QString &groupID)
@action clearShortcuts()
@action openShortcut(const QUrl &url)
@action copyShortcut(const QUrl &url)
@action removeShortcut(const QUrl &url)
@action renameShortcut(const QUrl &url, const QString &title)
