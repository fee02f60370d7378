#pragma once
// Tgeri_yukle: restores a chosen backup into a new database under a name the
// user gives, then lists the restored tables with their row counts.
#include "config/DatabaseSetup.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ostrivo::config {

class Tgeri_yukle : public QDialog {
    Q_OBJECT
public:
    // `targetFor` gives where a database of a name goes (the tested connection's server).
    Tgeri_yukle(std::function<CreationTarget(const QString &)> targetFor, const QString &file,
                const QString &suggestedName, QWidget *parent = nullptr);

    // Runs the restore with the name entered; shows the counts or the failure.
    void restore();

private:
    std::function<CreationTarget(const QString &)> m_targetFor;
    QString m_file;
    QLineEdit *m_name;
    QPushButton *m_restore;
    QTableWidget *m_tables;
    QLabel *m_outcome;
};

} // namespace ostrivo::config
