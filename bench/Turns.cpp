/*
 * Times several variants of one task by running them in turn, round after round, then prints them
 * as a table with the ratio of the first variant's median to the last's. takeTurns returns one
 * spread per variant in the variants' order. printFigure reads timings by the same index as its
 * variants, so both lists must match.
 */
#include "bench/Turns.h"

#include <vector>

namespace ostrivo::bench {

QList<Timings> takeTurns(const QList<Variant> &variants, int rounds)
{
    std::vector<std::vector<double>> times(variants.size());
    // There are rounds + 1 passes, and round 0 is dropped, so rounds = 5 gives five timings per
    // variant; alternating the variants within each round spreads slow drift across all of them.
    for (int round = 0; round <= rounds; ++round) {
        for (qsizetype v = 0; v < variants.size(); ++v) {
            // before runs outside the timed span, so whatever it prepares does not count toward
            // the variant's time.
            if (variants.at(v).before)
                variants.at(v).before();
            const double ms = elapsedMs(variants.at(v).run);
            if (round > 0)  // round 0 warms the caches and the server up
                times[v].push_back(ms);
        }
    }
    QList<Timings> result;
    for (std::vector<double> &t : times)
        result << spreadOf(std::move(t));
    return result;
}

void printFigureHeading(QTextStream &out)
{
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("figure"), -34)
               .arg(QStringLiteral("engine"), -11)
               .arg(QStringLiteral("variant"), -26)
               .arg(QStringLiteral("min ms"), 9)
               .arg(QStringLiteral("median ms"), 10)
               .arg(QStringLiteral("max ms"), 9);
}

void printFigure(QTextStream &out, const QString &figure, const QString &engine,
                 const QList<Variant> &variants, const QList<Timings> &timings, double goal)
{
    // Only the first row names the figure and engine; the widths match printFigureHeading, and
    // negative widths align left.
    for (qsizetype v = 0; v < variants.size(); ++v)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(v == 0 ? figure : QString(), -34)
                   .arg(v == 0 ? engine : QString(), -11)
                   .arg(variants.at(v).name, -26)
                   .arg(timings.at(v).min, 9, 'f', 1)
                   .arg(timings.at(v).median, 10, 'f', 1)
                   .arg(timings.at(v).max, 9, 'f', 1);
    const double ratio = timings.first().median / timings.last().median;
    // A goal of zero or less prints no verdict; otherwise a ratio of 1.20 against a goal of 1.50
    // holds.
    const QString verdict = goal <= 0 ? QStringLiteral("(no goal)")
                                      : QStringLiteral("goal <= %1  %2")
                                            .arg(goal, 0, 'f', 2)
                                            .arg(ratio <= goal ? QStringLiteral("holds")
                                                               : QStringLiteral("MISSED"));
    out << QStringLiteral("%1 ratio %2 / %3: %4  %5\n")
               .arg(QString(), 34)
               .arg(variants.first().name, variants.last().name)
               .arg(ratio, 0, 'f', 2)
               .arg(verdict);
    out.flush();
}

} // namespace ostrivo::bench
