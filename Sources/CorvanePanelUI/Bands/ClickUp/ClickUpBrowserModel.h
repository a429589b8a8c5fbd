#pragma once

#include "ClickUpBrowserFacts.h"
#include "CorvaneFeatures/ClickUp/ClickUpState.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/Pickers/SettingsChoice.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtQml/qqmlregistration.h>

/// The ClickUp task browser's view model: the tasks of its state that pass the browser's
/// filters at `now`, and the choices of those filters; days are counted in the user's zone.
class ClickUpBrowserModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ClickUpState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    /// Searched in names, ids, workspaces, lists and tags, ignoring case; trimmed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed FINAL)
    /// A due bucket's raw value; empty for any date.
    Q_PROPERTY(QString dueFilter READ dueFilter WRITE setDueFilter NOTIFY changed FINAL)
    /// A status as ClickUp names it; empty for any.
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY changed FINAL)
    /// A priority rank 0–4; -1 for any.
    Q_PROPERTY(int priorityFilter READ priorityFilter WRITE setPriorityFilter NOTIFY changed FINAL)
    Q_PROPERTY(bool priorityFirst READ priorityFirst WRITE setPriorityFirst NOTIFY changed FINAL)
    /// Empty without a state.
    Q_PROPERTY(ClickUpBrowserFacts facts READ facts NOTIFY changed FINAL)
    Q_PROPERTY(QList<SettingsChoice> dueChoices READ dueChoices CONSTANT FINAL)
    Q_PROPERTY(QList<SettingsChoice> priorityChoices READ priorityChoices CONSTANT FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] ClickUpState *state() const { return m_state.get(); }
    void setState(ClickUpState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now) { if (storeInput(m_now, now)) refresh(); }
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query) { if (storeInput(m_query, query)) refresh(); }
    [[nodiscard]] QString dueFilter() const { return m_dueFilter; }
    void setDueFilter(const QString &due) { if (storeInput(m_dueFilter, due)) refresh(); }
    [[nodiscard]] QString statusFilter() const { return m_statusFilter; }
    void setStatusFilter(const QString &status) { if (storeInput(m_statusFilter, status)) refresh(); }
    [[nodiscard]] int priorityFilter() const { return m_priorityFilter; }
    void setPriorityFilter(int priority) { if (storeInput(m_priorityFilter, priority)) refresh(); }
    [[nodiscard]] bool priorityFirst() const { return m_priorityFirst; }
    void setPriorityFirst(bool first) { if (storeInput(m_priorityFirst, first)) refresh(); }
    /// The zone days are counted in; the system's unless a test sets another.
    void setZone(const QTimeZone &zone);

    [[nodiscard]] ClickUpBrowserFacts facts() const { return m_facts; }
    [[nodiscard]] static QList<SettingsChoice> dueChoices();
    [[nodiscard]] static QList<SettingsChoice> priorityChoices();

protected:
    void recompute() override;

private:
    FollowedInput<ClickUpState> m_state;
    QDateTime m_now;
    QString m_query;
    QString m_dueFilter;
    QString m_statusFilter;
    int m_priorityFilter = -1;
    bool m_priorityFirst = false;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    ClickUpBrowserFacts m_facts;
};
