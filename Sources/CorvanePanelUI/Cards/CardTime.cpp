#include "CardTime.h"

#include <cmath>

void CardTime::setCurrent(const QDateTime &current)
{
    const QDateTime utc = current.isValid() ? current.toUTC() : QDateTime();
    if (utc == m_current && utc.isValid() == m_current.isValid())
        return;
    m_current = utc;
    Q_EMIT moved();
}

QDateTime CardTime::now() const
{
    return m_current.isValid() ? m_current : QDateTime::currentDateTimeUtc();
}

void CardTime::advance(double seconds)
{
    if (!m_current.isValid() || !std::isfinite(seconds))
        return;
    setCurrent(m_current.addMSecs(static_cast<qint64>(std::llround(seconds * 1000))));
}

#include "moc_CardTime.cpp"
