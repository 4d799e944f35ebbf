#include "vcl/tapplication.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    vcl::Application->Initialize(argc, argv);
    vcl::Application->SetIcon(QIcon(QStringLiteral(":/MAINICON")));
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(U_Test);
    vcl::Application->CreateForm(U_Res);
    vcl::Application->Run();
    return 0;
}
