// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/application/tapplication.h"
#include "windows/windowset.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace {

// The window's icon in the sizes the build embeds; docks and menus take the installed theme's.
QIcon ApplicationIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/MAINICON"));
    for (const QString& file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    formlib::Application->Initialize(argc, argv);
    // Lets docks and task bars match the windows with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("chemtest"));
    formlib::Application->SetIcon(ApplicationIcon());
    CreateWindowSet();
    formlib::Application->Run();
    return 0;
}
