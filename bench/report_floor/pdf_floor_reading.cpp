// A second floor of `Rapor --pdf`, for reference: the plain QPdfWriter program
// that also does the work no report can skip. It opens the database, reads the
// order's header, lines and letterhead with three plain queries, and writes
// them on one page with the three faces the order's layout uses (regular, bold,
// bold italic), from the program folder's fonts like Rapor. No layout engine,
// no settings, no request.
//
//   pdf_floor_reading OUT SQLITE-FILE
//   pdf_floor_reading OUT --postgresql      (server, login and database from PG*)
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

QStringList rowsOf(const QString &sql)
{
    QStringList rows;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(sql))
        return rows;
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        rows << cells.join(QStringLiteral("  "));
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString source = QString::fromLocal8Bit(argv[2]);
    const bool postgres = source == QLatin1String("--postgresql");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"));
        if (postgres) {
            db.setHostName(qEnvironmentVariable("PGHOST"));
            db.setPort(qEnvironmentVariableIntValue("PGPORT"));
            db.setUserName(qEnvironmentVariable("PGUSER"));
            db.setPassword(qEnvironmentVariable("PGPASSWORD"));
            db.setDatabaseName(qEnvironmentVariable("PGDATABASE"));
        } else {
            db.setDatabaseName(source);
        }
        if (!db.open())
            return 3;
    }
    const QStringList header = rowsOf(QStringLiteral("SELECT FIRMA, ILGILI, ADRES, KAYIT_TARIHI, ACIKLAMA "
                                                     "FROM MSparis WHERE RID = 1"));
    const QStringList lines = rowsOf(QStringLiteral("SELECT MARKA, CINSI, RENK, MIKTAR, BIRIM, BIRIM_FIY, "
                                                    "NET_FIY, TUTAR FROM DSparis WHERE MID = 1 ORDER BY RID"));
    const QStringList title = rowsOf(QStringLiteral("SELECT COMPANY, ADRS_TEFX1, ADRS_TEFX2 FROM Titles"));
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));

    const QString folder = qEnvironmentVariable("OSTRIVO_HOME") + QStringLiteral("/fonts");
    for (const QString &file : QDir(folder).entryList(QDir::Files))
        QFontDatabase::addApplicationFont(QDir(folder).filePath(file));

    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    QFont regular(QStringLiteral("Liberation Sans"));
    regular.setPointSizeF(9);
    QFont bold = regular;
    bold.setBold(true);
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    boldItalic.setPointSizeF(16);
    const double line = writer.logicalDpiY() / 6.0;
    double y = line;
    painter.setFont(boldItalic);
    painter.drawText(QPointF(line, y), QStringLiteral("Sipariş Fişi"));
    y += 2 * line;
    painter.setFont(bold);
    for (const QString &text : title + header)
        painter.drawText(QPointF(line, y += line), text);
    painter.setFont(regular);
    for (const QString &text : lines)
        painter.drawText(QPointF(line, y += line), text);
    return painter.end() ? 0 : 1;
}
