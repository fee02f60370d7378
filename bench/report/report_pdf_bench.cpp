// Laying out and writing the PDF of an order of 500 lines in both layouts,
// beside the floor: QPdfWriter alone writing the same texts onto the same
// number of pages in one font, with no layout, measuring or font changes.
// Prints min / median / max of several runs after a warm-up (the first PDF of
// a process pays for the font database). Then `Rapor --pdf` as a program,
// reading its document from each engine (RaporRunBench).
#include "bench/BenchDatabase.h"
#include "bench/Spread.h"
#include "bench/report/RaporRunBench.h"
#include "report/layout/ReportLayout.h"
#include "report/render/PagePainter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

using namespace ostrivo::report;
namespace bench = ostrivo::bench;

namespace {

constexpr int kLines = 500;
constexpr int kRepeats = 7;

ReportDocument order(LayoutChoice layout)
{
    ReportDocument d;
    d.layout = layout;
    d.documentCaption = QStringLiteral("Sipariş Fişi");
    d.numberCaption = QStringLiteral("Sipariş No");
    d.documentNumber = QStringLiteral("12.40");
    d.firma = QStringLiteral("BOĞAZİÇİ ELEKTRİK LTD.");
    d.ilgili = QStringLiteral("MEHMET ÖZ");
    d.adres = QStringLiteral("Kuruçeşme Cad. 7 İstanbul");
    d.recordDate = QStringLiteral("12.11.2026");
    d.deadline = QStringLiteral("25.11.2026");
    d.remark = QStringLiteral("Açıklama : Fiyatlar KDV hariçtir.");
    for (std::size_t i = 0; i < d.totals.size(); ++i)
        d.totals[i] = QStringLiteral("12.345,%1").arg(i, 2, 10, QLatin1Char('0'));
    const Letterhead head{QImage(),
                          {QStringLiteral("ÖRNEK TİCARET LTD. ŞTİ."),
                           QStringLiteral("Sanayi Mah. Çınar Sok. No: 12  34000 İstanbul"),
                           QStringLiteral("Tel: 0212 000 00 00  Faks: 0212 000 00 01"),
                           QStringLiteral("web: www.ornek.example    e-mail: satis@ornek.example")}};
    d.letterheadA = head;
    d.letterheadB = head;
    const QStringList names{QStringLiteral("NYA KABLO 1,5 MM2"), QStringLiteral("KAÇAK AKIM RÖLESİ 40A"),
                            QStringLiteral("LED ARMATÜR 60X60"), QStringLiteral("OTOMAT SİGORTA 16A")};
    for (int i = 1; i <= kLines; ++i) {
        ReportLine line;
        line.rrnb = i;
        line.marka = QStringLiteral("EFES KABLO");
        line.cinsi = names.at(i % names.size());
        line.renk = QStringLiteral("GRİ");
        line.ambUzunlugu = 100;
        line.miktar = 10 * i;
        line.birim = QStringLiteral("ADET");
        line.birimFiy = 41.25 + i;
        line.iskOr = 7.5;
        line.netFiy = (41.25 + i) * 0.925;
        line.tutar = line.netFiy * line.miktar;
        d.lines.push_back(line);
    }
    d.longDocument = isLongDocument(layout, kLines);
    return d;
}

// The same texts on the same pages in one font through QPdfWriter alone.
void writeFloor(const LaidOutReport &report, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    painter.setFont(font);
    const double dotsPerMm = writer.logicalDpiX() / 25.4;
    bool first = true;
    for (const Page &page : report.pages) {
        if (!first)
            writer.newPage();
        first = false;
        for (const Element &e : page.elements) {
            if (e.kind == Element::Kind::Text && !e.text.isEmpty())
                painter.drawText(QPointF(e.box.left() * dotsPerMm, e.box.bottom() * dotsPerMm),
                                 e.text);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("order.pdf"));
    const QString floorPdf = dir.filePath(QStringLiteral("floor.pdf"));

    out << "Rapor: order of " << kLines << " lines, layout + PDF vs QPdfWriter alone; min / median / max of "
        << kRepeats << ", taking turns\n";
    for (const LayoutChoice layout : {LayoutChoice::One, LayoutChoice::Two}) {
        const ReportDocument document = order(layout);
        LaidOutReport report = layoutReport(document);
        if (!writePdf(report, pdf).ok) {  // warm-up, and a check that it works
            out << "PDF could not be written\n";
            return 1;
        }
        writeFloor(report, floorPdf);

        // Ours and the floor take turns, so that a busy machine slows both alike.
        std::vector<double> layoutTimes, totalTimes, floorTimes;
        for (int i = 0; i < kRepeats; ++i) {
            layoutTimes.push_back(bench::elapsedMs([&] { report = layoutReport(document); }));
            totalTimes.push_back(bench::elapsedMs([&] {
                const LaidOutReport pages = layoutReport(document);
                if (!writePdf(pages, pdf).ok)
                    qFatal("PDF could not be written");
            }));
            floorTimes.push_back(bench::elapsedMs([&] { writeFloor(report, floorPdf); }));
        }
        out << QStringLiteral("  layout %1: %2 pages, layout alone %3 ms, %4 KB, floor %5 KB\n")
                   .arg(layout == LayoutChoice::One ? 1 : 2)
                   .arg(report.pages.size())
                   .arg(bench::spreadText(bench::spreadOf(layoutTimes)))
                   .arg(QFileInfo(pdf).size() / 1024)
                   .arg(QFileInfo(floorPdf).size() / 1024);
        bench::printAgainstFloor(out, QStringLiteral("layout + PDF"), bench::spreadOf(totalTimes),
                                 bench::spreadOf(floorTimes), 2.0);
    }
    out.flush();
    return bench::runStoppingOnFailure("report_bench", bench::runRaporRunBenchmark);
}
