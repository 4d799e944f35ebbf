// SPDX-License-Identifier: GPL-3.0-or-later
// What the program holds as it builds the test window again and again, each time into a new
// window destroyed after it, on the offscreen platform: the heap in use (glibc's figure, or the
// sanitizer's own in a sanitizer build) and the resident size, after 10, 300 and 3,000 loads
// unless other counts are given. It measures, it checks nothing.
//   bench_repeatedloads [LOADS...]

#include "formlib/loading/formbuilder.h"
#include "heapinuse.h"
#include "windows/P_Test.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// VmRSS from /proc/self/status, in bytes.
long long ResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s*(\\d+) kB"));
    const QRegularExpressionMatch m = rss.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> marks;
    for (int i = 1; i < argc; ++i)
        marks.push_back(std::atoi(argv[i]));
    if (marks.empty())
        marks = {10, 300, 3000};
    std::sort(marks.begin(), marks.end());

    QFile file(QStringLiteral(":/TU_TEST"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no test window definition\n");
        return 1;
    }
    const QString text = QString::fromUtf8(file.readAll());
    std::printf("%8s %14s %14s\n", "loads", "heap bytes", "resident MiB");
    int load = 0;
    for (const int mark : marks) {
        for (; load < mark; ++load) {
            auto window = std::make_unique<TU_Test>();
            formlib::LoadForm(*window, text, QStringLiteral("TU_TEST"));
        }
        std::printf("%8d %14zu %14.1f\n", load, HeapInUse(),
                    double(ResidentBytes()) / (1024 * 1024));
    }
    return 0;
}
