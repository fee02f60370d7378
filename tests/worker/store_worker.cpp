// A workstation in a process of its own, for the tests that kill one in the
// middle of a command or let two work on one database at once. It opens the
// database named on its command line, runs one command through the program's
// own services and prints what happened, one "name value" pair a line.
//
//   ostrivo_store_worker ENGINE DATABASE DATADIR COMMAND ARGS...
//     save LINES USER           a new quotation of LINES lines
//     convert QUOTATION USER    the stored quotation turned into an order
//     revise QUOTATION USER     its company and every line's price changed
//     import KNOWN NEW COUNT PRICE
//                               the stock transfer of COUNT rows of items named
//                               KNOWN (stored already) and COUNT of items named
//                               NEW, all at PRICE
//     choosers USER             a new quotation; then every kind of file
//                               chooser opened on the database's folder; then
//                               "ready", and at a line on standard input a
//                               second quotation, "saved RID", and a wait to
//                               be killed
//     workstation NAME OTHER COUNT LINES USER SHARED...
//                               COUNT new quotations of LINES lines; meanwhile
//                               converts OTHER's quotations, deletes some of
//                               its own, delivers orders, delivers (A) or
//                               deletes (B) the newest order's last line,
//                               deletes the newest order, and edits and
//                               converts the SHARED ones that both work on
//
// PostgreSQL's server, login and password come from OSTRIVO_PG_*, as for every
// test. With OSTRIVO_KILL_AFTER=N the process kills itself with SIGKILL right
// after the command's Nth statement has run.
#include "main/deliveries/DeliveryStore.h"
#include "main/data/DocumentStore.h"
#include "main/data/QuotationRevisions.h"
#include "shared/db/Database.h"
#include "shared/ui/FileChooser.h"
#include "support/TestDatabase.h"
#include "worker/WorkerDocuments.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSqlRecord>
#include <QTextStream>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <utility>

using namespace ostrivo;

namespace {

QTextStream out(stdout);

void report(const QString &name, const QVariant &value)
{
    out << name << ' ' << value.toString() << Qt::endl;
}

int fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", why.toUtf8().constData());
    return 2;
}

QString now()
{
    return saveTimeText(QDateTime::currentDateTime());
}

// From here on the statements are counted: with OSTRIVO_KILL_AFTER=N the
// process dies right after the Nth; "statements" reports how many ran.
class StatementCount {
public:
    explicit StatementCount(db::Database &database)
        : m_db(database), m_first(database.statementCount())
    {
        const int killAfter = qEnvironmentVariableIntValue("OSTRIVO_KILL_AFTER");
        if (killAfter <= 0)
            return;
        const qint64 last = m_first + killAfter;
        database.observeStatements([&database, last](const QString &) {
            if (database.statementCount() >= last)
                std::raise(SIGKILL);
        });
    }
    ~StatementCount() { report("statements", m_db.statementCount() - m_first); }

private:
    db::Database &m_db;
    qint64 m_first;
};

int saveQuotation(db::Database &database, int lineCount, int user)
{
    DocumentStore store(database);
    const StatementCount counted(database);
    const SaveResult saved = store.saveNew(DocumentKind::Quotation, worker::header("KAYIT"),
                                           worker::lines("KAYIT", lineCount), user, now());
    if (saved.outcome != SaveOutcome::Saved)
        return fail(saved.error.message);
    report("rid", saved.rid);
    return 0;
}

