/*
 * Holds the two openers the program supplies and calls them on request; until supply has run, each
 * call asserts in debug builds and returns nullptr otherwise.
 */
#include "main/ui/Navigation.h"

#include <QtGlobal>

namespace ostrivo {

void Navigation::supply(EditorOpener editor, DeliveryOpener deliveries)
{
    m_editor = std::move(editor);
    m_deliveries = std::move(deliveries);
}

QWidget *Navigation::openEditor(const EditorOpening &opening) const
{
    Q_ASSERT_X(m_editor, "Navigation", "no editor opener supplied");
    return m_editor ? m_editor(opening) : nullptr;
}

QWidget *Navigation::trackDeliveries(int orderRid) const
{
    Q_ASSERT_X(m_deliveries, "Navigation", "no delivery opener supplied");
    return m_deliveries ? m_deliveries(orderRid) : nullptr;
}

} // namespace ostrivo
