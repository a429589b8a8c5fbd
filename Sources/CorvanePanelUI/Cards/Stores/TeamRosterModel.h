#pragma once

#include "CorvaneFeatures/Stores/StoresState.h"
#include "CorvaneModels/Stores/StoreKind.h"
#include "CorvaneModels/Stores/TeamRoster.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"
#include "TeamRosterFilterChoice.h"
#include "TeamRosterRow.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The team roster's view model, following the stores' state: its sections from the rosters
/// held, a store choice (empty for both), a filter ("all", "admins", "pending") and a search
/// over names, addresses and readable roles. The rows come flat, in section order, for a list
/// with pinned headers.
class TeamRosterModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// "appStore", "googlePlay", or empty for both stores.
    Q_PROPERTY(QString store READ store WRITE setStore NOTIFY storeChanged FINAL)
    /// The store choice's place in the picker: both, the App Store, Google Play.
    Q_PROPERTY(int storeIndex READ storeIndex NOTIFY storeChanged FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged FINAL)
    /// The filter's chips in order: all, admins, pending.
    Q_PROPERTY(QList<TeamRosterFilterChoice> filterChoices READ filterChoices CONSTANT FINAL)
    /// The members shown, in section order.
    Q_PROPERTY(QList<TeamRosterRow> rows READ rows NOTIFY changed FINAL)
    /// Both rosters are there, so the store can be chosen.
    Q_PROPERTY(bool showsStorePicker READ showsStorePicker NOTIFY changed FINAL)
    Q_PROPERTY(Empty emptyKind READ emptyKind NOTIFY changed FINAL)

public:
    enum class Filter { all, admins, pending };
    /// Why no row is shown.
    enum class Empty {
        None, ///< rows are shown
        Search, ///< a typed query finds nobody
        Filter, ///< nobody matches the filter
    };
    Q_ENUM(Empty)
    struct Section {
        StoreKind store = StoreKind::appStore;
        QList<TeamMember> members;

        friend bool operator==(const Section &, const Section &) = default;
    };

    explicit TeamRosterModel(QObject *parent = nullptr);

    [[nodiscard]] StoresState *state() const { return m_state.get(); }
    void setState(StoresState *state);
    [[nodiscard]] QString store() const { return m_store; }
    void setStore(const QString &store);
    [[nodiscard]] int storeIndex() const;
    /// The picker's choice at `index`: both stores, the App Store or Google Play.
    Q_INVOKABLE void chooseStore(int index);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] QString filter() const { return m_filter; }
    void setFilter(const QString &filter);

    [[nodiscard]] QList<TeamRosterRow> rows() const;
    [[nodiscard]] static QList<TeamRosterFilterChoice> filterChoices();
    [[nodiscard]] bool showsStorePicker() const;
    [[nodiscard]] Empty emptyKind() const;

    /// The sections below the controls, App Store first; a store without a roster has none.
    [[nodiscard]] static QList<Section> sections(const std::optional<TeamRoster> &appStore,
                                                 const std::optional<TeamRoster> &googlePlay,
                                                 std::optional<StoreKind> store, Filter filter, const QString &query);
    /// The query without leading and trailing spaces and tabs.
    [[nodiscard]] static QString trimmedQuery(const QString &query);
    [[nodiscard]] static std::optional<Filter> filterFromRaw(const QString &raw);
    /// The readable roles, joined by ", ".
    [[nodiscard]] static QString rolesText(const QStringList &roles);

    /// The number of rows shown under the header of `store`.
    Q_INVOKABLE [[nodiscard]] int sectionCount(const QString &store) const;
    Q_INVOKABLE [[nodiscard]] static QString storeLabel(const QString &store);
    Q_INVOKABLE [[nodiscard]] static QString storeSymbol(const QString &store);
    /// Empties the clipboard, then puts the address on it as plain text.
    Q_INVOKABLE static void copyEmail(const QString &email);

signals:
    void stateChanged();
    void storeChanged();
    void queryChanged();
    void filterChanged();

protected:
    /// Every output is read from the state when asked: nothing to keep.
    void recompute() override {}

private:
    [[nodiscard]] QList<Section> currentSections() const;

    FollowedInput<StoresState> m_state;
    QString m_store;
    QString m_query;
    QString m_filter = QStringLiteral("all");
};
