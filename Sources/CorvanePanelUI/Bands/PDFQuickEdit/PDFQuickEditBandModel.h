#pragma once

#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QSizeF>
#include <QtQml/qqmlregistration.h>

/// The PDF band's view model, following the quick editor's state: the undo button's help and
/// the size of the current page's picture, which QML cannot read of the state's image itself.
class PDFQuickEditBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PDFQuickEditState *state READ state WRITE setState NOTIFY changed FINAL)
    /// "Undo " and the newest edit's name; "Nothing to undo" without one.
    Q_PROPERTY(QString undoHelp READ undoHelp NOTIFY changed FINAL)
    /// Pixels; empty while no page is rendered.
    Q_PROPERTY(QSizeF pageImageSize READ pageImageSize NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] PDFQuickEditState *state() const { return m_state.get(); }
    void setState(PDFQuickEditState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString undoHelp() const { return m_undoHelp; }
    [[nodiscard]] QSizeF pageImageSize() const { return m_pageImageSize; }

protected:
    void recompute() override;

private:
    FollowedInput<PDFQuickEditState> m_state;
    QString m_undoHelp;
    QSizeF m_pageImageSize;
};
