// The floor of `Rapor --pdf`: a plain program that writes one A4 page of text
// (a letterhead, a header and 20 lines of 8 cells) with QPdfWriter, no
// database, no layout.
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    painter.setFont(font);
    const double line = writer.logicalDpiY() / 6.0;
    double y = line;
    for (int i = 0; i < 8; ++i, y += line)
        painter.drawText(QPointF(line, y), QStringLiteral("ÖRNEK TİCARET LTD. ŞTİ. Sanayi Mah. No: %1").arg(i));
    for (int row = 0; row < 20; ++row, y += line)
        for (int cell = 0; cell < 8; ++cell)
            painter.drawText(QPointF(line + cell * line * 3, y), QStringLiteral("KABLO %1,%2").arg(row).arg(cell));
    return painter.end() ? 0 : 1;
}
