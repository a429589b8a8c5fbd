#pragma once

#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The Quran reader's bookmarks menu: one title per bookmark, as the feature titles it, or the
/// one unchoosable "No bookmarks yet"; following the feature's state.
class QuranBookmarksMenuModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuranFeature *quran READ quran WRITE setQuran NOTIFY changed FINAL)
    Q_PROPERTY(QList<QString> titles READ titles NOTIFY changed FINAL)
    /// 0 without bookmarks, else -1.
    Q_PROPERTY(int disabledIndex READ disabledIndex NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] QuranFeature *quran() const { return m_quran; }
    void setQuran(QuranFeature *quran);
    [[nodiscard]] QList<QString> titles() const { return m_titles; }
    [[nodiscard]] int disabledIndex() const { return m_disabledIndex; }

protected:
    void recompute() override;

private:
    QPointer<QuranFeature> m_quran;
    FollowedInput<QuranState> m_state;
    QList<QString> m_titles;
    int m_disabledIndex = -1;
};
