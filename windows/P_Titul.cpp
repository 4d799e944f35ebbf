#include "windows/P_Titul.h"

#include "vcl/tbutton.h"
#include "vcl/tformbindings.h"
#include "vcl/timage.h"
#include "vcl/tlabel.h"
#include "vcl/tpagecontrol.h"
#include "vcl/tpanel.h"
#include "vcl/tradiogroup.h"
#include "vcl/ttabsheet.h"
#include "windows/P_Test.h"

TForm1* Form1 = nullptr;

void TForm1::Button1Click()
{
    Close();
}

void TForm1::Button2Click()
{
    for (vcl::TRadioGroup* group : U_Test->RadioGroup)
        group->SetItemIndex(-1);
    U_Test->PageControl1->SetActivePage(U_Test->TabSheet[0]);
    U_Test->ShowModal();
}

const vcl::TBindings& TForm1::Bindings() const
{
    static const vcl::TFormBindings<TForm1> bindings{
        {vcl::Member("Label1", &TForm1::Label1), vcl::Member("Label2", &TForm1::Label2),
         vcl::Member("Label3", &TForm1::Label3), vcl::Member("Label4", &TForm1::Label4),
         vcl::Member("Label5", &TForm1::Label5), vcl::Member("Label6", &TForm1::Label6),
         vcl::Member("Label7", &TForm1::Label7), vcl::Member("Label8", &TForm1::Label8),
         vcl::Member("Image1", &TForm1::Image1), vcl::Member("Panel1", &TForm1::Panel1),
         vcl::Member("Button1", &TForm1::Button1), vcl::Member("Button2", &TForm1::Button2)},
        {vcl::Handler("Button1Click", &TForm1::Button1Click),
         vcl::Handler("Button2Click", &TForm1::Button2Click)}};
    return bindings;
}
