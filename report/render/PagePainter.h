#pragma once
// Draws laid-out pages with QPainter: the one painter behind the preview, the
// printer and the PDF. Texts in Arial at their point sizes, rules 0.75 pt wide
// whatever the device's resolution, logos as the layout cut them. A text
// never loses a character: one that does not fit its box is set smaller, down
// to a floor, or wrapped within the box (shared/ui/TextFit.h).
#include "report/layout/PageModel.h"
#include "shared/ui/TextFit.h"

#include <QString>
#include <functional>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace ostrivo::report {

// The font of a text style: Arial at its size, unhinted.
QFont fontFor(const TextStyle &style);

// The size and form the painter gives the element's text.
TextFit fitElement(const Element &e);

// Draws one page; `dotsPerMm` is the device's resolution, the origin the
// paper's top-left corner.
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);

struct PaintOutcome {
    bool ok = true;
    bool cancelled = false;
    QString error;
};

// Paints every page onto a printer or PDF writer whose origin is the paper's
// corner (pages 1-based from `fromPage` to `toPage`, 0 for the last). After
// each page `afterPage(number)` may stop the job by returning false.
PaintOutcome paintReport(QPagedPaintDevice &device, const LaidOutReport &report,
                         const std::function<bool(int)> &afterPage = {}, int fromPage = 1,
                         int toPage = 0);

// A4 portrait, the whole paper addressable, the job name of the layouts.
void preparePrinter(QPrinter &printer, const LaidOutReport &report);

// The file name "PDF Kaydet" offers: the report's title and ".pdf", with no
// folder separator in it ("Teklif 12.40 – FİRMA.pdf").
QString pdfFileName(const LaidOutReport &report);

// Writes the PDF into a temporary file beside `path` that replaces `path` only
// once it is complete: a failure leaves no file, or the old one untouched.
PaintOutcome writePdf(const LaidOutReport &report, const QString &path);

// Makes the fonts of every text style in `sample` ready at a PDF's resolution,
// so that a PDF written later in this process finds them loaded. Nothing is
// written.
void preparePdfFonts(const LaidOutReport &sample);

} // namespace ostrivo::report
