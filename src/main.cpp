// Program entry: starts the application and runs its event loop until it quits.
#include <QApplication>
#include <QLabel>

#include "controls/ui/ProgressBarWindow.h"
#include "model/ui/MessageBoxPresenter.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Harborvale"));
    QApplication::setApplicationVersion(QStringLiteral(HV_VERSION));
    installMessageBoxPresenter();
    ProgressBarWindow::install();
    QLabel window(QStringLiteral("Harborvale"));
    window.setWindowTitle(QStringLiteral("Harborvale"));
    window.resize(320, 120);
    window.show();
    return QApplication::exec();
}
