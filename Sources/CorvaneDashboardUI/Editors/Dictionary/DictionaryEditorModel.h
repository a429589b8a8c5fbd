#pragma once

#include "CorvaneFeatures/Dictionary/DictionaryState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// What the dictionary section shows of the dictionary feature's state: the installed
/// dictionary, where its copy lives, and what a look-up found.
class DictionaryEditorModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DictionaryState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// A dictionary is loaded.
    Q_PROPERTY(bool installed READ installed NOTIFY changed FINAL)
    /// Its name and the names of its two directions; empty without one.
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString forwardLabel READ forwardLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString reverseLabel READ reverseLabel NOTIFY changed FINAL)
    /// "12,345 · 678 forms" with the locale's grouping; empty without a dictionary.
    Q_PROPERTY(QString entries READ entries NOTIFY changed FINAL)
    /// The installed copy's path; empty without one.
    Q_PROPERTY(QString folder READ folder NOTIFY changed FINAL)
    /// "No entry for <query>." after a look-up without results; empty otherwise and while the
    /// reverse index is built.
    Q_PROPERTY(QString noEntry READ noEntry NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] DictionaryState *state() const { return m_state.get(); }
    void setState(DictionaryState *state);

    [[nodiscard]] bool installed() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString forwardLabel() const;
    [[nodiscard]] QString reverseLabel() const;
    [[nodiscard]] QString entries() const;
    [[nodiscard]] QString folder() const;
    [[nodiscard]] QString noEntry() const;

Q_SIGNALS:
    void stateChanged();

protected:
    void recompute() override {}

private:
    FollowedInput<DictionaryState> m_state;
};
