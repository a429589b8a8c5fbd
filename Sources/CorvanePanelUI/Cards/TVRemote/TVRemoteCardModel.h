#pragma once

#include "CorvaneFeatures/TVRemote/TVRemoteFeatureState.h"
#include "CorvaneModels/Home/TVRemoteState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// What the TV remote card shows for the TV remote feature's state: the one content state, the
/// header, the layout for the space under the header, which keys the television offers and the
/// texts of the volume button.
class TVRemoteCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TVRemoteFeatureState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The space under the header, in pixels.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed FINAL)

    Q_PROPERTY(Content content READ content NOTIFY changed FINAL)
    /// The television's address; empty when none is stored.
    Q_PROPERTY(QString host READ host NOTIFY changed FINAL)
    /// The model name upper-cased, or "TV".
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    /// The header's power button is shown only once a status is known.
    Q_PROPERTY(bool showsPower READ showsPower NOTIFY changed FINAL)
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed FINAL)
    /// "Turn TV off" or "Turn TV on".
    Q_PROPERTY(QString powerLabel READ powerLabel NOTIFY changed FINAL)
    /// Only the volume row below 96 points of height or 150 of width.
    Q_PROPERTY(bool compact READ compact NOTIFY changed FINAL)
    Q_PROPERTY(QList<TVApp> apps READ apps NOTIFY changed FINAL)
    /// Whether the television gave a code for each key of the pad and the row below it.
    Q_PROPERTY(bool hasUp READ hasUp NOTIFY changed FINAL)
    Q_PROPERTY(bool hasDown READ hasDown NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLeft READ hasLeft NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRight READ hasRight NOTIFY changed FINAL)
    Q_PROPERTY(bool hasBack READ hasBack NOTIFY changed FINAL)
    Q_PROPERTY(bool hasHome READ hasHome NOTIFY changed FINAL)
    Q_PROPERTY(bool muted READ muted NOTIFY changed FINAL)
    /// The volume as plain digits, or an en dash without one.
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY changed FINAL)
    /// "Volume 21", or empty without a volume.
    Q_PROPERTY(QString volumeValue READ volumeValue NOTIFY changed FINAL)
    /// "Unmute TV" while muted, else "Mute TV".
    Q_PROPERTY(QString muteLabel READ muteLabel NOTIFY changed FINAL)
    /// The error sentence, or empty.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)

public:
    /// What the body shows: the set-up prompt without an address, the failure with no status
    /// yet, loading rows with neither, the remote while the television is on, else "TV is off".
    enum Content { Setup, Message, Connecting, Remote, Off };
    Q_ENUM(Content)

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] TVRemoteFeatureState *state() const { return m_state.get(); }
    void setState(TVRemoteFeatureState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);

    [[nodiscard]] Content content() const;
    [[nodiscard]] QString host() const { return m_remote.host; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool showsPower() const { return m_remote.status.has_value(); }
    [[nodiscard]] bool isOn() const { return m_remote.status && m_remote.status->isOn; }
    [[nodiscard]] QString powerLabel() const;
    [[nodiscard]] bool compact() const { return isCompact(m_width, m_height); }
    [[nodiscard]] QList<TVApp> apps() const { return m_remote.apps; }
    [[nodiscard]] bool hasKey(const QString &key) const { return m_remote.keys.contains(key); }
    [[nodiscard]] bool hasUp() const;
    [[nodiscard]] bool hasDown() const;
    [[nodiscard]] bool hasLeft() const;
    [[nodiscard]] bool hasRight() const;
    [[nodiscard]] bool hasBack() const;
    [[nodiscard]] bool hasHome() const;
    [[nodiscard]] bool muted() const { return m_remote.status && m_remote.status->muted; }
    [[nodiscard]] QString volumeText() const;
    [[nodiscard]] QString volumeValue() const;
    [[nodiscard]] QString muteLabel() const;
    [[nodiscard]] QString errorText() const { return m_remote.error.value_or(QString()); }
    [[nodiscard]] bool hasError() const { return m_remote.error.has_value(); }

    [[nodiscard]] static bool isCompact(double width, double height) { return height < 96 || width < 150; }

signals:
    /// The television's address changed, the first state's included: the card reads the
    /// television again. Told from the state's own change, outside any binding, so the read
    /// it starts may change the state at once.
    void addressChanged();

protected:
    void recompute() override;

private:
    FollowedInput<TVRemoteFeatureState> m_state;
    double m_width = 0;
    double m_height = 0;
    TVRemoteState m_remote;
};
