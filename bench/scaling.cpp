// SPDX-License-Identifier: GPL-3.0-or-later
// How loading grows with the number of controls: definitions like the test window's, with 20,
// 200 and 2,000 pages of a question and its four choices, and forms of 10,000 and 20,000 labels,
// each loaded into a form five times on the offscreen platform. Prints the median load time, the
// time per widget, and the same widgets made by hand in plain Qt: Qt's tab bar lays out all its
// tabs again for every tab added, so pages grow with their square in both, and the ratio shows
// what the layer adds. It measures, it checks nothing.
#include "formlib/form/formbindings.h"
#include "formlib/form/tform.h"
#include "formlib/loading/formbuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A form that takes every stored control as a member of no type in particular.
class ScalingForm : public formlib::TForm {
public:
    explicit ScalingForm(const QStringList& names)
        : bindings_(Members(names), std::vector<formlib::HandlerBinding>())
    {
    }
    const formlib::FormBindings& Bindings() const override { return bindings_; }

private:
    static std::vector<formlib::MemberBinding> Members(const QStringList& names)
    {
        std::vector<formlib::MemberBinding> members;
        for (const QString& name : names)
            members.push_back(
                {name, 1, false, [](formlib::TForm&, std::size_t, QObject*) { return true; }});
        return members;
    }

    formlib::FormBindings bindings_;
};

struct Definition {
    QString text;
    QStringList names;
};

// The test window's shape: a page control on a panel, a question and its choices on each page.
Definition Pages(int count)
{
    Definition d;
    d.text = "object F: TScalingForm\n  BorderStyle = bsDialog\n  ClientWidth = 710\n"
             "  ClientHeight = 300\n  object Panel1: TPanel\n    Align = alClient\n"
             "    object Pages: TPageControl\n      Align = alClient\n      ActivePage = Sheet1\n";
    d.names << "Panel1"
            << "Pages";
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        d.text += "      object Sheet" + n + ": TTabSheet\n        Caption = 'Q " + n +
                  "'\n        object Label" + n +
                  ": TLabel\n          Left = 40\n          Top = 32\n"
                  "          Caption = 'Question " +
                  n + "'\n          FocusControl = Group" + n +
                  "\n          Font.Height = -13\n          Font.Style = [fsBold]\n"
                  "        end\n        object Group" +
                  n +
                  ": TRadioGroup\n          Left = 48\n          Top = 64\n          Width = 105\n"
                  "          Height = 113\n          Caption = 'Answers'\n"
                  "          Items.Strings = (\n            'a'\n            'b'\n"
                  "            'c'\n            'd')\n        end\n      end\n";
        d.names << "Sheet" + n << "Label" + n << "Group" + n;
    }
    d.text += "    end\n  end\nend\n";
    return d;
}

Definition Labels(int count)
{
    Definition d;
    d.text = "object F: TScalingForm\n";
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        d.text += "  object Label" + n + ": TLabel\n    Left = " + QString::number(i % 500) +
                  "\n    Top = " + QString::number(i % 300) + "\n    Caption = 'L" + n +
                  "'\n  end\n";
        d.names << "Label" + n;
    }
    d.text += "end\n";
    return d;
}

// The pages of Pages(count) made by hand: what Qt itself costs for them.
void BuildPagesByHand(QWidget& window, int count)
{
    auto* pages = new QTabWidget(&window);
    for (int i = 1; i <= count; ++i) {
        auto* page = new QWidget;
        pages->addTab(page, QStringLiteral("Q %1").arg(i));
        auto* label = new QLabel(QStringLiteral("Question %1").arg(i), page);
        label->move(40, 32);
        auto* group = new QGroupBox(QStringLiteral("Answers"), page);
        group->setGeometry(48, 64, 105, 113);
        for (const char* choice : {"a", "b", "c", "d"})
            new QRadioButton(QString::fromLatin1(choice), group);
        group->setAccessibleName(label->text());
    }
}

// The median of five runs of build, in milliseconds, each into a new form.
template <class Build> double Milliseconds(const Definition& d, Build build)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        auto form = std::make_unique<ScalingForm>(d.names);
        QElapsedTimer timer;
        timer.start();
        build(*form);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Row(const char* what, int count, const Definition& d, int pagesByHand)
{
    const qsizetype widgets = d.names.size() + 4 * d.text.count(QLatin1String("TRadioGroup"));
    const double ms = Milliseconds(
        d, [&](formlib::TForm& form) { formlib::LoadForm(form, d.text, "TSCALINGFORM"); });
    std::printf("%-8s %7d %9lld %11.1f %13.2f", what, count, static_cast<long long>(widgets), ms,
                ms * 1000 / double(widgets));
    if (pagesByHand > 0) {
        const double byHand =
            Milliseconds(d, [&](formlib::TForm& form) { BuildPagesByHand(form, pagesByHand); });
        std::printf(" %11.1f %9.2f", byHand, ms / byHand);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("%-8s %7s %9s %11s %13s %11s %9s\n", "", "count", "widgets", "load ms",
                "us per widget", "by hand ms", "ratio");
    for (const int pages : {20, 200, 2000})
        Row("pages", pages, Pages(pages), pages);
    for (const int labels : {10000, 20000})
        Row("labels", labels, Labels(labels), 0);
    return 0;
}
