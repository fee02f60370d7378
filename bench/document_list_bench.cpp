// The list benchmark in a program of its own: it paints with Qt Widgets, and
// its memory figures should not carry what other benchmarks left behind.
#include "bench/BenchDatabase.h"
#include "bench/DocumentListBench.h"

#include <QApplication>

using namespace ostrivo;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runStoppingOnFailure("document_list_bench", bench::runDocumentListBenchmark);
}
