// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the form tests share: a button in a definition, a step run inside the next event loop,
// a key to the focus, and a form with pages.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>

namespace formtest {

inline QString Button(const QString& name, const QString& extra = {})
{
    return QString("  object %1: TButton\n    Width = 75\n    Height = 25\n%2  end\n")
        .arg(name, extra);
}

// Runs step once the event loop that is about to start (a ShowModal) is running.
inline void Later(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

inline void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Three pages: a chosen group, a group with nothing chosen, a button; then a button
// after the page control.
inline const char* const pagesForm = R"(object F: TTestForm
  ClientWidth = 400
  ClientHeight = 300
  object PC: TPageControl
    Width = 300
    Height = 200
    TabOrder = 0
    object P1: TTabSheet
      Caption = 'One'
      object G1: TRadioGroup
        Left = 8
        Top = 8
        Width = 120
        Height = 100
        ItemIndex = 0
        Items.Strings = ('a' 'b' 'c')
      end
    end
    object P2: TTabSheet
      Caption = 'Two'
      object G2: TRadioGroup
        Left = 8
        Top = 8
        Width = 120
        Height = 100
        Items.Strings = ('x' 'y')
      end
    end
    object P3: TTabSheet
      Caption = 'Three'
      object B3: TButton
        Left = 8
        Top = 8
      end
    end
  end
  object After: TButton
    Left = 310
    Top = 10
    TabOrder = 1
  end
end
)";

} // namespace formtest
