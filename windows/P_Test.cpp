#include "windows/P_Test.h"

#include "vcl/tbutton.h"
#include "vcl/tformbindings.h"
#include "vcl/tlabel.h"
#include "vcl/tpagecontrol.h"
#include "vcl/tpanel.h"
#include "vcl/tradiogroup.h"
#include "vcl/ttabsheet.h"
#include "windows/P_Res.h"

#include <QRadioButton>
#include <algorithm>

TU_Test* U_Test = nullptr;

void TU_Test::OKBtnClick()
{
    LastScore = quiz::ComputeScore(Choices());
    U_Res->Label1->SetCaption(QString::fromStdString(quiz::ScoreText(LastScore)));
    U_Res->Label2->SetCaption(QString::fromStdString(quiz::GradeText(LastScore)));
    U_Res->ShowModal();
}

void TU_Test::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return;
    if (Key < Qt::Key_1 || Key >= Qt::Key_1 + quiz::ChoiceCount)
        return;
    const int choice = Key - Qt::Key_1;
    vcl::TRadioGroup* group = FrontGroup();
    group->SetItemIndex(choice);
    group->ItemButton(choice)->setFocus(Qt::ShortcutFocusReason);
    Key = 0;
}

quiz::ChoiceSet TU_Test::Choices() const
{
    quiz::ChoiceSet choices;
    std::transform(RadioGroup.begin(), RadioGroup.end(), choices.begin(),
                   [](const vcl::TRadioGroup* group) { return group->ItemIndex(); });
    return choices;
}

vcl::TRadioGroup* TU_Test::FrontGroup() const
{
    const auto page = std::find(TabSheet.begin(), TabSheet.end(), PageControl1->ActivePage());
    return RadioGroup[std::distance(TabSheet.begin(), page)];
}

const vcl::TBindings& TU_Test::Bindings() const
{
    static const vcl::TFormBindings<TU_Test> bindings{
        {vcl::Member("Panel1", &TU_Test::Panel1),
         vcl::Member("PageControl1", &TU_Test::PageControl1),
         vcl::Members("TabSheet", &TU_Test::TabSheet), vcl::Members("Label", &TU_Test::Label),
         vcl::Members("RadioGroup", &TU_Test::RadioGroup), vcl::Member("Panel2", &TU_Test::Panel2),
         vcl::Member("OKBtn", &TU_Test::OKBtn)},
        {vcl::Handler("OKBtnClick", &TU_Test::OKBtnClick),
         vcl::Handler("FormKeyDown", &TU_Test::FormKeyDown)}};
    return bindings;
}
