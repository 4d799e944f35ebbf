// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: reads any text as a window definition and builds a whole form from it. A
// definition error is the expected way out; anything else (a crash, undefined behaviour, a
// leak, a hang, an exception of another kind) is a finding.

#include "formlib/definition/definitionobject.h"
#include "formlib/definition/definitionparser.h"
#include "formlib/definition/edefinitionerror.h"
#include "testform.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Every event a definition names gets a handler, so that the builder goes on past it.
void TakeHandlers(const formlib::DefinitionObject& object, TestForm& form)
{
    for (const formlib::DefinitionProperty& property : object.properties) {
        if (property.name.startsWith(QLatin1String("On")) &&
            property.value.kind == formlib::DefinitionValue::Kind::Identifier) {
            if (property.name.compare(QLatin1String("OnKeyDown"), Qt::CaseInsensitive) == 0)
                form.OnKey(property.value.text, [](int&, Qt::KeyboardModifiers) {});
            else
                form.OnNotify(property.value.text, [] {});
        }
    }
    for (const formlib::DefinitionObject& child : object.children)
        TakeHandlers(child, form);
}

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
    // The test form takes every stored object as a member, so the whole definition is built.
    const auto form = std::make_unique<TestForm>();
    try {
        const QString text = formlib::DecodeDefinition(
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)),
            QStringLiteral("TTESTFORM"));
        TakeHandlers(formlib::ParseDefinition(text, QStringLiteral("TTESTFORM")), *form);
        form->Load(text);
    } catch (const formlib::EDefinitionError&) {
    }
    return 0;
}
