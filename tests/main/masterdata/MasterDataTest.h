#pragma once
// The fixture of the master-data window tests: the data module on a fresh
// database per engine and the recording stand-in for messages and file
// choices, with helpers that read tables and grids.
#include "main/DataModuleTest.h"
#include "support/RecordingResponder.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QSqlRecord>
#include <QTableView>

namespace ostrivo::test {

inline std::string str(const QString &text)
{
    return text.toStdString();
}

template <typename T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    typeText(edit, text);
}

// The texts a grid shows in one column, top to bottom.
inline QStringList columnTexts(QTableView *grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts << grid->model()->index(row, column).data().toString();
    return texts;
}

class MasterDataTest : public DataModuleTest {
protected:
    // One column of every row of a table, ordered by RID, as text.
    QStringList values(const QString &table, const QString &column)
    {
        QStringList list;
        const auto rows = db->rows("SELECT " + column + " FROM " + table + " ORDER BY RID");
        EXPECT_TRUE(rows.ok()) << str(rows.message());
        if (rows)
            for (const QSqlRecord &r : rows.value())
                list << r.value(0).toString();
        return list;
    }
    void expectOnly(ui::MsgIcon icon, const QString &caption, const QString &text)
    {
        ASSERT_EQ(responder.messages.size(), 1) << str(responder.texts().join(" | "));
        EXPECT_EQ(responder.messages[0].icon, icon);
        EXPECT_EQ(str(responder.messages[0].caption), str(caption));
        EXPECT_EQ(str(responder.messages[0].text), str(text));
    }
    void expectOnlyWarning(const QString &text) { expectOnly(ui::MsgIcon::Warning, "Dikkat", text); }

    RecordingResponder responder;
};

} // namespace ostrivo::test
