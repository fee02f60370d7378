#pragma once
// The header of a quotation or order: the 28 columns of MTeklif/MSparis.
#include "shared/text/Currency.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

namespace ostrivo {

struct DocumentHeader {
    int RID = -1;
    QString FIRMA, ILGILI, UNVAN, ADRES, TELEFON, FAKS;
    int FDRUMU = 1;
    QDate KAYIT_TARIHI;   // null date: stored as NULL
    QDate BITIS_TARIHI;
    int OPSIYON_GUN = 0;
    Currency LISTE;
    QString TESLIM_YERI;
    QDate TARMIN_TARIHI;
    QString TOLERANS, KISMI_SEVKIYAT;
    int NAKLIYE_BEDELI = 0;
    QString VADE, EVRAKNO, ACIKLAMA;
    int KDV_OR = 0;
    Currency ALINAN_ODEME;
    int R_ID = -1;        // -1: NULL
    int INS_USER = 0;
    QString INS_DATE;
    int UPDT_USER = 0;    // 0: NULL
    QString UPDT_DATE;    // empty: NULL
    QString FSERI;

    // The 28 values in column order, ready to be bound.
    QVariantList values() const;
    static DocumentHeader fromRecord(const QSqlRecord &row);
};

// The time of a save as the header columns keep it: "dd.mm.yyyy hh:nn:ss".
QString saveTimeText(const QDateTime &moment);

} // namespace ostrivo
