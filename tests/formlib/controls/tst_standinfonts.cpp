// SPDX-License-Identifier: GPL-3.0-or-later
// The faces a program carries as stand-ins for fonts the system lacks: those built in are made
// available once, however many fonts ask for them.
#include "formlib/controls/standinfonts.h"

#include <QFontDatabase>
#include <QtTest>

class TestStandInFonts : public QObject {
    Q_OBJECT
private slots:
    void builtInFacesAddedOnce();
};

void TestStandInFonts::builtInFacesAddedOnce()
{
    formlib::AddStandInFonts();
    formlib::AddStandInFonts();
    // Every face the program has added so far, by its number.
    QStringList added;
    for (int id = 0; id < 8; ++id)
        added << QFontDatabase::applicationFontFamilies(id);
    added.sort();
    QCOMPARE(added, QStringList({"Liberation Sans", "Liberation Serif"}));
}

QTEST_MAIN(TestStandInFonts)
#include "tst_standinfonts.moc"