// Shows a chooser, goes into the folder it was asked to start in (the
// database's), waits until the list is complete and every file in it has been
// typed (the model types files in its own thread before it reports the folder
// loaded), then closes it.
void browse(const ui::FileRequest &request)
{
    const auto dialog = ui::makeFileDialog(nullptr, request);
    auto *files = dialog->findChild<QFileSystemModel *>();
    bool loaded = false;
    QObject::connect(files, &QFileSystemModel::directoryLoaded,
                     [&loaded, &request](const QString &path) {
                         loaded = loaded || QDir(path) == QDir(request.startFolder);
                     });
    dialog->show();
    // It starts beside the database's folder; the user goes into it.
    dialog->setDirectory(request.startFolder);
    QElapsedTimer waited;
    waited.start();
    while (!loaded && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    dialog->close();
}

int choosersThenSave(db::Database &database, int user)
{
    if (int first = saveQuotation(database, 3, user); first != 0)
        return first;
    const QString folder = database.settings().dataDir;
    using Kind = ui::FileRequest::Kind;
    for (Kind kind : {Kind::OpenFile, Kind::SaveFile, Kind::Folder})
        browse({kind, QStringLiteral("Seçim"), folder, QStringLiteral("Tümü (*)")});
    report("ready", 1);
    QTextStream in(stdin);
    in.readLine();
    DocumentStore store(database);
    const SaveResult saved = store.saveNew(DocumentKind::Quotation, worker::header("SONRA"),
                                           worker::lines("SONRA", 3), user, now());
    if (saved.outcome != SaveOutcome::Saved)
        return fail(saved.error.message);
    report("saved", saved.rid);
    in.readLine();  // killed here
    return 0;
}

int convertQuotation(db::Database &database, int quotation, int user)
{
    DocumentStore store(database);
    const auto loaded = store.load(DocumentKind::Quotation, quotation);
    if (!loaded)
        return fail(loaded.message());
    const StatementCount counted(database);
    const ConvertResult converted =
        store.convertToOrder(loaded->header, loaded->header, loaded->lines, user, now());
    if (converted.outcome != ConvertOutcome::Converted)
        return fail(converted.error.message);
    report("order", converted.orderRid);
    return 0;
}

// The company and every line's price of a stored quotation changed and saved;
// a printed one keeps its revision first.
int reviseQuotation(db::Database &database, int quotation, int user)
{
    DocumentStore store(database);
    const auto loaded = store.load(DocumentKind::Quotation, quotation);
    const auto kept = QuotationRevisions(database).latest(DocumentKind::Quotation, quotation);
    if (!loaded || !kept)
        return fail(QStringLiteral("not loaded"));
    DocumentHeader header = loaded->header;
    header.FIRMA = QStringLiteral("REVİZE %1").arg(kept.value() + 1);
    QList<DocumentLine> lines = loaded->lines;
    for (DocumentLine &line : lines) {
        line.BIRIM_FIY = worker::revisedPrice(kept.value() + 1);
        computeLine(line);
        line.RSTS = LineFlag::Changed;
    }
    const StatementCount counted(database);
    const SaveResult saved = store.saveChanges(DocumentKind::Quotation, header, lines,
                                               loaded->header, user, now());
    if (saved.outcome != SaveOutcome::Saved)
        return fail(saved.error.message);
    report("revision", kept.value() + 1);
    return 0;
}

int importStock(db::Database &database, const QStringList &args)
{
    const int count = args.at(2).toInt();
    const double price = args.at(3).toDouble();
    QList<masterdata::ImportRow> rows =
        worker::stockRows(args.at(0), count, price) + worker::stockRows(args.at(1), count, price);
    masterdata::StockImport import(database);
    const StatementCount counted(database);
    const masterdata::TransferOutcome done = import.transfer(rows);
    if (!done.status)
        return fail(done.status.message());
    report("added", done.added);
    return 0;
}

// One workstation of two that share the database.
class Workstation {
public:
    Workstation(db::Database &database, QString name, QString other, int user,
                QList<int> shared)
        : m_db(database), m_store(database), m_name(std::move(name)),
          m_other(std::move(other)), m_user(user), m_shared(std::move(shared))
    {
    }

    void run(int count, int lineCount)
    {
        for (int i = 0; i < count; ++i) {
            // The shared quotation is loaded before and saved after the other
            // steps, so that the other workstation has time to save or convert
            // it meanwhile, as a user takes time to edit.
            // Every other edit goes to one of the last four, which both
            // workstations edit all the time and nobody converts.
            std::optional<LoadedDocument> editing;
            const qsizetype shared = m_shared.size();
            if (shared > 0)
                editing = loadShared(m_shared.at(i % 2 == 0 ? shared - 1 - (i / 2) % qMin(4, shared)
                                                            : i % shared));
            // A shared quotation is kept as loaded here for a while, as in a
            // window left open, and converted after both workstations saved
            // it meanwhile: that conversion is refused.
            if (i % 40 == 2)
                m_held = editing;
            // Three quarters of the shared quotations are converted on the
            // way, as loaded before the other steps: the other workstation
            // may have saved them meanwhile.
            std::optional<LoadedDocument> converting;
            if (i % 40 == 10)
                converting = std::exchange(m_held, std::nullopt);
            else if (i % 20 == 10 && shared > 0)
                converting = loadShared(m_shared.at((i / 20) % shared));
            saveOwn(i, lineCount);
            if (i % 3 == 0)
                convertOthers();
            if (i % 7 == 3)
                deleteOwnOldest();
            if (i % 4 == 1)
                deliverOldestOpen();
            if (i % 6 == 5)
                raceOnNewestOrder();
            if (i % 9 == 4)
                deleteNewestOrder();
            if (converting)
                convert(*converting);
            if (editing)
                saveShared(*editing, i);
        }
        for (const auto &[name, value] : m_counts.asKeyValueRange())
            report(name, value);
    }

private:
    void count(const QString &what) { ++m_counts[what]; }

    void saveOwn(int i, int lineCount)
    {
        const QString firma = QStringLiteral("%1-%2").arg(m_name).arg(i);
        const SaveResult saved = m_store.saveNew(DocumentKind::Quotation, worker::header(firma),
                                                 worker::lines(firma, lineCount), m_user, now());
        count(saved.outcome == SaveOutcome::Saved ? "saved" : "save_failed");
        if (saved.outcome != SaveOutcome::Saved)
            report("error", saved.error.message);
    }

    // The oldest waiting quotation of a workstation; 0 when it has none.
    int oldestWaiting(const QString &workstation, const char *failure)
    {
        const auto rid = m_db.scalar(
            QStringLiteral("SELECT MIN(RID) FROM MTeklif WHERE FIRMA LIKE ? AND FDRUMU = 1"),
            {workstation + QStringLiteral("-%")});
        if (!rid) {
            count(failure);
            report("error", rid.message());
            return 0;
        }
        return rid->toInt();
    }

    void convertOthers()
    {
        if (const int rid = oldestWaiting(m_other, "convert_failed"))
            convert(rid);
    }

    // The quotation the other workstation converts next: checked as the
    // editor checks it, then deleted, unless it was converted meanwhile.
    void deleteOwnOldest()
    {
        const int rid = oldestWaiting(m_name, "delete_failed");
        const auto loaded = m_store.load(DocumentKind::Quotation, rid);
        if (rid == 0 || !loaded || loaded->header.RID < 0
            || m_store.checkDelete(DocumentKind::Quotation, loaded->header)
                   != DocumentDeleteCheck::Allowed)
            return;
        count("delete_tried");
        const SaveResult deleted =
            m_store.deleteDocument(DocumentKind::Quotation, loaded->header, m_user, now());
        count(deleted.outcome == SaveOutcome::Saved ? "deleted" : "delete_refused");
    }

    void convert(int quotation)
    {
        const auto loaded = m_store.load(DocumentKind::Quotation, quotation);
        if (!loaded) {
            count("convert_failed");
            return;
        }
        if (loaded->header.RID < 0)
            return;  // deleted meanwhile: the list would not show it
        if (loaded->header.FDRUMU == DocumentState::Completed)
            return;  // the editor would open it locked
        convert(loaded.value());
    }

    void convert(const LoadedDocument &loaded)
    {
        const int quotation = loaded.header.RID;
        count("convert_tried");
        const ConvertResult result = m_store.convertToOrder(loaded.header, loaded.header,
                                                            loaded.lines, m_user, now());
        switch (result.outcome) {
        case ConvertOutcome::Converted:
            count("converted");
            report("conversion", QStringLiteral("%1 %2").arg(quotation).arg(result.orderRid));
            break;
        case ConvertOutcome::Changed:  // saved by the other workstation since it was loaded
            count("convert_changed");
            count("convert_refused");
            break;
        case ConvertOutcome::AlreadyConverted:
        case ConvertOutcome::Vanished:  // deleted by its owner meanwhile
            count("convert_refused");
            break;
        case ConvertOutcome::Failed:
            count("convert_failed");
            report("error", result.error.message);
            break;
        }
    }

    // Both workstations deliver the oldest order with something left to
    // deliver, whoever converted it: everything that is left, at once.
    void deliverOldestOpen()
    {
        const auto rid = m_db.scalar(QStringLiteral(
            "SELECT MIN(O.RID) FROM MSparis O WHERE EXISTS (SELECT 1 FROM DSparis D "
            "WHERE D.MID = O.RID AND D.MIKTAR > (SELECT COALESCE(SUM(T.MIKTAR), 0) "
            "FROM DTeslim T WHERE T.DS_MRID = D.RID))"));
        if (!rid) {
            count("deliver_failed");
            report("error", rid.message());
            return;
        }
        if (rid->isNull())
            return;
        count("deliver_tried");
        const auto written = DeliveryStore(m_db).deliverAll(rid->toInt(), QDate(2026, 12, 13));
        if (!written) {
            count("deliver_failed");
            report("error", written.message());
            return;
        }
        m_counts["delivered_lines"] += written.value();
        count(written.value() > 0 ? "delivered" : "deliver_found_done");
        report("delivery", QStringLiteral("%1 %2").arg(rid->toInt()).arg(written.value()));
    }

    // Both workstations at the newest order's last line at once: A delivers
    // what is left of it, as the delivery window offers, B deletes the line.
    void raceOnNewestOrder()
    {
        const auto found = m_db.rows(QStringLiteral(
            "SELECT D.MID, MAX(D.RID) FROM DSparis D WHERE D.MID = (SELECT MAX(RID) FROM MSparis) "
            "GROUP BY D.MID"));
        if (!found) {
            count("line_failed");
            report("error", found.message());
            return;
        }
        if (found->empty())
            return;
        const int order = found->front().value(0).toInt();
        const int line = found->front().value(1).toInt();
        report("touched", order);
        if (m_name == QLatin1String("A"))
            deliverLine(order, line);
        else
            deleteLine(order, line);
    }

    void deliverLine(int order, int line)
    {
        DeliveryStore deliveries(m_db);
        const auto left = deliveries.remainders(order);
        const auto price = deliveries.netPrice(line);
        if (!left || !price) {
            count("line_failed");
            return;
        }
        const auto shown = std::find_if(left->cbegin(), left->cend(),
                                        [line](const LineRemainder &r) { return r.lineRid == line; });
        if (shown == left->cend() || shown->remaining <= Currency())
            return;
        count("line_deliver_tried");
        const Currency quantity = shown->remaining;
        const auto recorded = deliveries.record(
            {order, line, QDate(2026, 12, 13), quantity, price.value(), price.value() * quantity},
            quantity);
        if (!recorded) {
            count("line_failed");
            report("error", recorded.message());
            return;
        }
        switch (recorded->outcome) {
        case RecordOutcome::Recorded:
            count("line_delivered");
            report("delivery", QStringLiteral("%1 1").arg(order));
            break;
        case RecordOutcome::LineGone:
            count("line_gone");
            break;
        case RecordOutcome::OverDelivery:  // asked again; the user says no
            count("line_over");
            break;
        }
    }

    void deleteLine(int order, int line)
    {
        const auto loaded = m_store.load(DocumentKind::Order, order);
        if (!loaded || loaded->header.RID < 0)
            return;
        count("line_delete_tried");
        const SaveResult deleted =
            m_store.deleteLine(DocumentKind::Order, loaded->header, line, m_user, now());
        switch (deleted.outcome) {
        case SaveOutcome::Saved:
            count("line_deleted");
            report("line_deleted_from", order);
            break;
        case SaveOutcome::Refused:  // delivered meanwhile
        case SaveOutcome::Conflict:
        case SaveOutcome::Vanished:
            count("line_delete_refused");
            break;
        case SaveOutcome::Failed:
            count("line_failed");
            report("error", deleted.error.message);
            break;
        }
    }

    // The newest order is deleted again, as a mistaken conversion would be:
    // its quotation waits again, and is converted anew later.
    void deleteNewestOrder()
    {
        const auto rid = m_db.scalar(QStringLiteral("SELECT MAX(RID) FROM MSparis"));
        if (!rid || rid->isNull())
            return;
        const auto loaded = m_store.load(DocumentKind::Order, rid->toInt());
        if (!loaded || loaded->header.RID < 0
            || m_store.checkDelete(DocumentKind::Order, loaded->header)
                   != DocumentDeleteCheck::Allowed)
            return;
        count("order_delete_tried");
        const SaveResult deleted =
            m_store.deleteDocument(DocumentKind::Order, loaded->header, m_user, now());
        switch (deleted.outcome) {
        case SaveOutcome::Saved:
            count("order_deleted");
            report("deleted_order", rid->toInt());
            break;
        case SaveOutcome::Failed:
            count("order_delete_failed");
            report("error", deleted.error.message);
            break;
        default:
            count("order_delete_refused");
            break;
        }
    }

    std::optional<LoadedDocument> loadShared(int rid)
    {
        const auto loaded = m_store.load(DocumentKind::Quotation, rid);
        if (!loaded || loaded->header.RID < 0) {
            count("edit_failed");
            return std::nullopt;
        }
        if (loaded->header.FDRUMU == DocumentState::Completed)
            return std::nullopt;  // opens locked: nothing to save
        return loaded.value();
    }

    // A new version of the whole document: the remark names it, every line
    // carries it, and the version it was made from is printed beside it.
    void saveShared(LoadedDocument document, int i)
    {
        count("edit_tried");
        const QString base = document.header.ACIKLAMA;
        const QString version = QStringLiteral("%1:%2").arg(m_name).arg(i);
        DocumentHeader header = document.header;
        header.ACIKLAMA = version;
        for (DocumentLine &line : document.lines) {
            line.MARKA = version;
            line.RSTS = LineFlag::Changed;
        }
        const SaveResult saved = m_store.saveChanges(DocumentKind::Quotation, header,
                                                     document.lines, document.header, m_user,
                                                     now());
        switch (saved.outcome) {
        case SaveOutcome::Saved:
            count("edit_saved");
            report("edit", QStringLiteral("%1 %2 %3").arg(header.RID).arg(base, version));
            break;
        case SaveOutcome::Conflict:
        case SaveOutcome::Vanished:
        case SaveOutcome::Refused:
            count("edit_refused");
            break;
        case SaveOutcome::Failed:
            count("edit_failed");
            report("error", saved.error.message);
            break;
        }
    }

    db::Database &m_db;
    DocumentStore m_store;
    QString m_name, m_other;
    int m_user;
    QList<int> m_shared;
    std::optional<LoadedDocument> m_held;
    QMap<QString, int> m_counts;
};

} // namespace

