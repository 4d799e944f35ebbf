// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/form/tform.h"
#include "formlib/loading/formbuilder.h"

#include <QMetaObject>
#include <QString>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class QApplication;
class QEventLoop;
class QIcon;

namespace formlib {

// The program-wide application: owns the QApplication (unless one exists already), creates
// and owns the forms, runs the message loop until the main form closes, and shows the
// errors that escape handlers. When it made the QApplication itself, Run() ends the program's
// Qt life on return (forms and QApplication destroyed), so main can simply return; otherwise
// the forms go just before the existing QApplication does. It installs the exception handler
// that the guard around every handler calls.
//
// A form that cannot be created from its resource before Run() leaves the program without its
// windows: the error is shown as HandleException shows one, and the program exits with
// EXIT_FAILURE. Once the loop runs, the error goes to whatever called CreateForm.
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Only argv[0] reaches Qt, so no option a user gives (-platform, -style, ...) is read.
    // Where QT_QPA_PLATFORM chooses no platform, X11 comes first and Wayland second.
    // Installs the screen readers' faces of the layer's classes, and Qt's Russian translation
    // where the system has it.
    void Initialize(int argc, char* argv[]);

    // Constructs F, sets ref, then loads the definition named by the class name in capitals
    // from the resource ":/NAME". The class name is F::ClassName when F declares one,
    // otherwise the name Q_OBJECT gives it. The first form created is the main form.
    template <class F> void CreateForm(F*& ref)
    {
        F* form = Adopt(new F);
        ref = form;
        LoadCreatedForm(*form, FormName(ClassNameOf<F>()));
    }
    // The same with the definition given as text, named as CreateForm would look it up.
    template <class F> void CreateFormFrom(F*& ref, const QString& definition)
    {
        F* form = Adopt(new F);
        ref = form;
        LoadForm(*form, definition, FormName(ClassNameOf<F>()));
    }

    void Run();
    void Terminate();
    TForm* MainForm() const { return mainForm_; }
    QString Title() const;
    void HandleException(const std::exception& e);
    void SetIcon(const QIcon& icon);

private:
    template <class F> static QString ClassNameOf()
    {
        if constexpr (requires { F::ClassName; }) {
            return QString::fromUtf8(F::ClassName);
        } else {
            // Without Q_OBJECT, F's meta-object would be TForm's own.
            static_assert(
                std::is_same_v<decltype(&F::metaObject), const QMetaObject* (F::*)() const>,
                "a form class needs Q_OBJECT or a static ClassName to be created");
            return ClassNameOf(&F::staticMetaObject);
        }
    }
    static QString ClassNameOf(const QMetaObject* meta);
    static QString FormName(const QString& className);
    template <class F> F* Adopt(F* form)
    {
        AdoptForm(form);
        return form;
    }
    void AdoptForm(TForm* form);
    void FormClosed(const TForm* form);
    void FormDestroyed(const TForm* form);
    void LoadCreatedForm(TForm& form, const QString& name);
    static void LoadFromResource(TForm& form, const QString& name);
    static void InstallQtTranslation();
    [[noreturn]] void EndUnstarted(const std::exception& e);
    void DestroyForms();
    static void DestroyFormsAtExit();

    std::string programPath_;
    int argc_ = 1;
    char* argv_[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<QApplication> ownApp_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    QEventLoop* runLoop_ = nullptr;
    bool cleanupRegistered_ = false;
};

extern TApplication* const Application;

} // namespace formlib
