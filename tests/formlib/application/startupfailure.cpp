// SPDX-License-Identifier: GPL-3.0-or-later
// A program that cannot start, for the start-up test: its main form loads, then the form the
// first argument names ("broken" or "missing") does not; or ("missing-after-loop"), on a
// QApplication of its own, its loop runs and ends and then that form does not load; or
// ("no-loop") main returns before the loop, as a program that has nothing to show. It writes
// the error box it is shown on standard output, one line each for the caption, the icon, the
// buttons and the text, and dismisses it as a user would.
#include "errorbox.h"
#include "formlib/application/tapplication.h"
#include "tmainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>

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
    const auto given = [argc, argv](const char* mode) {
        return argc > 1 && std::strcmp(argv[1], mode) == 0;
    };
    // A host with a QApplication of its own keeps it, and its forms, past Run().
    std::optional<QApplication> host;
    if (given("missing-after-loop"))
        host.emplace(argc, argv);
    formlib::Application->Initialize(argc, argv);
    QTimer watch;
    AnswerErrorBox(watch, Report);
    watch.start(10);
    formlib::Application->CreateForm(MainWindow);
    if (given("broken")) {
        TBrokenWindow* broken = nullptr;
        formlib::Application->CreateForm(broken);
    } else if (given("missing")) {
        TMissingWindow* missing = nullptr;
        formlib::Application->CreateForm(missing);
    } else if (given("no-loop")) {
        return 0;
    } else if (host) {
        QTimer::singleShot(0, MainWindow, [] { MainWindow->Close(); });
        formlib::Application->Run();
        TMissingWindow* missing = nullptr;
        formlib::Application->CreateForm(missing);
        return 0;
    }
    formlib::Application->Run();
    return 0;
}
