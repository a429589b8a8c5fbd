#pragma once

#include "CorvaneFeatures/Quran/QuranState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The Quran card's reading figures as plain values: the ayah line with the surah's length
/// once known, how far through the whole Quran the ayah lies once known, and the last error.
class QuranCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuranState *state READ state WRITE setState NOTIFY changed FINAL)
    /// "Ayah 5", or "Ayah 5 of 7" once the surah's length is known.
    Q_PROPERTY(QString ayahLine READ ayahLine NOTIFY changed FINAL)
    /// The ayah's place in the whole text is loaded.
    Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY changed FINAL)
    /// How far through the whole Quran the ayah lies, 0 to 100; 0 while not known.
    Q_PROPERTY(double position READ position NOTIFY changed FINAL)
    /// "13% through the whole Quran"; empty while not known.
    Q_PROPERTY(QString positionTooltip READ positionTooltip NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    /// The last loading error; empty without one.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] QuranState *state() const { return m_state.get(); }
    void setState(QuranState *state) { follow(m_state.slot(), state); }

    [[nodiscard]] QString ayahLine() const { return m_ayahLine; }
    [[nodiscard]] bool hasPosition() const { return m_position.has_value(); }
    [[nodiscard]] double position() const { return m_position.value_or(0); }
    [[nodiscard]] QString positionTooltip() const { return m_positionTooltip; }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] QString errorText() const { return m_error.value_or(QString()); }

protected:
    void recompute() override;

private:
    FollowedInput<QuranState> m_state;
    QString m_ayahLine;
    std::optional<double> m_position;
    QString m_positionTooltip;
    std::optional<QString> m_error;
};
