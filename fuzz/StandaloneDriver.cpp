// Runs a fuzz target without libFuzzer: every corpus file once, then simple
// mutations of them for a few seconds. Used where the compiler has no
// libFuzzer, so that the targets are built and exercised with the tests.
//
//   <target> [--seconds N] [--seed N] FILE_OR_FOLDER...
//
// A broken property or a crash ends the program abnormally; the input that
// caused it is written to ./driver-failure-input first.
#include "fuzz/FuzzTarget.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <random>
#include <vector>

namespace {

QByteArray g_current;

void saveCurrentInput(int signal)
{
    if (FILE *out = std::fopen("driver-failure-input", "wb")) {
        std::fwrite(g_current.constData(), 1, std::size_t(g_current.size()), out);
        std::fclose(out);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void runOne(const QByteArray &input)
{
    g_current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()),
                           std::size_t(input.size()));
}

std::vector<QByteArray> loadCorpus(const QStringList &paths)
{
    std::vector<QByteArray> corpus;
    auto add = [&corpus](const QString &file) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            corpus.push_back(f.readAll());
    };
    for (const QString &path : paths) {
        if (QFileInfo(path).isDir()) {
            QStringList files;
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
            for (const QString &file : files)
                add(file);
        } else {
            add(path);
        }
    }
    return corpus;
}

// Bytes that mean something to the readers: line ends, the ini punctuation,
// escapes, digits, signs, and the starts of the sheet formats.
constexpr char kInteresting[] = "\n\r\t =[];#\\x0123456789-+.AZaz\xFF\x00\x80PK<>/\"'&";

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    QByteArray mutate(QByteArray data, const std::vector<QByteArray> &corpus)
    {
        const qsizetype steps = 1 + pick(4);
        for (qsizetype s = 0; s < steps; ++s) {
            const qsizetype size = data.size();
            switch (pick(7)) {
            case 0: // flip a bit
                if (size > 0)
                    data[pick(size)] ^= char(1u << pick(8));
                break;
            case 1: // overwrite a byte
                if (size > 0)
                    data[pick(size)] = interesting();
                break;
            case 2: // insert a byte
                data.insert(pick(size + 1), interesting());
                break;
            case 3: // remove a run
                if (size > 0) {
                    const qsizetype at = pick(size);
                    data.remove(at, 1 + pick(std::min<qsizetype>(16, size - at)));
                }
                break;
            case 4: // repeat a run
                if (size > 0 && size < 1 << 16) {
                    const qsizetype at = pick(size);
                    const qsizetype length = 1 + pick(std::min<qsizetype>(32, size - at));
                    data.insert(pick(size + 1), data.mid(at, length));
                }
                break;
            case 5: // splice with another input
                if (!corpus.empty()) {
                    const QByteArray &other = corpus[std::size_t(pick(qsizetype(corpus.size())))];
                    data = data.left(pick(size + 1)) + other.mid(pick(other.size() + 1));
                }
                break;
            default: // cut the end off
                if (size > 0)
                    data.truncate(pick(size));
                break;
            }
        }
        return data;
    }

    // A number from 0 to bound - 1; 0 when bound is 0.
    qsizetype pick(qsizetype bound)
    {
        return bound <= 0 ? 0 : std::uniform_int_distribution<qsizetype>(0, bound - 1)(m_random);
    }

private:
    char interesting() { return kInteresting[pick(qsizetype(sizeof kInteresting) - 1)]; }

    std::mt19937 m_random;
};

} // namespace

int main(int argc, char **argv)
{
    double seconds = 3;
    unsigned seed = 1;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--seconds") && i + 1 < argc)
            seconds = QString::fromLocal8Bit(argv[++i]).toDouble();
        else if (argument == QLatin1String("--seed") && i + 1 < argc)
            seed = QString::fromLocal8Bit(argv[++i]).toUInt();
        else
            paths << argument;
    }
    for (int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS})
        std::signal(signal, saveCurrentInput);

    std::vector<QByteArray> corpus = loadCorpus(paths);
    if (corpus.empty()) {
        std::fprintf(stderr, "no corpus files in the paths given\n");
        return 2;
    }
    for (const QByteArray &input : corpus)
        runOne(input);
    runOne(QByteArray());

    Mutator mutator(seed);
    QElapsedTimer clock;
    clock.start();
    long runs = 0;
    const std::size_t seeds = corpus.size();
    while (clock.elapsed() < qint64(seconds * 1000)) {
        const QByteArray input = mutator.mutate(corpus[std::size_t(mutator.pick(qsizetype(corpus.size())))], corpus);
        runOne(input);
        ++runs;
        // Keep some mutants as starting points, within a bound.
        if (corpus.size() < seeds + 256 && mutator.pick(8) == 0)
            corpus.push_back(input);
    }
    std::printf("%zu corpus files, %ld mutated inputs, seed %u: no failure\n", seeds, runs, seed);
    return 0;
}
