#include "formlib/application/tapplication.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    formlib::Application->Initialize(argc, argv);
    formlib::Application->SetIcon(QIcon(QStringLiteral(":/MAINICON")));
    formlib::Application->CreateForm(Form1);
    formlib::Application->CreateForm(U_Test);
    formlib::Application->CreateForm(U_Res);
    formlib::Application->Run();
    return 0;
}
