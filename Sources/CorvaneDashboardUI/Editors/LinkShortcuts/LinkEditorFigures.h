#pragma once

#include "LinkEditorGroup.h"

#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsState.h"
#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the link shortcuts section lays out, worked out from the link shortcuts' state: the
/// count, one entry per group with its links, the ungrouped links, and each link's group
/// choice. Links are their absolute texts.
class LinkEditorFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LinkShortcutsState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// "3 of 20".
    Q_PROPERTY(QString savedLinks READ savedLinks NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLinks READ hasLinks NOTIFY changed FINAL)
    /// In the groups' order.
    Q_PROPERTY(QList<LinkEditorGroup> groups READ groups NOTIFY changed FINAL)
    /// The saved links in no group, in their order.
    Q_PROPERTY(QStringList ungrouped READ ungrouped NOTIFY changed FINAL)
    /// "Ungrouped" while a group exists; empty otherwise.
    Q_PROPERTY(QString ungroupedHeader READ ungroupedHeader NOTIFY changed FINAL)
    /// The group chooser's options: "Ungrouped" (value "") and every group by its id.
    Q_PROPERTY(QList<SettingsChoice> groupOptions READ groupOptions NOTIFY changed FINAL)

public:
    /// A saved list holds at most this many links.
    static constexpr int capacity = 20;

    explicit LinkEditorFigures(QObject *parent = nullptr);

    [[nodiscard]] LinkShortcutsState *state() const { return m_state; }
    void setState(LinkShortcutsState *state);

    [[nodiscard]] QString savedLinks() const;
    [[nodiscard]] bool hasLinks() const;
    [[nodiscard]] QList<LinkEditorGroup> groups() const;
    /// The group at `index` of groups(); an empty one outside the list.
    Q_INVOKABLE [[nodiscard]] LinkEditorGroup group(int index) const;
    [[nodiscard]] QStringList ungrouped() const;
    [[nodiscard]] QString ungroupedHeader() const;
    [[nodiscard]] QList<SettingsChoice> groupOptions() const;

    /// The link's own title; empty when it has none.
    Q_INVOKABLE [[nodiscard]] QString title(const QString &link) const;
    /// The id of the first group holding the link; empty when none does.
    Q_INVOKABLE [[nodiscard]] QString groupID(const QString &link) const;
    /// "Group: " and the name of the link's group, or "Ungrouped".
    Q_INVOKABLE [[nodiscard]] QString groupTip(const QString &link) const;

signals:
    void stateChanged();
    void changed();

private:
    QPointer<LinkShortcutsState> m_state;
    QList<QMetaObject::Connection> m_connections;
};
