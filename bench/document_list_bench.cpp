// The list benchmark in a program of its own: it paints with Qt Widgets, and
// its memory figures should not carry what other benchmarks left behind.
#include "bench/BenchDatabase.h"
#include "bench/DocumentListBench.h"

#include <QApplication>
#include <QTextStream>

using namespace ostrivo;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        bench::runDocumentListBenchmark(out);
    } catch (const bench::BenchFailure &failure) {
        out.flush();
        QTextStream(stderr) << "document_list_bench: " << failure.what() << "\nbenchmark stopped\n";
        return 1;
    }
    return 0;
}
