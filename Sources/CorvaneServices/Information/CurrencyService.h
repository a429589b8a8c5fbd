#pragma once

#include "CorvaneModels/Information/CurrencyRate.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <QCoro/QCoroTask>

/// Exchange rates from one base currency. Calls run one after another.
class CurrencyService
{
public:
    virtual ~CurrencyService() = default;

    /// The rates from `base` to each of `symbols`, in that order; empty on any failure.
    virtual QCoro::Task<QList<CurrencyRate>> latest(QString base, QList<QString> symbols) = 0;

protected:
    CurrencyService() = default;
};
