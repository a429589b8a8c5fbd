#pragma once

#include "CorvaneFeatures/Stores/StoresState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"
#include "StoreVitalsContent.h"

#include <QtCore/QDateTime>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// The store vitals card's view model: from the stores' state, the card's room and the time,
/// what the card shows (its content, layout, rates, feedback and the "Updated" line) and the
/// consoles its rates and rows open.
class StoreVitalsCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The body's room, in points.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed FINAL)
    /// The time the "Updated" line counts from.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged FINAL)
    Q_PROPERTY(Content content READ content NOTIFY changed FINAL)
    Q_PROPERTY(Layout layout READ layout NOTIFY changed FINAL)
    Q_PROPERTY(StoreVitalsContent card READ card NOTIFY changed FINAL)
    /// "Updated 5 minutes ago"; empty before the first refresh.
    // Told apart from the other outputs: a tick of the clock changes this line alone.
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY updatedTextChanged FINAL)
    Q_PROPERTY(QString playConsoleURL READ playConsoleURL NOTIFY changed FINAL)
    Q_PROPERTY(QString testFlightURL READ testFlightURL NOTIFY changed FINAL)
    Q_PROPERTY(QString firebaseURL READ firebaseURL NOTIFY changed FINAL)

public:
    /// What the card's body shows.
    enum class Content {
        Setup, ///< no Google Play, App Store or Firebase account
        Data,
        Loading, ///< nothing yet, a refresh runs
        Empty, ///< nothing yet: the status and a way to the settings
    };
    Q_ENUM(Content)
    /// The arrangement for the room the deck gives.
    enum class Layout {
        Small,
        Wide,
        Roomy, ///< wide with room for gauges and comments
        Tall,
        Large,
    };
    Q_ENUM(Layout)

    explicit StoreVitalsCardModel(QObject *parent = nullptr);

    [[nodiscard]] StoresState *state() const { return m_state.get(); }
    void setState(StoresState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double height() const { return m_height; }
    void setHeight(double height);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] Content content() const { return m_content; }
    [[nodiscard]] Layout layout() const { return layoutFor(m_width, m_height); }
    [[nodiscard]] StoreVitalsContent card() const { return m_card; }
    [[nodiscard]] QString updatedText() const { return m_updatedText; }
    [[nodiscard]] QString playConsoleURL() const { return m_playConsoleURL; }
    [[nodiscard]] QString testFlightURL() const { return m_testFlightURL; }
    [[nodiscard]] QString firebaseURL() const { return m_firebaseURL; }

    // What the outputs are made of, for the state as it is.
    [[nodiscard]] static Content contentOf(const StoresState &state);
    [[nodiscard]] static StoreVitalsContent cardOf(const StoresState &state);
    [[nodiscard]] static Layout layoutFor(double width, double height);
    /// The gauge's fill: the share of twice the limit, clamped to 0…1.
    [[nodiscard]] static double gaugeShare(double rate, double limit);
    /// A rate as a percentage with two decimals in the user's locale ("1.09%"); "—" for none.
    [[nodiscard]] static QString rateText(std::optional<double> rate);
    /// A feedback row's counts: "No feedback", "2 crashes · 5 notes" or "3 notes".
    [[nodiscard]] static QString countsText(qint64 crashes, qint64 notes);
    /// The Play Console: the developer's app list when the developer id is known.
    [[nodiscard]] static QString playConsoleURLOf(const StoresState *state);
    /// The tracked App Store app's TestFlight page, else the console's home page.
    [[nodiscard]] static QString testFlightURLOf(const StoresState *state);
    /// The selected Firebase project's App Distribution page, else the console's home page.
    [[nodiscard]] static QString firebaseURLOf(const StoresState *state);

signals:
    void nowChanged();
    void updatedTextChanged();

protected:
    void recompute() override;

private:
    /// Works the "Updated" line out for the state and the time; tells it when it changed.
    void updateText();

    FollowedInput<StoresState> m_state;
    double m_width = 0;
    double m_height = 0;
    QDateTime m_now;
    Content m_content = Content::Setup;
    StoreVitalsContent m_card;
    QString m_updatedText;
    QString m_playConsoleURL;
    QString m_testFlightURL;
    QString m_firebaseURL;
};
