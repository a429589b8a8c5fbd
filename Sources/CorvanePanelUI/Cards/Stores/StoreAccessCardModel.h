#pragma once

#include "StoreAccessLineContent.h"

#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneModels/Stores/StoreKind.h"
#include "CorvaneModels/Stores/TeamRoster.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The store access card's view model, following the stores' state: whether a team is
/// connected, the content, one line per store with an access account (counts, detail, problem,
/// spoken text) and the header's buttons.
class StoreAccessCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresFeature *stores READ stores WRITE setStores NOTIFY storesChanged FINAL)
    /// The moment the refresh button's tooltip counts from; the current time when not set.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    Q_PROPERTY(bool connected READ connected NOTIFY changed FINAL)
    Q_PROPERTY(bool showsAddTester READ showsAddTester NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(bool stale READ stale NOTIFY changed FINAL)
    Q_PROPERTY(QString refreshHelp READ refreshHelp NOTIFY changed FINAL)
    Q_PROPERTY(Content content READ content NOTIFY changed FINAL)
    /// One per store with accounts, App Store first.
    Q_PROPERTY(QList<StoreAccessLineContent> lines READ lines NOTIFY changed FINAL)

public:
    /// What the card's body shows.
    enum class Content { Setup, Loading, Lines };
    Q_ENUM(Content)

    explicit StoreAccessCardModel(QObject *parent = nullptr);

    [[nodiscard]] StoresFeature *stores() const { return m_stores; }
    void setStores(StoresFeature *stores);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] bool connected() const;
    [[nodiscard]] bool showsAddTester() const;
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool stale() const;
    [[nodiscard]] QString refreshHelp() const;
    [[nodiscard]] Content content() const;
    [[nodiscard]] QList<StoreAccessLineContent> lines() const;

    /// "2 admins · 3 invited"; empty with neither.
    [[nodiscard]] static QString detail(const TeamRoster &roster);
    /// What a screen reader says for a store's line.
    [[nodiscard]] static QString accessibilityText(StoreKind store, const std::optional<TeamRoster> &roster,
                                                   const std::optional<QString> &problem);
    [[nodiscard]] static StoreAccessLineContent line(StoreKind store, const std::optional<TeamRoster> &roster,
                                   const std::optional<QString> &problem);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setUp();
    /// A click on the line of `store` (raw value): true when the roster should open; otherwise
    /// the module's settings have been asked for.
    Q_INVOKABLE bool activate(const QString &store);

signals:
    void storesChanged();

protected:
    /// Every output is read from the state when asked: nothing to keep.
    void recompute() override {}

private:
    QPointer<StoresFeature> m_stores;
    FollowedInput<StoresState> m_state;
    QDateTime m_now;
};
