#pragma once
// Names of the main window's commands. Every menu item, toolbar button and key
// of the main window runs one of these through Tmain_form::runCommand.
#include <QString>

namespace ostrivo::cmd {

inline const QString users = QStringLiteral("users");                  // Kullanıcı Tanımları
inline const QString brands = QStringLiteral("brands");                // Marka Tanımları
inline const QString colours = QStringLiteral("colours");              // Renk Tanımları
inline const QString priceLists = QStringLiteral("priceLists");        // Liste Tanımları
inline const QString companies = QStringLiteral("companies");          // Firma Tanımarı
inline const QString stocks = QStringLiteral("stocks");                // Stok Tanımları
inline const QString stockImport = QStringLiteral("stockImport");      // MS Excel'den Stok Verial
inline const QString titles = QStringLiteral("titles");                // Başlık Tanımları
inline const QString newQuotation = QStringLiteral("newQuotation");    // Yeni Teklif
inline const QString quotationList = QStringLiteral("quotationList");  // Kayıtlı Teklifler
inline const QString orderList = QStringLiteral("orderList");          // Kayıtlı Sparişler
inline const QString deliveries = QStringLiteral("deliveries");        // Ürün Teslim Takibi
inline const QString lock = QStringLiteral("lock");                    // Ekranı Kilitle
inline const QString toolbarPicture = QStringLiteral("toolbarPicture"); // Araç Çubuğu Zemin Resim Belirle
inline const QString documents = QStringLiteral("documents");          // Belgelerim...
inline const QString about = QStringLiteral("about");                  // iletişim...
inline const QString close = QStringLiteral("close");                  // close the main window

} // namespace ostrivo::cmd
