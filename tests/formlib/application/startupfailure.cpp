// SPDX-License-Identifier: GPL-3.0-or-later
// A program that cannot start, for the start-up test: its main form loads, then the form the
// first argument names ("broken" or "missing") does not. It writes the error box it is shown on
// standard output, one line each for the caption, the icon, the buttons and the text, and
// dismisses it as a user would.
#include "errorbox.h"
#include "formlib/application/tapplication.h"
#include "tmainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// Its definition has a misspelt property.
class TBrokenWindow : public formlib::TForm {
public:
    static constexpr const char* ClassName = "TBrokenWindow";

private:
    const formlib::FormBindings& Bindings() const override
    {
        static const formlib::FormBindings none{{}, {}};
        return none;
    }
};

// No definition is embedded for it.
class TMissingWindow : public TBrokenWindow {
public:
    static constexpr const char* ClassName = "TMissingWindow";
};

void Report(const SeenBox& box)
{
    const QString report =
        QStringList{box.caption, QString::number(box.icon), QString::number(box.buttons), box.text}
            .join(u'\n');
    std::puts(report.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    formlib::Application->Initialize(argc, argv);
    QTimer watch;
    AnswerErrorBox(watch, Report);
    watch.start(10);
    formlib::Application->CreateForm(MainWindow);
    if (argc > 1 && std::strcmp(argv[1], "broken") == 0) {
        TBrokenWindow* broken = nullptr;
        formlib::Application->CreateForm(broken);
    } else if (argc > 1 && std::strcmp(argv[1], "missing") == 0) {
        TMissingWindow* missing = nullptr;
        formlib::Application->CreateForm(missing);
    }
    formlib::Application->Run();
    return 0;
}
