#pragma once

#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsState.h"
#include "CorvanePanelUI/Bands/LinkShortcuts/LinkBandChip.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// The link shortcuts band's strip for the view that holds it: the band's state and the group
/// the user picked go in; the group in effect, its links, its name and the chips come out,
/// worked out again whenever either changes. Which link a change added is told against the
/// links seen last (at first, those the state held when handed in), read from the state at the
/// moment it is asked. LinkBandLogic's rules, with
/// no list passing through a call.
class ShortcutStrip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LinkShortcutsState *links READ links WRITE setLinks NOTIFY stripChanged FINAL)
    /// The group the user picked; empty for "All".
    Q_PROPERTY(QString selectedGroupID READ selectedGroupID WRITE setSelectedGroupID NOTIFY stripChanged FINAL)
    /// The picked group while it still exists; empty for "All".
    Q_PROPERTY(QString effectiveGroup READ effectiveGroup NOTIFY stripChanged FINAL)
    Q_PROPERTY(QString effectiveGroupName READ effectiveGroupName NOTIFY stripChanged FINAL)
    /// The links the strip shows, in list order.
    Q_PROPERTY(QList<QUrl> visibleLinks READ visibleLinks NOTIFY stripChanged FINAL)
    Q_PROPERTY(QList<LinkBandChip> chips READ chips NOTIFY stripChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] LinkShortcutsState *links() const { return m_links; }
    void setLinks(LinkShortcutsState *links);
    [[nodiscard]] QString selectedGroupID() const { return m_selectedGroupID; }
    void setSelectedGroupID(const QString &groupID);
    [[nodiscard]] QString effectiveGroup() const { return m_effectiveGroup; }
    [[nodiscard]] QString effectiveGroupName() const;
    [[nodiscard]] QList<QUrl> visibleLinks() const { return m_visibleLinks; }
    [[nodiscard]] QList<LinkBandChip> chips() const;

    /// The link the state's list gained since it was last seen (LinkBandLogic::addedLink), an
    /// empty address for none; the list is seen from then on.
    Q_INVOKABLE [[nodiscard]] QUrl takeAddedLink();
    /// Whether the group in effect, as the state has it now, holds `url`; true for "All".
    Q_INVOKABLE [[nodiscard]] bool effectiveGroupHolds(const QUrl &url) const;
    /// Where `url` is among the links shown; -1 when it is not.
    Q_INVOKABLE [[nodiscard]] int visibleIndexOf(const QUrl &url) const { return int(m_visibleLinks.indexOf(url)); }

signals:
    void stripChanged();

private:
    void recompute();

    QPointer<LinkShortcutsState> m_links;
    QString m_selectedGroupID;
    QString m_effectiveGroup;
    QList<QUrl> m_visibleLinks;
    QList<QUrl> m_seen;
};
