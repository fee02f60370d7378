/*
 * Holds the main window's command table and the lookups over it. buildCommands() fills the table
 * once, on the first call to mainCommands(), into a function-local static, so every pointer
 * returned by findCommand() and commandForKey() stays valid for the rest of the program. Rows are
 * read in table order, and each row's run pointer receives a CommandContext carrying the data
 * module, the window registry and the main window.
 */
#include "main/shell/MainCommands.h"

#include "main/data/TDATALAR.h"
#include "main/documents/Tyeni_teklif_1.h"
#include "main/masterdata/CatalogWindows.h"
#include "main/masterdata/Tbasliklar_.h"
#include "main/masterdata/Tfirmalar_.h"
#include "main/masterdata/Tininex.h"
#include "main/masterdata/Tstoklar_.h"
#include "main/lists/DocumentListWindow.h"
#include "main/shell/Tmain_form.h"
#include "main/shell/TuserList.h"
#include "main/ui/WindowRegistry.h"

#include <QKeySequence>

namespace ostrivo {

namespace {

// Menu object names: mainMenus() pairs each one with its caption, and rows name their menu by the
// same string.
const QString kDefinitions = QStringLiteral("mnuTanimlar");
const QString kQuotations = QStringLiteral("mnuTeklifler");
const QString kOrders = QStringLiteral("mnuSparisler");
const QString kSettings = QStringLiteral("mnuAyarlar");

using G = ToolbarGlyph;

QList<MainCommand> buildCommands()
{
    // Designated initialisers must follow MainCommand's field order, so a field given out of that
    // order does not compile. Fields left out keep their defaults; for example, an empty menu
    // means the command has no menu item.
    return {
        {.id = cmd::documents, .button = "ToolButton29", .hint = "Belgelerim...",
         .glyph = G::Documents, .run = [](CommandContext &c) { c.main.startDocuments(); }},
        {.id = cmd::users, .menu = kDefinitions, .caption = "Kullanıcı Tanımları",
         .run = [](CommandContext &c) { c.windows.show<TuserList>(c.data, c.windows); }},
        {.id = cmd::brands, .menu = kDefinitions, .caption = "Marka Tanımları",
         .run = [](CommandContext &c) { c.windows.show<Tmark_list>(c.data, c.windows); }},
        {.id = cmd::colours, .menu = kDefinitions, .caption = "Renk Tanımları",
         .run = [](CommandContext &c) { c.windows.show<Tcolors_>(c.data, c.windows); }},
        {.id = cmd::priceLists, .menu = kDefinitions, .caption = "Liste Tanımları",
         .run = [](CommandContext &c) { c.windows.show<Tlist_>(c.data, c.windows); }},
        {.id = cmd::companies, .menu = kDefinitions, .caption = "Firma Tanımarı",
         .menuSeparatorBefore = true, .button = "ToolButton1", .hint = "Tanımlı firmalar",
         .glyph = G::Companies, .buttonSeparatorBefore = true,
         .run = [](CommandContext &c) { c.windows.show<Tfirmalar_>(c.data, c.windows); }},
        {.id = cmd::stocks, .menu = kDefinitions, .caption = "Stok Tanımları",
         .button = "ToolButton2", .hint = "Tanımlı stoklar", .glyph = G::Stock,
         .run = [](CommandContext &c) { c.windows.show<Tstoklar_>(c.data, c.windows); }},
        {.id = cmd::stockImport, .menu = kDefinitions, .caption = "MS Excel'den Stok Verial",
         .run = [](CommandContext &c) { c.windows.show<Tininex>(c.data); }},
        {.id = cmd::titles, .menu = kDefinitions, .caption = "Başlık Tanımları",
         .menuSeparatorBefore = true,
         .run = [](CommandContext &c) { c.windows.show<Tbasliklar_>(c.data); }},
        {.id = cmd::newQuotation, .menu = kQuotations, .caption = "Yeni Teklif",
         .key = Qt::Key_F3, .anyModifiers = true, .button = "ToolButton5", .hint = "Yeni Teklif",
         .glyph = G::NewQuotation, .buttonSeparatorBefore = true,
         .run = [](CommandContext &c) { c.windows.show<Tyeni_teklif_1>(c.data, c.windows); }},
        {.id = cmd::quotationList, .menu = kQuotations, .caption = "Kayıtlı Teklifler",
         .key = QKeyCombination(Qt::ControlModifier, Qt::Key_F3), .button = "ToolButton7",
         .hint = "Kayıtlı Teklifler", .glyph = G::Quotations,
         .run = [](CommandContext &c) { c.windows.show<Tteklif_formlari>(c.data, c.windows); }},
        {.id = cmd::orderList, .menu = kOrders, .caption = "Kayıtlı Sparişler", .key = Qt::Key_F9,
         .anyModifiers = true, .button = "ToolButton9", .hint = "Sparişler", .glyph = G::Orders,
         .buttonSeparatorBefore = true,
         .run = [](CommandContext &c) { c.windows.show<Tsparis_formlari>(c.data, c.windows); }},
        {.id = cmd::deliveries, .menu = kOrders, .caption = "Ürün Teslim Takibi",
         .button = "ToolButton15", .hint = "Teslimatlar", .glyph = G::Deliveries,
         .run = [](CommandContext &c) { c.windows.show<Tteslim_edilecekler>(c.data, c.windows); }},
        {.id = cmd::lock, .menu = kSettings, .caption = "Ekranı Kilitle", .key = Qt::Key_F11,
         .anyModifiers = true, .button = "ToolButton11", .hint = "Ekranı Kilitle",
         .glyph = G::Lock, .buttonSeparatorBefore = true,
         .run = [](CommandContext &c) { c.main.lockScreen(); }},
        {.id = cmd::toolbarPicture, .menu = kSettings,
         .caption = "Araç Çubuğu Zemin Resim Belirle",
         .run = [](CommandContext &c) { c.main.chooseToolbarPicture(); }},
        {.id = cmd::about, .button = "ToolButton13", .hint = "iletişim...", .glyph = G::Contact,
         .buttonSeparatorBefore = true, .run = [](CommandContext &c) { c.main.showAbout(); }},
        {.id = cmd::close, .key = Qt::Key_F12, .anyModifiers = true, .button = "ToolButton4",
         .glyph = G::Exit, .buttonSeparatorBefore = true,
         .run = [](CommandContext &c) { c.main.close(); }},
    };
}

} // namespace

const QList<MainMenu> &mainMenus()
{
    // Built on the first call, and the same list is returned each time after that.
    static const QList<MainMenu> menus = {{kDefinitions, QStringLiteral("Tanımlar")},
                                          {kQuotations, QStringLiteral("Teklifler")},
                                          {kOrders, QStringLiteral("Sparişler")},
                                          {kSettings, QStringLiteral("Ayarlar")}};
    return menus;
}

const QList<MainCommand> &mainCommands()
{
    static const QList<MainCommand> commands = buildCommands();
    return commands;
}

const MainCommand *findCommand(const QString &id)
{
    // Linear search over the 17 rows that returns the first row with that id, or nullptr when none
    // has it.
    for (const MainCommand &command : mainCommands())
        if (command.id == id)
            return &command;
    return nullptr;
}

const MainCommand *commandForKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is dropped, so a key pressed on the numeric keypad matches the same row as
    // the same key on the main keyboard.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const MainCommand *anyHeld = nullptr;
    for (const MainCommand &command : mainCommands()) {
        if (command.key.key() != key)
            continue;
        // An exact match wins even over an earlier any-modifier row. Ctrl+F3 passes newQuotation
        // (F3, any modifiers) and returns quotationList, while Shift+F3 finds no exact row and
        // falls back to newQuotation.
        if (command.key.keyboardModifiers() == held)
            return &command;
        // Only the first any-modifier row with this key is kept, so row order decides between two
        // such rows.
        if (command.anyModifiers && !anyHeld)
            anyHeld = &command;
    }
    return anyHeld;
}

QString keyText(const MainCommand &command)
{
    // Rows without a key keep the default Qt::Key_unknown and show no key text.
    if (command.key.key() == Qt::Key_unknown)
        return QString();
    // PortableText gives the same "Ctrl+F3" spelling on every platform rather than the native one.
    return QKeySequence(command.key).toString(QKeySequence::PortableText);
}

} // namespace ostrivo
