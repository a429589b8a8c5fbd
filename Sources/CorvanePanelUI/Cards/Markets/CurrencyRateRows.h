#pragma once

#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneSharedUI/State/KeyedRowsModel.h"

#include <QtQml/qqmlregistration.h>

/// The currency card's quick-rate rows, each known by its currency code, so a change of target
/// moves the rows that stay.
class CurrencyRateRows : public KeyedRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<CurrencyRate> rates READ rates WRITE setRates NOTIFY valuesChanged FINAL)

public:
    explicit CurrencyRateRows(QObject *parent = nullptr);

    [[nodiscard]] QList<CurrencyRate> rates() const;
    void setRates(const QList<CurrencyRate> &rates);
};
