#include "FileDialogPanel.h"

#include <QCoro/QCoroSignal>
#include <QtCore/QMimeDatabase>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

QStringList FileDialogPanel::nameFilters(const FilePanel &panel)
{
    QStringList filters;
    QStringList patterns;
    const QMimeDatabase database;
    for (const QString &name : panel.mimeTypes) {
        const QMimeType type = database.mimeTypeForName(name);
        if (!type.isValid())
            continue;
        filters.append(type.filterString());
        for (const QString &pattern : type.globPatterns()) {
            if (!patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    if (panel.kind == FilePanel::Kind::open && filters.size() > 1) {
        const bool images = std::ranges::all_of(panel.mimeTypes, [](const QString &name) { return name.startsWith("image/"_L1); });
        const QString title = images ? QFileDialog::tr("All images") : QFileDialog::tr("All supported files");
        filters.prepend(title + u" ("_s + patterns.join(u' ') + u')');
    }
    return filters;
}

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
        // Started on the first filter: a dialog left to itself starts on whichever type sorts first.
        if (const QStringList filters = nameFilters(panel); !filters.isEmpty()) {
            dialog->setNameFilters(filters);
            dialog->selectNameFilter(filters.constFirst());
        }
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
