/*
 * Creates the application, names it and sets its icon, builds the main window on the toolkit,
 * loads it and runs the event loop.
 */
#include "AppInfo.h"
#include "Form1.h"
#include "toolkit/Toolkit.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    appinfo::identifyApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    QtToolkit toolkit;
    Form1 form(toolkit);
    form.Form_Load();
    return QApplication::exec();
}
