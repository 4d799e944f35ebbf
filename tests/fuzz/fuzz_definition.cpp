// libFuzzer target: reads any text as a window definition and builds a whole form from it. A
// definition error is the expected way out; anything else (a crash, undefined behaviour, a
// leak, a hang, an exception of another kind) is a finding.

#include "formlib/edefinitionerror.h"
#include "formlib/formbuilder.h"
#include "formlib/tbindings.h"
#include "formlib/tform.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// A form that takes every stored object and every handler name, so that the whole definition
// is built; it keeps none of them.
class AnyForm : public formlib::TForm {
private:
    class TakeAll : public formlib::TBindings {
    public:
        BindResult Bind(formlib::TForm&, const QString&, QObject*) const override
        {
            return BindResult::Bound;
        }
        QStringList MemberNames() const override { return {}; }
        FoundHandler Find(formlib::TForm&, const QString&) const override
        {
            FoundHandler found;
            found.found = true;
            found.notify = [] {};
            found.key = [](int&, Qt::KeyboardModifiers) {};
            return found;
        }
    };

    const formlib::TBindings& Bindings() const override
    {
        static const TakeAll bindings;
        return bindings;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings on broken pictures and fonts are expected here, and slow every run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto form = std::make_unique<AnyForm>();
    try {
        formlib::LoadForm(*form, text, QStringLiteral("TANYFORM"));
    } catch (const formlib::EDefinitionError&) {
    }
    return 0;
}
