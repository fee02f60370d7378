#pragma once
// Figures taken fairly: a figure's variants (the program's way and its floor)
// run in turn, round after round, after one untimed warm-up round, so that a
// quiet or busy moment of the machine falls on all of them alike; each is told
// by its fastest, median and slowest run, and the ratio of the medians stands
// beside its goal.
#include "bench/Spread.h"

#include <QList>
#include <QString>
#include <QTextStream>
#include <functional>

namespace ostrivo::bench {

struct Variant {
    QString name;
    std::function<void()> run;           // timed
    std::function<void()> before = {};   // untimed, before every run (emptying a table …)
};

using Timings = Spread;  // ms

// A warm-up round, then `rounds` rounds of every variant once, in order.
QList<Timings> takeTurns(const QList<Variant> &variants, int rounds = 7);

// Prints the figure's variants (min / median / max) and the ratio of the
// first variant's median to the last one's beside `goal` (none when 0).
void printFigure(QTextStream &out, const QString &figure, const QString &engine,
                 const QList<Variant> &variants, const QList<Timings> &timings, double goal);

// The heading of the figures printFigure prints.
void printFigureHeading(QTextStream &out);

} // namespace ostrivo::bench
