#pragma once
// SQL scripts: creation scripts with placeholders, update scripts shipped beside
// the program. A script is a series of statements ended by ";" or separated by
// lines holding only GO.
#include "shared/db/DbResult.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace ostrivo::db {

class Database;

// Splits script text into statements: at ";" and at lines holding only "GO",
// never inside quoted text, quoted names, comments or $tag$ bodies. Empty
// statements and comment-only pieces are dropped.
QStringList splitSqlStatements(const QString &script);

// Replaces each placeholder (case-blind, every occurrence) in the order given.
QString applyPlaceholders(QString script, const QList<QPair<QString, QString>> &values);

// Cuts a script at its first line equal to "USE [name]": the part before the
// line, and the part after it. Fails when the line is missing.
struct ScriptParts {
    QString server;    // runs on the maintenance connection
    QString database;  // runs inside the new database
};
Result<ScriptParts> splitAtUseLine(const QString &script, const QString &databaseName);

// Runs every statement in order; stops at the first failure.
Status runStatements(Database &db, const QStringList &statements);
// Runs a whole script inside one transaction.
Status runScript(Database &db, const QString &script);
Result<QString> readScriptFile(const QString &path);

} // namespace ostrivo::db
