#pragma once

#include "QuranPageBadge.h"

#include "CorvaneFeatures/Quran/QuranState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// The Quran reader's view model, following the Quran state: the toolbar's page badge, the
/// ayah's place in the whole text, and the Mushaf page's banner line and scroll identity.
class QuranReaderModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuranState *state READ state WRITE setState NOTIFY changed FINAL)
    /// Not shown while the Mushaf page is unknown.
    Q_PROPERTY(QuranPageBadge pageBadge READ pageBadge NOTIFY changed FINAL)
    /// The ayah's place in the whole text is loaded.
    Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY changed FINAL)
    /// Percent through the whole text; 0 while unknown.
    Q_PROPERTY(double position READ position NOTIFY changed FINAL)
    /// "12.5% through the Quran"; empty while unknown.
    Q_PROPERTY(QString positionLine READ positionLine NOTIFY changed FINAL)
    /// The surah banner's line: the name, the revelation and the ayah count, those known (a
    /// list of texts as QML types it, which the banner's list<string> takes).
    Q_PROPERTY(QList<QString> subtitle READ subtitle NOTIFY changed FINAL)
    /// The subtitle's parts joined by spaces, as it is spoken.
    Q_PROPERTY(QString subtitleText READ subtitleText NOTIFY changed FINAL)
    /// Changes with the surah and the Mushaf page, when the page scrolls back to its ayah.
    Q_PROPERTY(QString scrollIdentity READ scrollIdentity NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] QuranState *state() const { return m_state.get(); }
    void setState(QuranState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QuranPageBadge pageBadge() const { return m_pageBadge; }
    [[nodiscard]] bool hasPosition() const { return m_position.has_value(); }
    [[nodiscard]] double position() const { return m_position.value_or(0); }
    [[nodiscard]] QString positionLine() const { return m_positionLine; }
    [[nodiscard]] QStringList subtitle() const { return m_subtitle; }
    [[nodiscard]] QString subtitleText() const { return m_subtitle.join(u' '); }
    [[nodiscard]] QString scrollIdentity() const { return m_scrollIdentity; }

protected:
    void recompute() override;

private:
    FollowedInput<QuranState> m_state;
    QuranPageBadge m_pageBadge;
    std::optional<double> m_position;
    QString m_positionLine;
    QStringList m_subtitle;
    QString m_scrollIdentity;
};
