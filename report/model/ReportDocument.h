#pragma once
// One document as Rapor prints it: every value already in the form the page
// shows, the lines with their numbers, and one or two letterheads. The loader
// fills it from the database; the layout engine reads nothing else.
#include <QImage>
#include <QString>
#include <array>
#include <vector>

namespace ostrivo::report {

// Layout 1 (TS_Report) carries one letterhead, layout 2 (TS_Report2) two.
enum class LayoutChoice { One, Two };

// The lines one page block of a long document holds: 25 in layout 1, 22 in
// layout 2. A document with more lines than that is a long document.
constexpr int linesPerBlock(LayoutChoice layout)
{
    return layout == LayoutChoice::One ? 25 : 22;
}
constexpr bool isLongDocument(LayoutChoice layout, int lineCount)
{
    return lineCount > linesPerBlock(layout);
}

struct Letterhead {
    QImage logo;                  // null when the logo file is missing
    std::array<QString, 4> lines; // company, address 1, address 2, web and e-mail
};

// One line of the document as the database holds it.
struct ReportLine {
    int rid = 0;
    int mid = 0;
    QString marka;
    QString cinsi;
    QString renk;
    double ambUzunlugu = 0;
    double miktar = 0;
    QString birim;
    double birimFiy = 0;
    double iskOr = 0;
    double iskTut = 0;
    double netFiy = 0;
    double tutar = 0;
    int rrnb = 0;  // 1-based position in the document
};

struct ReportDocument {
    LayoutChoice layout = LayoutChoice::One;
    // A delivery note: the lines are what was delivered on one day, without
    // prices; the summary holds the signature fields instead of the totals.
    bool deliveryNote = false;
    QString documentCaption;  // "Teklif Fişi" / "Sipariş Fişi" / "İrsaliye"
    QString numberCaption;    // "Teklif No" / "Sipariş No" / "İrsaliye No"
    QString kindName;         // "Teklif" / "Sipariş" / "İrsaliye", in the preview's title
    QString dateCaption = QStringLiteral("Tarih");  // a delivery note: "Sevk Tarihi"
    Letterhead letterheadA;
    Letterhead letterheadB;   // layout 2 only

    QString firma;
    QString ilgili;
    QString adres;
    QString telefon;
    QString faks;
    QString companyEmail;     // Firmalar.EPOSTA of the company named FIRMA, as stored
    QString recordDate;       // KAYIT_TARIHI, or "--"; a delivery note: the dispatch day
    QString documentNumber;   // a delivery note: the order's RID, "-", the day's sequence
    QString orderNumber;      // a delivery note: the order's number as its own print shows it
    QString vade;
    QString teslimYeri;
    QString deadline;         // TARMIN_TARIHI, or "--"
    QString tolerans;
    QString kismiSevkiyat;
    QString liste;
    QString remark;           // "Açıklama : " + ACIKLAMA

    std::array<QString, 8> totals;  // v1 … v8 as the editor showed them
    QString approver;               // v9

    std::vector<ReportLine> lines;
    // More lines than one page block holds: the page footer is adjusted per line.
    bool longDocument = false;
};

// "Teklif 12.40 – FİRMA": what the preview's title and a PDF's title say.
inline QString documentTitle(const ReportDocument &document)
{
    QString title = document.kindName + QLatin1Char(' ') + document.documentNumber;
    if (!document.firma.isEmpty())
        title += QStringLiteral(" – ") + document.firma;
    return title;
}

} // namespace ostrivo::report
