#pragma once

#include "CorvaneFeatures/Dictionary/DictionaryState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The dictionary band's view model: the direction button's label, the field's placeholder,
/// whether the entries show and the one status line, following the dictionary state.
class DictionaryBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DictionaryState *state READ state WRITE setState NOTIFY changed FINAL)
    /// "MS→EN"; without a dictionary "→", or "←" reversed.
    Q_PROPERTY(QString directionLabel READ directionLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed FINAL)
    Q_PROPERTY(bool showsEntries READ showsEntries NOTIFY changed FINAL)
    /// Empty while the entries show.
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] DictionaryState *state() const { return m_state.get(); }
    void setState(DictionaryState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString directionLabel() const { return m_directionLabel; }
    [[nodiscard]] QString placeholder() const { return m_placeholder; }
    [[nodiscard]] bool showsEntries() const { return m_showsEntries; }
    [[nodiscard]] QString status() const { return m_status; }

protected:
    void recompute() override;

private:
    FollowedInput<DictionaryState> m_state;
    QString m_directionLabel;
    QString m_placeholder;
    bool m_showsEntries = false;
    QString m_status;
};
