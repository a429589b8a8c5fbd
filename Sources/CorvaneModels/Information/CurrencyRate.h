#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"

#include <optional>
#include <tuple>

/// One exchange rate from the base currency; identified by its symbol.
struct CurrencyRate {
    Q_GADGET
    QML_VALUE_TYPE(currencyRate)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(double rate MEMBER rate CONSTANT FINAL)

public:
    QString symbol; ///< the target currency's code, upper-case
    double rate = 0; ///< units of the target currency for one unit of the base

    [[nodiscard]] QString id() const { return symbol; }
    /// The rate with two decimals from 10 up, three from 1 up, else four (negative and NaN
    /// included); "." as the decimal point, no grouping, whatever the user's locale.
    [[nodiscard]] QString displayValue() const;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("symbol", &CurrencyRate::symbol),
                          Json::field("rate", &CurrencyRate::rate)};
    }

    friend bool operator==(const CurrencyRate &, const CurrencyRate &) = default;
};
