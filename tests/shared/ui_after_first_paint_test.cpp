// Work kept until a window is on screen runs once, after the first paint of a
// window of its class only, and ahead of what that window queues as it paints.
#include "shared/ui/AfterFirstPaint.h"

#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

// Queues work of its own from its paint, as the sign-in window queues its
// connection to the database.
class PaintQueuingDialog : public QDialog {
public:
    explicit PaintQueuingDialog(QStringList &log) : m_log(log) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QDialog::paintEvent(event);
        QTimer::singleShot(0, this, [this] { m_log << QStringLiteral("window"); });
    }

private:
    QStringList &m_log;
};

TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintOfItsWindowClassFirst)
{
    QStringList log;
    ui::AfterFirstPaint waiting(QDialog::staticMetaObject, [&log] { log << QStringLiteral("work"); });

    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.isEmpty()) << "a window of another class was painted";

    PaintQueuingDialog dialog(log);
    dialog.show();
    EXPECT_TRUE(log.isEmpty()) << "shown, not yet on screen";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    dialog.repaint();
    QCoreApplication::processEvents();
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.first(), QStringLiteral("work"));
    EXPECT_EQ(log.count(QStringLiteral("work")), 1);
}

} // namespace
