#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The hover beam's gradient stops for a border: `colors` follows the gradient's raw value and
/// the scheme; none for an unknown gradient.
class HoverBeamPalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Raw value of a `HoverBeamGradient`.
    Q_PROPERTY(QString gradient READ gradient WRITE setGradient NOTIFY changed FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed FINAL)
    Q_PROPERTY(QList<QColor> colors READ colors NOTIFY changed FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QString gradient() const { return m_gradient; }
    void setGradient(const QString &gradient);
    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    [[nodiscard]] QList<QColor> colors() const;

Q_SIGNALS:
    void changed();

private:
    QString m_gradient;
    bool m_dark = true;
};