int main(int argc, char **argv)
{
    // The chooser command shows windows (offscreen unless told otherwise).
    const bool windows = argc > 4 && qstrcmp(argv[4], "choosers") == 0;
    if (windows && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        windows ? std::make_unique<QApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *application;
    const QStringList args = app.arguments();
    if (args.size() < 6)
        return fail(QStringLiteral("usage: ENGINE DATABASE DATADIR COMMAND ARGS..."));
    const auto engine = db::engineFromName(args.at(1));
    auto settings = test::serverSettings(engine);
    if (!settings)
        return fail(QStringLiteral("no server for %1").arg(args.at(1)));
    settings->database = args.at(2);
    settings->dataDir = args.at(3);
    db::Database database(*settings);
    if (const db::Status opened = database.openApplication(); !opened)
        return fail(opened.message());

    const QString command = args.at(4);
    int status = 2;
    if (command == QLatin1String("save"))
        status = saveQuotation(database, args.at(5).toInt(), args.value(6).toInt());
    else if (command == QLatin1String("choosers"))
        status = choosersThenSave(database, args.value(5).toInt());
    else if (command == QLatin1String("convert"))
        status = convertQuotation(database, args.at(5).toInt(), args.value(6).toInt());
    else if (command == QLatin1String("revise"))
        status = reviseQuotation(database, args.at(5).toInt(), args.value(6).toInt());
    else if (command == QLatin1String("import") && args.size() >= 9)
        status = importStock(database, args.mid(5));
    else if (command == QLatin1String("workstation") && args.size() >= 10) {
        QList<int> shared;
        for (qsizetype i = 10; i < args.size(); ++i)
            shared << args.at(i).toInt();
        Workstation(database, args.at(5), args.at(6), args.at(9).toInt(), shared)
            .run(args.at(7).toInt(), args.at(8).toInt());
        status = 0;
    } else
        return fail(QStringLiteral("unknown command: %1").arg(command));
    return status;
}
