#pragma once

#include "CorvaneFeatures/Clipboard/ClipboardState.h"
#include "CorvaneModels/Clipboard/ClipboardClip.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtQml/qqmlregistration.h>

/// What the clipboard history card lists of the clipboard feature's history for the filter the
/// user typed; ClipboardCardLogic writes each clip's texts.
class ClipboardCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ClipboardState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The filter as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed FINAL)

    /// How many clips the history holds, whatever the filter.
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    /// The clips shown: those matching the filter, in the history's order.
    Q_PROPERTY(QList<ClipboardClip> clips READ clips NOTIFY changed FINAL)
    /// The id of the history's first clip, empty when the history is empty.
    Q_PROPERTY(QString firstID READ firstID NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] ClipboardState *state() const { return m_state.get(); }
    void setState(ClipboardState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);

    [[nodiscard]] int count() const { return int(m_history.size()); }
    [[nodiscard]] QList<ClipboardClip> clips() const { return m_clips; }
    [[nodiscard]] QString firstID() const;

    /// The clips whose text contains the query (trimmed of spaces and tabs), ignoring case, in
    /// the history's order; every clip when the trimmed query is empty.
    [[nodiscard]] static QList<ClipboardClip> filtered(const QList<ClipboardClip> &clips, const QString &query);

protected:
    void recompute() override;

private:
    FollowedInput<ClipboardState> m_state;
    QString m_query;
    QList<ClipboardClip> m_history;
    QList<ClipboardClip> m_clips;
};
