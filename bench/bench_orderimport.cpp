// Order-list import speed: a day's list of 3,000 order lines (subject IDs,
// quoted names with commas, packages and counts) read from its file and
// matched against a folder of 3,000 portraits and the saved packages, as
// "Import orders…" does before it shows what it found. Beside it, the file
// merely read and cut at its commas and line breaks, the least any reader
// does, alternated with it in one run.
#include "support/benchsupport.h"
#include "core/orders/orderlist.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Lines = 3000;
constexpr double TargetMs = 100;

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QStringList portraits;
    PrintPackages packages;
};

Fixture &fixture()
{
    static Fixture f = [] {
        Fixture made;
        made.path = made.dir.filePath(QStringLiteral("orders.csv"));
        for (int i = 0; i < 5; ++i)
            made.packages.append({QStringLiteral("Package %1").arg(QChar(u'A' + i)), {i % 2, 0, 2, 4 - i}});
        QByteArray csv("Subject ID,Name,Order ID,Package,16x20,11x14,8x10,5x7\n");
        for (int i = 0; i < Lines; ++i) {
            const QString id = QStringLiteral("S%1").arg(i + 1, 5, 10, QLatin1Char('0'));
            made.portraits.append(QStringLiteral("%1_Child %2_pose1.jpg").arg(id).arg(i));
            if (i % 3 == 0)
                csv += QStringLiteral("%1,\"Lastname %2, Firstname\",ORD-%2,Package %3,,,,\n")
                           .arg(id)
                           .arg(i)
                           .arg(QChar(u'A' + i % 5))
                           .toUtf8();
            else
                csv += QStringLiteral("%1,\"Lastname %2, Firstname\",ORD-%2,,0,%3,1,%4\n")
                           .arg(id)
                           .arg(i)
                           .arg(i % 2)
                           .arg(i % 7)
                           .toUtf8();
        }
        QFile file(made.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
            lf::bench::fail("cannot write the order list");
        return made;
    }();
    return f;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

OrderImport importOnce()
{
    Fixture &f = fixture();
    return lf::readOrderList(readFile(f.path), f.portraits, f.packages);
}

qsizetype plainReadOnce()
{
    qsizetype fields = 0;
    const QString text = QString::fromUtf8(readFile(fixture().path));
    for (const QString &line : text.split(u'\n'))
        fields += line.split(u',').size();
    return fields;
}

void BM_ImportOrders(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(importOnce());
}
BENCHMARK(BM_ImportOrders)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadOnce());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

double msOf(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Every line must be taken, or the figure measures a reader that gave up.
    const OrderImport check = importOnce();
    if (check.orders.size() != Lines || !check.problems.isEmpty()) {
        std::fprintf(stderr, "%lld orders and %lld problems read, %d orders expected\n",
                     static_cast<long long>(check.orders.size()), static_cast<long long>(check.problems.size()),
                     Lines);
        lf::bench::fail("the order list was not read whole");
    }

    // The two sides in turns, so that a busy moment of the machine falls on both.
    std::vector<double> import;
    std::vector<double> plain;
    for (int round = 0; round < 31; ++round) {
        import.push_back(msOf([] { benchmark::DoNotOptimize(importOnce()); }));
        plain.push_back(msOf([] { benchmark::DoNotOptimize(plainReadOnce()); }));
    }
    lf::bench::atMost("import_3000_order_lines", import, TargetMs, " ms", "<= 100 ms, file read and matched");
    std::printf("REFERENCE order_list_plain_read_3000_lines: %.2f ms (no target)\n", lf::bench::median(plain));
    return lf::bench::exitStatus();
}
