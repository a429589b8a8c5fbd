#pragma once

#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneSharedUI/State/KeyedRowsModel.h"

#include <QtCore/QList>
#include <QtQml/qqmlregistration.h>

/// The currency card's quick rates as rows, each known by its currency's code: a change of
/// the rates moves the rows that stay.
class CurrencyRateRows : public KeyedRowsModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<CurrencyRate> rates READ rates WRITE setRates NOTIFY valuesChanged FINAL)

public:
    explicit CurrencyRateRows(QObject *parent = nullptr);

    [[nodiscard]] QList<CurrencyRate> rates() const { return typed<CurrencyRate>(); }
    void setRates(const QList<CurrencyRate> &rates) { setTyped(rates); }
};
