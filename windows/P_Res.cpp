#include "windows/P_Res.h"

#include "vcl/tbutton.h"
#include "vcl/tformbindings.h"
#include "vcl/tlabel.h"

TU_Res* U_Res = nullptr;
quiz::Score LastScore = 0;

void TU_Res::Button1Click()
{
    Close();
}

const vcl::TBindings& TU_Res::Bindings() const
{
    static const vcl::TFormBindings<TU_Res> bindings{
        {vcl::Member("Label1", &TU_Res::Label1), vcl::Member("Label2", &TU_Res::Label2),
         vcl::Member("Button1", &TU_Res::Button1)},
        {vcl::Handler("Button1Click", &TU_Res::Button1Click)}};
    return bindings;
}
