// The document editor as the program opens it: back at the size and place its
// user left it, and a second one beside the first rather than on top of it.
#include "DocumentEditorTest.h"
#include "shared/ini/IniFile.h"
#include "shared/ui/Placement.h"
#include "shared/ui/WindowPlaces.h"

#include <QTemporaryDir>

namespace ostrivo::test {

class EditorPlacesTest : public DocumentEditorTest {
protected:
    void SetUp() override
    {
        DocumentEditorTest::SetUp();
        qApp->installEventFilter(&places);
    }
    QString settingsFile() const { return dir.filePath(QStringLiteral("ayarlar.ini")); }

    QTemporaryDir dir;
    ui::WindowPlaces places{settingsFile(), [this] { return data ? data->session.user.name : QString(); }};
};

TEST_P(EditorPlacesTest, EditorReopensAtTheSizeAndPlaceItWasClosedAt)
{
    // The test screen is narrower than the editor; a height it has room for
    // comes back as it was.
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    const QRect left(0, 40, editor->width(), editor->minimumHeight() + 30);
    editor->setGeometry(left);
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Tyeni_teklif_2 *reopened = open(EditorMode::New, -1);
    EXPECT_EQ(reopened->geometry().top(), left.top());
    EXPECT_EQ(reopened->size(), left.size());
}

TEST_P(EditorPlacesTest, EditorsOpenedInARowAreOffset)
{
    const QRect stored(0, 20, 500, 400);
    ASSERT_TRUE(IniFile(settingsFile())
                    .writeString(QStringLiteral("Pencere_ALİ"), QStringLiteral("yeni_teklif_2"),
                                 ui::WindowPlaces::geometryText(stored)));
    Tyeni_teklif_2 *first = open(EditorMode::New, -1);
    Tyeni_teklif_2 *second = open(EditorMode::New, -1);
    EXPECT_EQ(first->geometry().top(), stored.top());
    EXPECT_NE(second->pos(), first->pos());
    EXPECT_EQ(second->size(), first->size());
}

OSTRIVO_INSTANTIATE_ENGINES(EditorPlacesTest);

} // namespace ostrivo::test
