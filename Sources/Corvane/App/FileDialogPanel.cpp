#include "FileDialogPanel.h"

#include <QCoro/QCoroSignal>
#include <QtWidgets/QFileDialog>

#include <memory>

QCoro::Task<std::optional<QUrl>> FileDialogPanel::run(FilePanel panel)
{
    const auto dialog = std::make_unique<QFileDialog>();
    const bool saves = panel.kind == FilePanel::Kind::save;
    dialog->setAcceptMode(saves ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (panel.choosesDirectory) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog->setFileMode(saves ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!panel.mimeTypes.isEmpty())
            dialog->setMimeTypeFilters(panel.mimeTypes);
    }
    if (!panel.suggestedName.isEmpty())
        dialog->selectFile(panel.suggestedName);
    // The notch panel stays above ordinary windows; the dialog must not open behind it.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->open();
    dialog->raise();
    dialog->activateWindow();

    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    const QList<QUrl> chosen = dialog->selectedUrls();
    if (result != QDialog::Accepted || chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.constFirst();
}
