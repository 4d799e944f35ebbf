// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/P_Test.h"

#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "formlib/form/formbindings.h"
#include "windows/P_Res.h"

#include <QRadioButton>
#include <algorithm>

// Takes a test from blank choices to a shown score. The radio groups are the only store of the
// answers: StartTest clears them, keys and clicks change them, and FinishTest reads them back into
// LastScore and the results window. The control pointers start out null, so the form must be
// created before a test starts.
TU_Test* U_Test = nullptr;

void TU_Test::StartTest()
{
    // The same window serves each test, so the last choices are still there; -1 means none chosen.
    for (formlib::TRadioGroup* group : RadioGroup)
        group->SetItemIndex(-1);
    PageControl1->SetActivePage(TabSheet[0]);
    // Blocks until the window closes, so the clearing has to come first.
    ShowModal();
}

void TU_Test::FinishTest()
{
    LastScore = quiz::ComputeScore(Choices());
    U_Res->Label1->SetCaption(QString::fromStdString(quiz::ScoreText(LastScore)));
    U_Res->Label2->SetCaption(QString::fromStdString(quiz::GradeText(LastScore)));
    U_Res->ShowModal();
}

void TU_Test::OKBtnClick()
{
    FinishTest();
}

void TU_Test::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The keypad modifier is not in this list, so digits typed there still choose.
    if (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return;
    formlib::TRadioGroup* group = FrontGroup();
    if (!group)
        return; // no question in front
    // The arrows choose as on the choices themselves, wherever the focus is.
    if (Key == Qt::Key_Down || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Left) {
        group->StepChoice(Key == Qt::Key_Down || Key == Qt::Key_Right);
        // Key becomes 0 only when the key was used here.
        Key = 0;
        return;
    }
    if (Key < Qt::Key_1 || Key >= Qt::Key_1 + quiz::ChoiceCount)
        return;
    // Key 3, for example, gives choice 2, as choices count from 0.
    const int choice = Key - Qt::Key_1;
    QRadioButton* button = group->ItemButton(choice);
    if (!button)
        return; // no such choice on it
    group->SetItemIndex(choice);
    button->setFocus(Qt::ShortcutFocusReason);
    Key = 0;
}

quiz::ChoiceSet TU_Test::Choices() const
{
    quiz::ChoiceSet choices;
    // Unanswered questions go in as -1.
    std::transform(RadioGroup.begin(), RadioGroup.end(), choices.begin(),
                   [](const formlib::TRadioGroup* group) { return group->ItemIndex(); });
    return choices;
}

formlib::TRadioGroup* TU_Test::FrontGroup() const
{
    const auto page = std::find(TabSheet.begin(), TabSheet.end(), PageControl1->ActivePage());
    // A page and its group share one index.
    return page == TabSheet.end() ? nullptr : RadioGroup[std::distance(TabSheet.begin(), page)];
}

const formlib::FormBindings& TU_Test::Bindings() const
{
    // Built once on the first call, so the returned reference stays valid.
    static const formlib::FormBindings bindings{
        {formlib::Member("Panel1", &TU_Test::Panel1),
         formlib::Member("PageControl1", &TU_Test::PageControl1),
         formlib::Members("TabSheet", &TU_Test::TabSheet),
         formlib::Members("Label", &TU_Test::Label),
         formlib::Members("RadioGroup", &TU_Test::RadioGroup),
         formlib::Member("Panel2", &TU_Test::Panel2), formlib::Member("OKBtn", &TU_Test::OKBtn)},
        {formlib::Handler("OKBtnClick", &TU_Test::OKBtnClick),
         formlib::Handler("FormKeyDown", &TU_Test::FormKeyDown)}};
    return bindings;
}
