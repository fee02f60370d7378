#pragma once
// The spread of a benchmark's repeated timings: fastest, median and slowest,
// and the line that prints them beside a floor and the goal of their ratio.
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace ostrivo::bench {

struct Spread {
    double min = 0, median = 0, max = 0;
};

// Of an even count, the median is the mean of the two middle values.
inline Spread spreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

// Milliseconds spent in `work`.
template <typename Work>
double elapsedMs(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

inline QString spreadText(const Spread &s, int decimals = 1)
{
    return QStringLiteral("%1 / %2 / %3")
        .arg(s.min, 0, 'f', decimals)
        .arg(s.median, 0, 'f', decimals)
        .arg(s.max, 0, 'f', decimals);
}

// "what   min / median / max ms   floor min / median / max ms   ratio 1.23 (goal ≤ 1.50) held"
// The ratio is of the medians.
inline void printAgainstFloor(QTextStream &out, const QString &what, const Spread &ours,
                              const Spread &floor, double goal, const QString &unit = QStringLiteral("ms"))
{
    const double ratio = floor.median > 0 ? ours.median / floor.median : 0;
    out << QStringLiteral("  %1 %2 %3   floor %4 %3   ratio %5 (goal ≤ %6) %7\n")
               .arg(what, -34)
               .arg(spreadText(ours), 24)
               .arg(unit)
               .arg(spreadText(floor), 24)
               .arg(ratio, 0, 'f', 2)
               .arg(goal, 0, 'f', 2)
               .arg(ratio <= goal ? QStringLiteral("held") : QStringLiteral("MISSED"));
    out.flush();
}

// The same line for a floor given for reference, with no goal.
inline void printBesideFloor(QTextStream &out, const QString &what, const Spread &ours, const Spread &floor)
{
    const double ratio = floor.median > 0 ? ours.median / floor.median : 0;
    out << QStringLiteral("  %1 %2 ms   floor %3 ms   ratio %4 (for reference)\n")
               .arg(what, -34)
               .arg(spreadText(ours), 24)
               .arg(spreadText(floor), 24)
               .arg(ratio, 0, 'f', 2);
    out.flush();
}

} // namespace ostrivo::bench
