#pragma once

#include "CorvaneFeatures/Translate/TranslateState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The translate band's view model: the names of the chosen languages, following the
/// translate state ("Auto detect" for a source left to detection; the code in upper case for
/// a language the list lacks).
class TranslateBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TranslateState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(QString sourceName READ sourceName NOTIFY changed FINAL)
    Q_PROPERTY(QString targetName READ targetName NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] TranslateState *state() const { return m_state.get(); }
    void setState(TranslateState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString sourceName() const { return m_sourceName; }
    [[nodiscard]] QString targetName() const { return m_targetName; }

protected:
    void recompute() override;

private:
    FollowedInput<TranslateState> m_state;
    QString m_sourceName;
    QString m_targetName;
};
