#pragma once

#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"
#include "ReleaseControlContent.h"
#include "ReleaseControlQuestion.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// The release control card's view model: from the stores' state and the time, what the card
/// shows (its content, rows with their pills and menus, the "Updated" line), and its questions.
///
/// A change is asked for in two steps: a row's pill or menu entry names a change ("raise" with
/// its share, "halt", "resume", "complete", "pause", "resumePhased" or "completePhased");
/// action() turns it into the question the card shows, with the release as shown at that
/// moment; only perform() of a confirmed question reaches the feature, which refuses it when the
/// release has changed since.
class ReleaseControlCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresFeature *stores READ stores WRITE setStores NOTIFY changed FINAL)
    /// The time the "Updated" line counts from.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged FINAL)
    Q_PROPERTY(Content content READ content NOTIFY changed FINAL)
    Q_PROPERTY(ReleaseControlContent card READ card NOTIFY changed FINAL)
    /// "Updated" and how long ago; empty before the first refresh.
    // Told apart from the other outputs: a tick of the clock changes this line alone.
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY updatedTextChanged FINAL)

public:
    /// What the card's body shows.
    enum class Content {
        Setup, ///< no App Store or Google Play team
        Loading, ///< nothing yet, the first refresh runs
        Empty, ///< no staged release
        Rows,
    };
    Q_ENUM(Content)

    explicit ReleaseControlCardModel(QObject *parent = nullptr);

    [[nodiscard]] StoresFeature *stores() const { return m_stores; }
    void setStores(StoresFeature *stores);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);
    [[nodiscard]] Content content() const { return m_content; }
    [[nodiscard]] ReleaseControlContent card() const { return m_card; }
    [[nodiscard]] QString updatedText() const { return m_updatedText; }

    /// The question for a change of the release the state holds now; it asks nothing when the
    /// change has no release to act on.
    Q_INVOKABLE [[nodiscard]] ReleaseControlQuestion action(const QString &change, double fraction) const;
    /// Hands a confirmed question to the feature; a question that asks nothing does nothing.
    Q_INVOKABLE void perform(const ReleaseControlQuestion &question) const;

    [[nodiscard]] static Content contentOf(const StoresState &state);
    [[nodiscard]] static ReleaseControlContent cardOf(const StoresState &state);
    [[nodiscard]] static ReleaseControlQuestion questionFor(const StoresState &state, const QString &change, double fraction);
    /// A share as whole percent, halves away from zero: 0.05 is "5%", 0.125 is "13%".
    [[nodiscard]] static QString percent(double fraction);

signals:
    void nowChanged();
    void updatedTextChanged();

protected:
    void recompute() override;

private:
    /// Works the "Updated" line out for the state and the time; tells it when it changed.
    void updateText();

    QPointer<StoresFeature> m_stores;
    FollowedInput<StoresState> m_state;
    QDateTime m_now;
    Content m_content = Content::Setup;
    ReleaseControlContent m_card;
    QString m_updatedText;
};
