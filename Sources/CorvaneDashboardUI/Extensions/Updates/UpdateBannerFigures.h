#pragma once

#include "CorvaneFeatures/Updates/UpdatesState.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the update banner writes about the newer release the update check's state holds.
class UpdateBannerFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UpdatesState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// A newer release is known: the banner shows; otherwise it takes no space.
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(QString headline READ headline NOTIFY changed FINAL)
    /// The release notes; empty leaves their line out.
    Q_PROPERTY(QString notes READ notes NOTIFY changed FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] UpdatesState *state() const { return m_state; }
    void setState(UpdatesState *state);

    [[nodiscard]] bool shown() const;
    [[nodiscard]] QString headline() const;
    [[nodiscard]] QString notes() const;

Q_SIGNALS:
    void stateChanged();
    void changed();

private:
    QPointer<UpdatesState> m_state;
    QList<QMetaObject::Connection> m_connections;
};
