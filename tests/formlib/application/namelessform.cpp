// SPDX-License-Identifier: GPL-3.0-or-later
// Built only by a test that expects it to fail: CreateForm cannot name this form's definition.
#include "formlib/application/tapplication.h"
#include "formlib/form/formbindings.h"

namespace {

class TNameless : public formlib::TForm {
    const formlib::FormBindings& Bindings() const override
    {
        static const formlib::FormBindings none{{}, {}};
        return none;
    }
};

} // namespace

void CreateNameless()
{
    TNameless* form = nullptr;
    formlib::Application->CreateForm(form);
}
