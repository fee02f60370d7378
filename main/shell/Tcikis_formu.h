#pragma once
// Exit window: asks whether the program may close, with the automatic-backup
// check box and, when expanded, the backup folder and its chooser. Lives for
// the whole program and keeps its expanded state between showings.
#include <QDialog>
#include <QPoint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ostrivo {

class TDATALAR;

class Tcikis_formu : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCollapsedHeight = 142;
    static constexpr int kExpandedHeight = 198;

    explicit Tcikis_formu(TDATALAR &data, QWidget *parent = nullptr);

    // The backup folder shown in Edit12; changed by "...".
    void setBackupFolder(const QString &folder);
    QString backupFolder() const { return m_folder; }
    bool backupChecked() const;
    bool isExpanded() const;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setExpanded(bool expanded);
    void pickFolder();

    TDATALAR &m_data;
    QString m_folder;
    QLabel *m_question;
    QCheckBox *m_backup;
    QToolButton *m_expand;
    QWidget *m_folderPanel;
    QLineEdit *m_folderEdit;
    QPoint m_dragOffset;
};

} // namespace ostrivo
