// The stock picker's options in [Ayarlar]: defaults with and without the file,
// and what is written is what is read back.
#include "shared/ini/AppSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

TEST(StockPickerOptionsSetting, DefaultsDependOnTheFileAndValuesRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ayarlar.ini");
    const auto put = [&](const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const StockPickerOptions withoutFile = AppSettings(path).stockPickerOptions();
    EXPECT_FALSE(withoutFile.askBrandAndQuantity);
    EXPECT_TRUE(withoutFile.searchAsTyped);
    EXPECT_EQ(withoutFile, StockPickerOptions{});

    const struct {
        QByteArray file;
        StockPickerOptions read;
    } cases[] = {
        {"[SQLConf]\ncsts=1\n", {true, false, true, 1}},  // keys missing
        {"[Ayarlar]\nReal_=0\n", {true, false, false, 1}},  // searching as typed was turned off
        {"[AYARLAR]\nChkQ1=0\nLike_=1\nReal_=1\nPrice_=3\n", {false, true, true, 3}},
        {"[ayarlar]\nPrice_=0\n", {true, false, true, 0}},
        {"[Ayarlar]\nPrice_=7\nChkQ1=evet\n", {true, false, true, 1}},  // out of range, not a number
    };
    for (const auto &c : cases) {
        put(c.file);
        EXPECT_EQ(AppSettings(path).stockPickerOptions(), c.read) << c.file.constData();
    }

    for (const StockPickerOptions &written :
         {StockPickerOptions{false, true, false, 2}, StockPickerOptions{true, false, true, 0}}) {
        AppSettings settings(path);
        ASSERT_TRUE(settings.setStockPickerOptions(written));
        EXPECT_EQ(AppSettings(path).stockPickerOptions(), written);
    }
    EXPECT_EQ(AppSettings(path).file().readString("Ayarlar", "Price_"), "0");
    EXPECT_EQ(AppSettings(path).file().readString("Ayarlar", "ChkQ1"), "1");
}

} // namespace
