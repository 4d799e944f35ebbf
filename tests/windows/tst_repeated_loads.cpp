// SPDX-License-Identifier: GPL-3.0-or-later
// The test window's definition loaded again and again into a new window each time: what the
// heap holds must stop growing once Qt's own caches have filled, whatever names the
// definitions bring.
#include "formlib/loading/formbuilder.h"
#include "heapinuse.h"
#include "pupil.h"
#include "windows/P_Test.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <cstddef>
#include <memory>

namespace {

QString StoredDefinition()
{
    QFile file(QStringLiteral(":/TU_TEST"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// spelling's bits turn word's letters to the other case, one bit a letter.
QString Spelled(const QString& word, unsigned spelling)
{
    QString spelled = word;
    for (qsizetype i = 0; i < spelled.size() && spelling != 0; ++i) {
        if (!spelled[i].isLetter())
            continue;
        if (spelling & 1u)
            spelled[i] = spelled[i].isUpper() ? spelled[i].toLower() : spelled[i].toUpper();
        spelling >>= 1;
    }
    return spelled;
}

// Every face and colour name of definition spelled as no load before spelled it; a name matches
// whatever its case, so the window is the same. spellings counts those used of each name.
QString SpelledAnew(const QString& definition, QHash<QString, unsigned>& spellings)
{
    static const QRegularExpression names(QStringLiteral("'MS Sans Serif'|clWindowText"));
    QString text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : names.globalMatch(definition)) {
        text += QStringView(definition).sliced(from, m.capturedStart() - from);
        text += Spelled(m.captured(), ++spellings[m.captured()]);
        from = m.capturedEnd();
    }
    text += QStringView(definition).sliced(from);
    return text;
}

void Load(const QString& text)
{
    auto window = std::make_unique<TU_Test>();
    formlib::LoadForm(*window, text, QStringLiteral("TU_TEST"));
}

} // namespace

class TestRepeatedLoads : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pupil::StartProgram(); }

    void heapStaysFlat_data()
    {
        QTest::addColumn<bool>("spelledAnew");
        QTest::newRow("the definition as stored") << false;
        // A layer that remembers each name it is given grows with every load here.
        QTest::newRow("face and colour names spelled anew on every load") << true;
    }

    void heapStaysFlat()
    {
        QFETCH(bool, spelledAnew);
        const QString stored = StoredDefinition();
        QVERIFY(!stored.isEmpty());
        // Qt's caches fill in the first loads. The measured ones stay within the spellings
        // that 'MS Sans Serif' has (eleven letters, 2048), 24 of them a load.
        constexpr int warmUpLoads = 200;
        constexpr int measuredLoads = 80;
        constexpr std::size_t boundPerLoad = 512;
        for (int load = 0; load < warmUpLoads; ++load)
            Load(stored);
        QHash<QString, unsigned> spellings;
        const std::size_t before = HeapInUse();
        for (int load = 0; load < measuredLoads; ++load)
            Load(spelledAnew ? SpelledAnew(stored, spellings) : stored);
        const std::size_t after = HeapInUse();
        const double growthPerLoad = after > before ? double(after - before) / measuredLoads : 0;
        qInfo("heap %zu bytes after %d loads, %zu after %d more: %.0f bytes a load", before,
              warmUpLoads, after, measuredLoads, growthPerLoad);
        QVERIFY2(growthPerLoad < boundPerLoad,
                 qPrintable(QStringLiteral("the heap grew by %1 bytes a load").arg(growthPerLoad)));
    }
};

QTEST_MAIN(TestRepeatedLoads)
#include "tst_repeated_loads.moc"
