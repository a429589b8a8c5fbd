#pragma once

#include "CorvaneFeatures/Football/FootballState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// What the football cards read of the feature's state as plain values: the league logo to
/// load, whether and when the data came, and the last failure.
class FootballCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FootballState *state READ state WRITE setState NOTIFY changed FINAL)
    /// FootballCardLogic::imageSource() of the league's logo; empty without one.
    Q_PROPERTY(QUrl logoSource READ logoSource NOTIFY changed FINAL)
    /// Football data has come at least once.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)
    /// When it came; invalid before.
    Q_PROPERTY(QDateTime updatedAt READ updatedAt NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    /// The last failure's sentence; empty without one.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] FootballState *state() const { return m_state.get(); }
    void setState(FootballState *state) { follow(m_state.slot(), state); }

    [[nodiscard]] QUrl logoSource() const { return m_logoSource; }
    [[nodiscard]] bool loaded() const { return m_updatedAt.has_value(); }
    [[nodiscard]] QDateTime updatedAt() const { return m_updatedAt.value_or(QDateTime()); }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] QString errorText() const { return m_error.value_or(QString()); }

protected:
    void recompute() override;

private:
    FollowedInput<FootballState> m_state;
    QUrl m_logoSource;
    std::optional<QDateTime> m_updatedAt;
    std::optional<QString> m_error;
};
