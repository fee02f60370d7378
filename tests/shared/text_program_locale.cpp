#include "shared/text/ProgramLocale.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

namespace ostrivo {
namespace {

// Numbers and Qt's own buttons read as on a Turkish workstation.
TEST(ProgramLocaleTest, NumbersAndStandardButtonsAreTurkish)
{
    QLocale::setDefault(QLocale::c());
    useProgramLocale();
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));

    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("İptal"))
        << "Qt's Turkish translation is missing from "
        << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
}

} // namespace
} // namespace ostrivo
