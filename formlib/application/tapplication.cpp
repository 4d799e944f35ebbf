// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/application/tapplication.h"

#include "formlib/controls/accessiblecontrols.h"
#include "formlib/controls/classicpalette.h"
#include "formlib/controls/classicstyle.h"
#include "formlib/controls/handlerguard.h"
#include "formlib/controls/sysutils.h"
#include "formlib/definition/definitionparser.h"
#include "formlib/definition/edefinitionerror.h"
#include "formlib/form/accessibleform.h"
#include "formlib/loading/controlregistry.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QResource>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>

namespace formlib {

namespace {

TApplication theApplication;

// The platform asked for where the user has chosen none.
char platformOption[] = "-platform";
#ifdef Q_OS_WIN
// Qt's own FreeType engine draws the fonts as they are drawn on Linux; GDI (Wine's at least) draws
// the definitions' small bold faces as thin as their regular ones.
char platformChoice[] = "windows:fontengine=freetype";
#else
// Only X11 lets a program place its windows, and the definitions' places are part of the
// design; Wayland, where the compositor places every window, is the second choice.
char platformChoice[] = "xcb;wayland";
#endif

} // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication()
{
    SetExceptionHandler([](const std::exception& e) { Application->HandleException(e); });
}

TApplication::~TApplication()
{
    // This runs after main, when Qt's own statics may be gone: touch nothing of Qt. Run()
    // or the QApplication's end has destroyed the forms in any orderly exit.
    (void)ownApp_.release();
}

void TApplication::Initialize(int argc, char* argv[])
{
    programPath_ = argc > 0 && argv[0] ? argv[0] : "";
    if (!QApplication::instance()) {
        argv_[0] = programPath_.data();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            argv_[argc_++] = platformOption;
            argv_[argc_++] = platformChoice;
        }
        ownApp_ = std::make_unique<QApplication>(argc_, argv_);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(ClassicPalette());
    InstallAccessibleControls();
    InstallAccessibleForms();
    InstallQtTranslation();
}

void TApplication::InstallQtTranslation()
{
    // The program's texts are Russian whatever the system's locale, and so are Qt's own (menus,
    // the names screen readers get of Qt's parts). Without the translation they stay English.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

QString TApplication::ClassNameOf(const QMetaObject* meta)
{
    return QString::fromLatin1(StoredClassName(*meta));
}

QString TApplication::FormName(const QString& className)
{
    return className.toUpper();
}

void TApplication::AdoptForm(TForm* form)
{
    if (!ownApp_ && !cleanupRegistered_) {
        cleanupRegistered_ = true;
        qAddPostRoutine(DestroyFormsAtExit); // the QApplication is not ours: go before it
    }
    forms_.push_back(form);
    if (!mainForm_)
        mainForm_ = form;
    QObject::connect(form, &TForm::Closed, form, [this, form] { FormClosed(form); });
    // Compared, never used: by then the form is gone.
    QObject::connect(form, &QObject::destroyed, [this, form] { FormDestroyed(form); });
}

void TApplication::FormClosed(const TForm* form)
{
    if (form == mainForm_)
        Terminate();
}

void TApplication::LoadCreatedForm(TForm& form, const QString& name)
{
    if (runLoop_)
        return LoadFromResource(form, name);
    try {
        LoadFromResource(form, name);
    } catch (const std::exception& e) {
        EndUnstarted(e);
    }
}

void TApplication::EndUnstarted(const std::exception& e)
{
    HandleException(e);
    DestroyForms();
    ownApp_.reset();
    std::exit(EXIT_FAILURE);
}

void TApplication::LoadFromResource(TForm& form, const QString& name)
{
    // Read in place: a definition stored unpacked is not copied.
    const QByteArray bytes = QResource(QStringLiteral(":/") + name).uncompressedData();
    if (bytes.isNull())
        throw EDefinitionError(name, 0, QString(), QStringLiteral("no such definition resource"));
    LoadForm(form, DecodeDefinition(bytes, name), name);
}

void TApplication::DestroyForms()
{
    const std::vector<TForm*> forms = std::move(forms_);
    forms_.clear();
    for (TForm* form : forms)
        delete form;
    mainForm_ = nullptr;
}

void TApplication::DestroyFormsAtExit()
{
    Application->DestroyForms();
}

void TApplication::FormDestroyed(const TForm* form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    if (mainForm_ == form)
        mainForm_ = nullptr;
}

void TApplication::Run()
{
    if (mainForm_)
        mainForm_->Show();
    QEventLoop loop;
    runLoop_ = &loop;
    loop.exec();
    runLoop_ = nullptr;
    if (ownApp_) {
        // The program ends with its main form; Qt must be torn down before main returns.
        DestroyForms();
        ownApp_.reset();
    }
}

void TApplication::Terminate()
{
    if (runLoop_)
        runLoop_->quit();
}

QString TApplication::Title() const
{
    if (!programPath_.empty())
        return TitleFromProgramPath(QString::fromLocal8Bit(programPath_.c_str()));
    return TitleFromProgramPath(QCoreApplication::arguments().value(0));
}

void TApplication::HandleException(const std::exception& e)
{
    QMessageBox box(QMessageBox::Critical, Title(),
                    ExceptionMessageText(QString::fromUtf8(e.what())), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TApplication::SetIcon(const QIcon& icon)
{
    QApplication::setWindowIcon(icon);
}

} // namespace formlib
