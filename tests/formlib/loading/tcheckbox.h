// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check box that formlib/README.md adds as its example of a new control class, as written
// there.
#include "formlib/controls/tcontrol.h"

#include <QCheckBox>

using formlib::TControl;

class TCheckBox : public QCheckBox, public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)
public:
    explicit TCheckBox(QWidget* parent = nullptr) : QCheckBox(parent), TControl(this) {}
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
};
