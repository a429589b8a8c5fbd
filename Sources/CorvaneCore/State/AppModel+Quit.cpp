// Quitting, held back while PDF edits are unsaved.
#include "AppModel.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

void AppModel::quitApp()
{
    trace("quitApp"_L1);
    if (m_pdfQuickEdit->holdQuitForPdfEdits())
        return;
    QCoreApplication::quit();
}
